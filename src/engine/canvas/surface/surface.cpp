/*
 * Works out where rects lie on the screen and what covers what, from the canvases and world texts
 * that are registered here. Collect walks down from each root canvas, handing tint, clip, sorting
 * and touch settings from parent to child, adds the free world texts, and sorts the result from
 * back to front. Visible hands that list to the painter, while HitTest searches it from the end.
 * Touches and pictures use the same matrices, so a canvas that was shifted onto the screen is also
 * touched where it is seen.
 */
#include "engine/canvas/surface/surface.h"

#include <tuple>

#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/world_text.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace kb {
namespace {

// Canvas units from the viewer to a screen canvas, which makes depth and turns about x or y show.
constexpr float kViewingDistance = 1100;
constexpr float kInvisibleAlpha = 1.0f / 512;

// The main camera stands in when none is chosen. A camera that does not see the object's layer
// counts as no camera, and what depends on it is left out.
const Camera* CameraFor(const Handle<Camera>& chosen, const SceneObject& object) {
    const Camera* camera = chosen ? chosen.Get() : Camera::Main();
    return camera && camera->Sees(object.Layer()) ? camera : nullptr;
}

Mat4 WorldToPixels(const Camera& camera) {
    const Vec2 half = Screen::Size() * 0.5f;
    // After the division by w the camera's view spans -1 to 1. Half the screen as both scale and
    // offset turns that into pixels: at a width of 1080, -1 becomes 0 and 1 becomes 1080.
    return ComposeMatrix(Vec3(half, 0), Quat(), Vec3(half, 1)) * camera.ProjectionMatrix(camera.Aspect()) *
           camera.ViewMatrix();
}

// The pixels that move a world canvas wholly onto the screen, when some of it is on it already.
Vec2 BackOntoTheScreen(const Canvas& canvas, const Mat4& worldToPixels) {
    const Rect drawn = Projection(worldToPixels * canvas.transform.WorldMatrix()).Bounds(canvas.rect.LocalRect());
    const Rect screen{{}, Screen::Size()};
    // With a corner behind the camera, Bounds gives kNoBounds, whose opposite infinities add up to
    // NaN, so one sum finds that case too.
    const bool measured = std::isfinite(drawn.min.x + drawn.min.y + drawn.max.x + drawn.max.y);
    if (!measured || IsEmpty(Intersection(drawn, screen))) return {};
    // At most one of the two is nonzero on an axis where the canvas fits. On a screen 1000 wide, a
    // canvas from -30 to 200 has low = 30 and high = 0, and moves right by 30.
    const Vec2 low = glm::max(screen.min - drawn.min, Vec2(0)), high = glm::min(screen.max - drawn.max, Vec2(0));
    Vec2 shift = low + high;
    // One larger than the screen loses as much at either edge.
    for (int axis = 0; axis < 2; ++axis) {
        // On a screen 1000 wide, a canvas from -100 to 1300 has low = 100 and high = -300. Half
        // their sum is -100, which puts it at -200 to 1200, with 200 lost on both sides.
        if (low[axis] > 0 && high[axis] < 0) shift[axis] *= 0.5f;
    }
    return shift;
}

std::optional<Mat4> WorldToPixels(const Canvas& root) {
    if (root.space == CanvasSpace::Screen) {
        Mat4 perspective;
        // A screen canvas is laid out in pixels already, and points at z = 0 stay where they are.
        // Others get w = 1 + z / distance and draw towards the middle of the screen: at a z equal
        // to the distance, w is 2 and a point lies halfway there.
        perspective[2] = Vec4(Screen::Size() * 0.5f, 0, 1) / (kViewingDistance * root.ScaleFactor());
        return perspective;
    }
    const Camera* camera = root.space == CanvasSpace::World ? CameraFor(root.worldCamera, root.object) : nullptr;
    if (!camera) return {};
    const Mat4 worldToPixels = WorldToPixels(*camera);
    if (!root.keepOnScreen) return worldToPixels;
    const Vec2 shift = BackOntoTheScreen(root, worldToPixels);
    // The shift multiplies w here and is divided by it again later, so it moves every point by the
    // same number of pixels.
    return ComposeMatrix(Vec3(shift, 0), Quat(), Vec3(1)) * worldToPixels;
}

// Gathers the placements under one root canvas.
struct Walk {
    Mat4 worldToPixels;
    bool includeTransparent;
    std::vector<Placement>& placements;

