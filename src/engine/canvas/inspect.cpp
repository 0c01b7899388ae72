/*
 * Reports what the interface shows at this moment: its texts and controls, those that do not fit
 * or crowd each other, and what lies under a point. Each query flushes the layout first, then asks
 * the surface. The list queries take placements in drawing order, project local rects to screen
 * pixels and cut them to the clip. Texts, TextFaults and SmallTexts share one visitor that drops
 * what is faded or clipped away. Crowdings compares placements with each other, so it keeps one
 * snapshot with an index of the drawing order.
 */
#include "engine/canvas/inspect.h"

#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/surface/surface.h"
#include "engine/canvas/type/utf8.h"
#include "engine/canvas/world_text.h"
#include "engine/platform/screen.h"

namespace kb::Inspect {
namespace {

constexpr float kFaintestAlpha = 0.02f;
constexpr float kRoomPerTextSize = 0.4f;

std::vector<Placement> Visible() {
    // Layout changes otherwise wait for the end of the frame, and the rects would still be those
    // from before them.
    Layout::Flush();
    return Surface::Get().Visible();
}

// Empty when less than a pixel shows.
Rect Shown(const Placement& place, Rect local) {
    const Rect shown = Intersection(place.projection.Bounds(local), place.clip);
    return shown.Size().x >= 1 && shown.Size().y >= 1 ? shown : Rect{};
}

template <class Visit>
void ForEachVisibleText(Visit visit) {
    for (const Placement& place : Visible()) {
        auto* text = dynamic_cast<Text*>(place.graphic);
        // The two alphas multiply: a text at 0.1 with a tint of 0.1 comes to 0.01 and is left out.
        if (!text || text->color.a * place.tint.a < kFaintestAlpha) continue;
        const Rect shown = Shown(place, text->Bounds());
        if (!IsEmpty(shown)) visit(*text, place, shown);
    }
}

// A clip smaller than the screen, as a scrolling list's, cuts a text on purpose.
bool LeavesTheScreen(Text& text, const Placement& place) {
    constexpr float kTolerance = 1;
    const Rect screen{{}, Screen::Size()};
    if (!place.onScreenCanvas || place.clip.min != screen.min || place.clip.max != screen.max) return false;
    // Not cut to the clip, because a cut rect could not reach beyond the screen.
    const Rect drawn = place.projection.Bounds(text.Bounds());
    return glm::any(glm::lessThan(drawn.min, screen.min - kTolerance)) ||
           glm::any(glm::greaterThan(drawn.max, screen.max + kTolerance));
}

// An empty text also gives true, which is how callers that leave out icons leave out empty texts
// too. Next has to move `at` forward, since the loop does so nowhere else.
bool IsOnlyIcons(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!Utf8::IsPrivateUse(Utf8::Next(text, at))) return false;
    }
    return true;
}

