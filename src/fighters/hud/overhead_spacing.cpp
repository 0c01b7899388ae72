/*
 * Spreads the overhead displays apart on the screen, once a frame. Displays join and leave a list
 * shared by all instances, and a second shared list holds the marks to keep clear of. AfterFrame
 * measures where the displays would show unlifted, places the user's display and the marks, then
 * gives each rival in turn the lowest free spot and eases it there. The resulting order is written
 * back to the shared list, because the next frame's sorting builds on it.
 */
#include "fighters/hud/overhead_spacing.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/graphic.h"
#include "engine/core/frame_time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/curve.h"
#include "fighters/hud/hud_player.h"
#include "match/rivals/fake_user_data.h"

namespace kb {
namespace {

// The comparisons are strict, so ranges that only touch do not overlap: 0 to 10 and 10 to 20 are
// apart. LowestFreeBottom relies on this to accept a spot exactly one gap away.
bool Overlaps(float aMin, float aMax, float bMin, float bMax) { return aMin < bMax && bMin < aMax; }

void Include(Rect& rect, Vec3 screenPoint) {
    rect.min = glm::min(rect.min, Vec2(screenPoint));
    rect.max = glm::max(rect.max, Vec2(screenPoint));
}

// Inverted on purpose: the first point included becomes both min and max, and until then min.x >
// max.x tells that nothing was added.
constexpr Rect kNothing{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};

bool IsNothing(const Rect& rect) { return rect.min.x > rect.max.x; }

// On the screen, what shows of the display now, or nothing when it is behind the camera.
Rect ScreenRect(HUDPlayer& display, const std::vector<Handle<Graphic>>& graphics, const Camera& camera,
                const Mat4& view) {
    Rect rect = kNothing;
    if (!display.group || !display.group->IsActiveInHierarchy()) return rect;
    for (const Handle<Graphic>& graphic : graphics) {
        if (!graphic || !graphic->IsActiveAndEnabled()) continue;
        const Rect local = graphic->rect.LocalRect();
        for (const Vec2& corner :
             {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
            const Vec3 screen = camera.WorldToScreenPoint(graphic->transform.TransformPoint(Vec3(corner, 0)), view);
            // One corner at or behind the camera discards the whole rect, since its projection
            // there would stretch the rect to a false place.
            if (screen.z <= 0) return kNothing;
            Include(rect, screen);
        }
    }
    return rect;
}

Rect ScreenRect(const MeshRenderer& mark, const Camera& camera, const Mat4& view) {
    Rect rect = kNothing;
    if (!mark.IsActiveAndEnabled() || !mark.mesh) return rect;
    // The rect encloses the corners of the transformed bounds, so it can be larger than the mesh
    // looks.
    const Bounds bounds = mark.mesh->LocalBounds().Transformed(mark.transform.WorldMatrix());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 screen = camera.WorldToScreenPoint(bounds.Corner(corner), view);
        if (screen.z <= 0) return kNothing;
        Include(rect, screen);
    }
    return rect;
}

}  // namespace

std::vector<OverheadSpacing::Entry>& OverheadSpacing::Entries() {
    // Made on the first call, so a display can join before any OverheadSpacing exists.
    static std::vector<Entry> entries;
    return entries;
}

std::vector<Handle<MeshRenderer>>& OverheadSpacing::Marks() {
    static std::vector<Handle<MeshRenderer>> marks;
    return marks;
}

void OverheadSpacing::Join(HUDPlayer& display) {
    auto& entries = Entries();
    std::erase_if(entries, [](const Entry& entry) { return !entry.display; });
    // The local position at this moment becomes the resting place that later lifts are added to,
    // so a display has to join unlifted. Leave puts it back there for the same reason: joining
    // again while raised would make the lift permanent.
    entries.push_back({display, display.transform.LocalPosition()});
}

void OverheadSpacing::Leave(HUDPlayer& display) {
    auto& entries = Entries();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const Entry& entry) { return entry.display.Get() == &display; });
    if (found == entries.end()) return;
    display.transform.SetLocalPosition(found->restingPosition);
    entries.erase(found);
}

void OverheadSpacing::KeepClearOf(MeshRenderer& mark) {
    std::erase_if(Marks(), [](const Handle<MeshRenderer>& known) { return !known; });
    Marks().emplace_back(mark);
}

// Where the display shows unlifted; false when nothing of it shows in front of the camera.
bool OverheadSpacing::Measure(Entry& entry, const Camera& camera, const Mat4& view) {
    HUDPlayer& display = *entry.display;
    // Gathering waits until the group is active and then happens once. Inactive children are
    // included, as they may show later, and ScreenRect skips them until they do; children added
    // afterwards are not measured.
    if (!entry.gathered && display.group && display.group->IsActiveInHierarchy()) {
        entry.gathered = true;
        for (Graphic* graphic : display.group->GetAllInChildren<Graphic>(true)) entry.graphics.emplace_back(*graphic);
    }
    entry.rect = ScreenRect(display, entry.graphics, camera, view);
    if (IsNothing(entry.rect)) return false;
    const Vec3 at = display.transform.Position();
    // Projects the display's position and a point one metre further along the camera's up; the
    // difference in height is the scale at that depth.
    entry.pixelsPerMetre =
        camera.WorldToScreenPoint(at + camera.transform.Up(), view).y - camera.WorldToScreenPoint(at, view).y;
    // AfterFrame divides by this scale, so a display without a positive one is left out.
    if (entry.pixelsPerMetre <= 0) return false;
    // The display still stands where the last frame lifted it, so that lift is taken off again.
    // With a lift of 0.5 at 100 pixels a metre, the rect moves down by 50.
    entry.rect.min.y -= entry.lift * entry.pixelsPerMetre;
    entry.rect.max.y -= entry.lift * entry.pixelsPerMetre;
    return true;
}