    // The placement is passed by value: what Enter changes reaches the children, but not the
    // siblings. An object without a RectTransform hands it on unchanged.
    void Visit(const SceneObject& object, Placement place) const {
        RectTransform* rect = object.Get<RectTransform>();
        if (rect && !Enter(*rect, place)) return;
        for (const Transform* child : object.transform.Children()) {
            if (child->object.IsActiveInHierarchy()) Visit(child->object, place);
        }
    }

    // False when nothing from here down counts.
    bool Enter(RectTransform& rect, Placement& place) const {
        const RectTransform::Parts& parts = rect.parts;
        if (const Canvas* canvas = parts.canvas.Get()) {
            if (!canvas->IsEnabled()) return false;
            if (canvas->overrideSorting) place.sortingOrder = canvas->sortingOrder;
        }
        if (const CanvasGroup* group = parts.group.Get(); group && group->IsEnabled()) {
            place.tint.a *= Clamp01(group->alpha);
            place.takesPointer = place.takesPointer && group->takesPointer;
        }
        place.rect = &rect;
        place.graphic = parts.graphic && parts.graphic->IsEnabled() ? parts.graphic.Get() : nullptr;
        place.control = parts.control && parts.control->IsEnabled() ? parts.control.Get() : nullptr;
        if (place.control) {
            place.tint = place.tint * place.control->Tint();
            // The nearest enabled control decides, so one that is not interactable turns this off
            // for its contents even inside another that is.
            place.inControl = place.control->Interactable();
        }
        // Children inherit the tint, so the whole branch is dropped with its parent.
        if (place.tint.a < kInvisibleAlpha && !includeTransparent) return false;
        if (!place.graphic && !place.control && !rect.clipsChildren) return true;

        place.projection = Projection(worldToPixels * rect.transform.WorldMatrix());
        // Added before the clip is narrowed, so a rect that clips its children does not clip its
        // own graphic.
        if (place.graphic || place.control) placements.push_back(place);
        // The clip is an upright box of pixels, so a turned rect clips to its bounds rather than
        // to its slanted edges. With a corner behind the viewer the bounds are empty, and the
        // children are skipped.
        if (rect.clipsChildren) place.clip = Intersection(place.clip, place.projection.Bounds(rect.LocalRect()));
        return !IsEmpty(place.clip);
    }
};

Placement WholeScreen() { return {.clip = {{}, Screen::Size()}}; }

std::optional<Placement> PlaceWorldText(WorldText& text) {
    const Camera* camera = CameraFor(text.camera, text.object);
    if (!camera) return {};
    const Vec3 position = text.transform.Position();
    // A billboard takes the camera's rotation, but keeps its own position and scale.
    const Quat rotation = (text.billboard ? camera->transform : text.transform).Rotation();
    const Mat4 toWorld = ComposeMatrix(position, rotation, text.transform.WorldScale() * text.unitScale);
    Placement place = WholeScreen();
    place.rect = &text.rect;
    place.graphic = &text;
    place.projection = Projection(WorldToPixels(*camera) * toWorld);
    place.takesPointer = place.onScreenCanvas = false;
    place.distance = camera->WorldToScreenPoint(position).z;
    return place;
}

bool IsBehind(const Placement& a, const Placement& b) {
    // False sorts before true, which puts world canvases and world texts behind all screen
    // canvases. Then the lower sorting order is behind, and last the greater distance, for which a
    // and b are swapped: at equal order, 10 away is behind 4 away.
    return std::tie(a.onScreenCanvas, a.sortingOrder, b.distance) <
           std::tie(b.onScreenCanvas, b.sortingOrder, a.distance);
}

bool TakesTouchAt(const Placement& place, Vec2 screen) {
    if (!place.takesPointer || !place.clip.Contains(screen)) return false;
    // The graphic exists here, because a placement without a control is only added for its
    // graphic.
    if (!place.control && !place.graphic->takesPointer) return false;
    // Health bars and name tags drift under the finger, and must not take it from the playing field.
    if (!place.onScreenCanvas && !place.inControl) return false;
    // Tested in the plane of the rect, so a turned or tilted one is hit by its true shape and not
    // by its bounds.
    const std::optional<Vec2> local = place.projection.ToLocal(screen);
    return local && place.rect->LocalRect().Contains(*local);
}

// In order of creation, so that what covers what does not depend on which was shown last.
template <class T>
void InsertSorted(std::vector<Handle<T>>& handles, Handle<T> handle) {
    handles.insert(std::upper_bound(handles.begin(), handles.end(), handle), handle);
}

}  // namespace