std::string PathOf(const Transform& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

// A node counts as within itself.
bool IsWithin(const Transform& node, const Transform& ancestor) {
    for (const Transform* at = &node; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

bool IsClippedByAList(const Placement& place) {
    const Rect screen{{}, Screen::Size()};
    return place.clip.min != screen.min || place.clip.max != screen.max;
}

// Between the nearest edges; 0 when they overlap.
float Gap(Rect a, Rect b) {
    // On an axis where the rects overlap both differences are negative and become 0. Rects 3 apart
    // in x and 4 apart in y have a gap of 5.
    const Vec2 apart = glm::max(glm::max(a.min - b.max, b.min - a.max), Vec2(0));
    return glm::length(apart);
}

// A slab, a plate or a veil, as opposed to a picture, which may stand out of what it belongs to.
bool IsSolid(const Graphic& graphic) {
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && (image->type == ImageType::Sliced || image->takesPointer);
}

// The widget that a thing is a part of: the nearest control from it up, or else the nearest slab, or else the whole
// interface.
const Transform& OwnerOf(const Transform& node) {
    // Controls are searched all the way up before any slab is considered, so a picture on a slab
    // inside a button belongs to the button and not to the nearer slab.
    for (const Transform* at = &node; at; at = at->Parent()) {
        if (at->object.Get<Control>()) return *at;
    }
    const Transform* top = &node;
    for (const Transform* at = &node; at; at = at->Parent()) {
        const Graphic* graphic = at->object.Get<Graphic>();
        if (graphic && IsSolid(*graphic)) return *at;
        top = at;
    }
    return *top;
}

float GapToTheEdge(Rect rect) {
    const Vec2 screen = Screen::Size();
    // A rect that reaches past an edge gives 0, not a negative gap.
    return std::max(0.0f, std::min({rect.min.x, rect.min.y, screen.x - rect.max.x, screen.y - rect.max.y}));
}

float SizeOnScreen(Text& text, const Placement& place) {
    return text.FittedFontSize() * place.projection.PixelsPerUnit();
}

// Everything drawn on the screen now, and in which order, for finding what lies on top of what.
class Layers {
public:
    Layers() : places(Surface::Get().VisibleOrClear()) {
        for (std::size_t at = 0; at < places.size(); ++at) {
            // The position in the list is the drawing order, so a larger one lies on top. Should a
            // rect occur twice, the later position replaces the earlier.
            if (places[at].rect) order[places[at].rect] = at;
        }
    }

    const std::vector<Placement>& All() const { return places; }

    // Under something drawn later that is not a part of it, and takes the touch there.
    bool IsCoveredAt(const Placement& place, Vec2 point) const {
        const RectTransform* hit = Surface::Get().HitTest(point);
        // A hit on the thing's own child or on something that it sits in does not cover it: a
        // button's label may take the touch for the button, and the button for its label.
        if (!hit || IsWithin(hit->transform, place.rect->transform) || IsWithin(place.rect->transform, hit->transform))
            return false;
        const auto above = order.find(hit), below = order.find(place.rect);
        // Something that is missing from the index has no known order and counts as not covering.
        return above != order.end() && below != order.end() && above->second > below->second;
    }
    // Some part of it takes a touch: it is not under a veil, a card or another widget.
    bool IsUncoveredSomewhere(const Placement& place, Rect shown) const {
        constexpr float kInset = 3;
        // The corners are pulled in by 3 pixels, but not past the centre. In a rect 4 wide the
        // inset would put the low corner right of the high one, so both stop at the middle.
        const Vec2 low = glm::min(shown.min + kInset, shown.Center()),
                   high = glm::max(shown.max - kInset, shown.Center());
        for (const Vec2& point : {shown.Center(), low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            if (!IsCoveredAt(place, point)) return true;
        }
        return false;
    }

private:
    std::vector<Placement> places;
    std::map<const RectTransform*, std::size_t> order;
};

}  // namespace

std::vector<VisibleText> Texts() {
    std::vector<VisibleText> texts;
    ForEachVisibleText([&](const Text& text, const Placement&, Rect shown) {
        std::string plain = text.PlainText();
        if (!IsOnlyIcons(plain)) texts.push_back({text.Name(), std::move(plain), shown});
    });
    return texts;
}

std::vector<VisibleControl> Controls() {
    std::vector<VisibleControl> controls;
    for (const Placement& place : Visible()) {
        Control* control = place.control;
        if (!control || place.tint.a < kFaintestAlpha || dynamic_cast<ScrollView*>(control)) continue;
        const Rect shown = Shown(place, control->rect.LocalRect());
        if (IsEmpty(shown)) continue;
        // Asks where a press would really go, so a covered control is still listed, only with
        // `reachable` false. A control that is drawn but not usable is listed as well.
        const bool reachable = PointerRouter::PressTarget(Surface::Get(), shown.Center()) == &control->object;
        controls.push_back({control, control->Name(), shown, control->IsUsable(), reachable});
    }
    return controls;
}

std::vector<TextFault> TextFaults() {
    std::vector<TextFault> faults;
    ForEachVisibleText([&](Text& text, const Placement& place, Rect /*shown*/) {
        // A world text is not tested for overflow, but it is still reported when it lacks glyphs.
        const bool overflows = !dynamic_cast<WorldText*>(&text) && text.Overflows();
        const bool offScreen = LeavesTheScreen(text, place);
        if (overflows || offScreen || text.LacksGlyphs()) {
            faults.push_back({PathOf(text.transform), text.PlainText(), overflows, text.LacksGlyphs(), offScreen});
        }
    });
    return faults;
}

std::vector<Crowding> Crowdings(float margin) {
    // Must come before the snapshot below, which does not flush by itself.
    Layout::Flush();
    const Layers layers;
    const std::vector<Placement>& places = layers.All();
    const auto alive = [](const Placement& place) {
        // Tint and colour are each held against the limit on their own here, not multiplied.
        return place.tint.a >= kFaintestAlpha && (!place.graphic || place.graphic->color.a >= kFaintestAlpha);
    };
    std::vector<Crowding> found;

    // The controls that a player can touch somewhere.
    struct Touchable {
        // Points into the list held by `layers`, which does not change and lives as long as this
        // function.
        const Placement* place;
        Rect shown;
    };
    std::vector<Touchable> controls;
    for (const Placement& place : places) {
        if (!place.control || !alive(place) || !place.onScreenCanvas || dynamic_cast<ScrollView*>(place.control))
            continue;
        const Rect shown = Shown(place, place.control->rect.LocalRect());
        if (!IsEmpty(shown) && layers.IsUncoveredSomewhere(place, shown)) controls.push_back({&place, shown});
    }
    // Takes each pair once. The list keeps the drawing order, so the second of a pair is the one
    // on top, and it is reported as the path with the lower one as `other`. Nested controls are
    // skipped, as one is a part of the other.
    for (std::size_t below = 0; below < controls.size(); ++below) {
        for (std::size_t above = below + 1; above < controls.size(); ++above) {
            const Transform &a = controls[below].place->rect->transform, &b = controls[above].place->rect->transform;
            if (IsWithin(a, b) || IsWithin(b, a)) continue;
            const Rect both = Intersection(controls[below].shown, controls[above].shown);
            if (both.Size().x >= 1 && both.Size().y >= 1) found.push_back({PathOf(b), "", PathOf(a), 0});
        }
    }

    for (std::size_t at = 0; at < places.size(); ++at) {
        const Placement& place = places[at];
        auto* text = dynamic_cast<Text*>(place.graphic);
        if (!text || !alive(place) || !place.onScreenCanvas || dynamic_cast<WorldText*>(text) ||
            IsClippedByAList(place) || IsOnlyIcons(text->PlainText()))
            continue;
        // With its outline, which is a part of the letters.
        const float outline = text->outlineWidth * text->FittedFontSize() / std::max(text->fontSize, 1.0f);
        const Rect bounds = text->Bounds();
        // The outline widens the rect before the cut, so a text's gap is measured from the rim of
        // its letters.
        const Rect drawn = Shown(place, {bounds.min - outline, bounds.max + outline});
        if (IsEmpty(drawn) || layers.IsCoveredAt(place, drawn.Center())) continue;
        Canvas* canvas = text->object.GetInParent<Canvas>();
        // Large type needs more room around it than small print, up to three times the margin.
        const float unit = canvas ? canvas->RootCanvas().ScaleFactor() : 1;
        // `unit` turns canvas units into pixels. With a margin of 8 and a scale of 2 the room lies
        // between 16 and 48: type of 60 pixels asks for 24, and type of 20 would ask for 8 but
        // gets 16.
        const float room = std::clamp(kRoomPerTextSize * SizeOnScreen(*text, place), margin * unit, 3 * margin * unit);
        const Transform* widget = text->transform.Parent();

        // The screen's edge is the first candidate, and another thing replaces it only when it is
        // strictly nearer.
        Crowding nearest{PathOf(text->transform), text->PlainText(), "the screen's edge", GapToTheEdge(drawn)};
        for (std::size_t other = 0; other < places.size(); ++other) {
            const Placement& near = places[other];
            if (other == at || !alive(near) || !near.onScreenCanvas) continue;
            const bool solid =
                near.control || (near.graphic && (IsSolid(*near.graphic) || dynamic_cast<const Text*>(near.graphic)));
            // A scroll view is passed over even when its own graphic is solid. The cast gives null
            // for a placement without a control, so those go on.
            if (!solid || dynamic_cast<ScrollView*>(near.control)) continue;
            const Transform& node = near.rect->transform;
            // Skips whatever shares the text's parent, and whatever belongs to a widget that the
            // text is inside, such as the slab of a button whose label sits some levels down.
            if ((widget && IsWithin(node, *widget)) || IsWithin(text->transform, OwnerOf(node))) continue;
            const Rect shown =
                Shown(near, near.control ? near.control->rect.LocalRect() : near.graphic->rect.LocalRect());
            // Something drawn earlier that lies under the text's centre is the card it is written
            // on, not a neighbour.
            if (IsEmpty(shown) || (other < at && shown.Contains(drawn.Center()))) continue;
            // A control counts if one of its five test points is open; a plain graphic is judged
            // by its centre alone.
            if (near.control ? !layers.IsUncoveredSomewhere(near, shown) : layers.IsCoveredAt(near, shown.Center()))
                continue;
            const float gap = Gap(drawn, shown);
            // The new value is built in full before it is assigned, so it may copy the path and
            // text from the old one.
            if (gap < nearest.gap) nearest = {nearest.path, nearest.text, PathOf(node), gap};
        }
        // Gives at most one entry for a text, for its nearest neighbour.
        if (nearest.gap < room) found.push_back(std::move(nearest));
    }
    return found;
}

std::vector<SmallText> SmallTexts(float pixels) {
    std::vector<SmallText> found;
    ForEachVisibleText([&](Text& text, const Placement& place, Rect /*shown*/) {
        if (!place.onScreenCanvas || dynamic_cast<WorldText*>(&text) || IsOnlyIcons(text.PlainText())) return;
        // Measured after fitting, so a text that was shrunk into its rect is judged by the size
        // that is drawn. One of exactly `pixels` passes.
        const float size = SizeOnScreen(text, place);
        if (size < pixels) found.push_back({PathOf(text.transform), text.PlainText(), size});
    });
    return found;
}

SceneObject* ObjectAt(Vec2 screenPosition) {
    Layout::Flush();
    // Returns the object that was hit itself, without looking further up for a control that would
    // handle the touch.
    RectTransform* hit = Surface::Get().HitTest(screenPosition);
    return hit ? &hit->object : nullptr;
}

}  // namespace kb::Inspect