// From the bottom of the screen up. One moves ahead of another only when it is clearly lower, so that two at one height
// keep their order from frame to frame.
void OverheadSpacing::Reorder(std::vector<Entry*>& rivals, float margin) {
    for (std::size_t i = 1; i < rivals.size(); ++i) {
        std::size_t at = i;
        while (at > 0 && rivals[i]->rect.min.y < rivals[at - 1]->rect.min.y - margin) --at;
        // An insertion sort: the rotation puts entry i into its slot and shifts those between up
        // by one. With a margin of 12, bottoms of 100 and 90 keep their order, while 100 and 85
        // swap.
        std::rotate(rivals.begin() + static_cast<std::ptrdiff_t>(at), rivals.begin() + static_cast<std::ptrdiff_t>(i),
                    rivals.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    }
}

// The lowest bottom, at or above its own, at which the rect overlaps nothing placed.
float OverheadSpacing::LowestFreeBottom(const Rect& rect, float gapPixels) const {
    const float height = rect.max.y - rect.min.y;
    std::vector<float> bottoms{rect.min.y};
    for (const Rect& other : placed) {
        // Besides its own bottom, the only candidates are the spots one gap above a placed rect.
        // For a rect from 100 to 140, a gap of 4 and a placed rect from 90 to 120 in the same
        // column, they are 100 and 124; 100 overlaps, so 124 is returned.
        if (other.max.y + gapPixels > rect.min.y) bottoms.push_back(other.max.y + gapPixels);
    }
    std::sort(bottoms.begin(), bottoms.end());
    for (const float bottom : bottoms) {
        const bool free = std::none_of(placed.begin(), placed.end(), [&](const Rect& other) {
            return Overlaps(rect.min.x, rect.max.x, other.min.x, other.max.x) &&
                   Overlaps(bottom - gapPixels, bottom + height + gapPixels, other.min.y, other.max.y);
        });
        if (free) return bottom;
    }
    // The highest candidate lies at least a gap above everything placed, so the loop normally
    // returns before this; rounding can still make it refuse that one.
    return bottoms.back();
}

void OverheadSpacing::Lift(Entry& entry, float target, Vec3 up) const {
    // When no real time has passed, the lift and its speed stay as they are.
    if (Time::RealDelta() > 0) entry.lift = SmoothDamp(entry.lift, target, entry.speed, easing, Time::RealDelta());
    Transform& transform = entry.display->transform;
    const Quat parent = transform.Parent() ? transform.Parent()->Rotation() : Quat(1, 0, 0, 0);
    // The lift points along the camera's up in world space, while the local position is in the
    // parent's frame, so the parent's rotation is undone first.
    transform.SetLocalPosition(entry.restingPosition + glm::inverse(parent) * (up * entry.lift));
}

void OverheadSpacing::AfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 up = camera->transform.Up();
    // Worked out once: the displays' corners take most of the time here.
    const Mat4 view = camera->ViewMatrix();
    placed.clear();
    // These point into the shared list, so nothing may join or leave until KeepOrder has run.
    std::vector<Entry*> rivals;
    for (Entry& entry : Entries()) {
        // A display that cannot be measured takes no room this frame and keeps the lift it had.
        if (!entry.display || !Measure(entry, *camera, view)) continue;
        if (entry.display->userData && entry.display->userData->isUser) {
            Lift(entry, 0, up);
            placed.push_back(entry.rect);
        } else {
            rivals.push_back(&entry);
        }
    }
    // Marks go in after the user's display, which does not avoid them, and before the rivals,
    // which do.
    for (const Handle<MeshRenderer>& mark : Marks()) {
        if (!mark) continue;
        if (const Rect rect = ScreenRect(*mark, *camera, view); !IsNothing(rect)) placed.push_back(rect);
    }
    Reorder(rivals, reorderMargin);
    for (Entry* entry : rivals) {
        Rect rect = entry->rect;
        const float bottom = LowestFreeBottom(rect, gap * entry->pixelsPerMetre);
        // Pixels become metres at this display's own depth: a rise of 24 at 80 pixels a metre is a
        // target of 0.3.
        Lift(*entry, (bottom - rect.min.y) / entry->pixelsPerMetre, up);
        rect.max.y += bottom - rect.min.y;
        rect.min.y = bottom;
        // The place it is heading for is recorded, not the eased one it has now, so the rivals
        // after it plan around the final layout.
        placed.push_back(rect);
    }
    KeepOrder(rivals);
}

// The next frame starts from this order of the rivals; the others follow, as they came.
void OverheadSpacing::KeepOrder(const std::vector<Entry*>& rivals) {
    // Moved, not copied: each holds the list of what it shows.
    std::vector<Entry> kept;
    kept.reserve(Entries().size());
    for (Entry* entry : rivals) kept.push_back(std::move(*entry));
    for (Entry& entry : Entries()) {
        // The moved entries still sit at their old addresses, so comparing pointers tells which
        // ones were already taken.
        if (std::find(rivals.begin(), rivals.end(), &entry) == rivals.end()) kept.push_back(std::move(entry));
    }
    Entries() = std::move(kept);
}

}  // namespace kb