Surface& Surface::Get() { return Scene::Current().Service<Surface>(); }

Surface::Surface() : screenSize(Screen::Size()) {
    Scene::Current().Every(Phase::Input, [this] { FollowScreenSize(); });
    Overlay::Get().OnDrawScreen.Subscribe(this, [this](OverlayList& list) { painter.Draw(Visible(), list); });
}

void Surface::Add(Canvas& canvas) { InsertSorted<Canvas>(canvases, canvas); }
void Surface::Remove(Canvas& canvas) { std::erase(canvases, Handle<Canvas>(canvas)); }
void Surface::Add(WorldText& text) { InsertSorted<WorldText>(worldTexts, text); }
void Surface::Remove(WorldText& text) { std::erase(worldTexts, Handle<WorldText>(text)); }

void Surface::FollowScreenSize() {
    if (screenSize == Screen::Size()) return;
    screenSize = Screen::Size();
    for (const Handle<Canvas>& canvas : canvases) canvas->FitToScreen();
}

std::vector<Placement> Surface::Collect(bool includeTransparent) const {
    std::vector<Placement> placements;
    placements.reserve(256);
    for (const Handle<Canvas>& canvas : canvases) {
        // A canvas below another is reached by the walk from its root, and would be placed twice
        // if it started a walk too.
        if (canvas->space == CanvasSpace::Nested || &canvas->RootCanvas() != canvas.Get()) continue;
        const std::optional<Mat4> worldToPixels = WorldToPixels(*canvas);
        if (!worldToPixels) continue;
        Placement root = WholeScreen();
        root.sortingOrder = canvas->sortingOrder;
        root.onScreenCanvas = canvas->space == CanvasSpace::Screen;
        if (!root.onScreenCanvas) {
            root.distance =
                CameraFor(canvas->worldCamera, canvas->object)->WorldToScreenPoint(canvas->transform.Position()).z;
        }
        Walk{*worldToPixels, includeTransparent, placements}.Visit(canvas->object, root);
    }
    for (const Handle<WorldText>& text : worldTexts) {
        if (text->object.GetInParent<Canvas>()) continue;
        if (const std::optional<Placement> place = PlaceWorldText(*text)) placements.push_back(*place);
    }
    if (!std::is_sorted(placements.begin(), placements.end(), IsBehind)) {
        // Must be stable: placements that compare equal keep the order of the walk, which draws
        // children over their parents and later siblings over earlier ones.
        std::stable_sort(placements.begin(), placements.end(), IsBehind);
    }
    return placements;
}

RectTransform* Surface::HitTest(Vec2 screen) const {
    // Includes what is drawn clear, so an invisible rect can still catch touches.
    const std::vector<Placement> placements = Collect(true);
    const auto hit = std::find_if(placements.rbegin(), placements.rend(),
                                  [screen](const Placement& place) { return TakesTouchAt(place, screen); });
    return hit == placements.rend() ? nullptr : hit->rect;
}

std::optional<Vec2> Surface::ScreenToLocal(const RectTransform& rect, Vec2 screen) {
    Canvas* canvas = rect.object.GetInParent<Canvas>();
    const std::optional<Mat4> worldToPixels = canvas ? WorldToPixels(canvas->RootCanvas()) : std::nullopt;
    if (!worldToPixels) return {};
    // The point may lie outside the rect, as neither its edges nor any clip are checked.
    return Projection(*worldToPixels * rect.transform.WorldMatrix()).ToLocal(screen);
}

}  // namespace kb
