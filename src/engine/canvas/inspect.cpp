#include "engine/canvas/inspect.h"

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/surface/surface.h"
#include "engine/canvas/type/utf8.h"
#include "engine/canvas/world_text.h"
#include "engine/platform/screen.h"

namespace kb::Inspect {
namespace {

constexpr float kFaintestAlpha = 0.02f;

std::vector<Placement> Visible() {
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
    const Rect drawn = place.projection.Bounds(text.Bounds());
    return glm::any(glm::lessThan(drawn.min, screen.min - kTolerance)) ||
           glm::any(glm::greaterThan(drawn.max, screen.max + kTolerance));
}

bool IsOnlyIcons(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        if (!Utf8::IsPrivateUse(Utf8::Next(text, at))) return false;
    }
    return true;
}

std::string PathOf(const Transform& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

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
        const bool reachable = PointerRouter::PressTarget(Surface::Get(), shown.Center()) == &control->object;
        controls.push_back({control, control->Name(), shown, control->IsUsable(), reachable});
    }
    return controls;
}

std::vector<TextFault> TextFaults() {
    std::vector<TextFault> faults;
    ForEachVisibleText([&](Text& text, const Placement& place, Rect /*shown*/) {
        const bool overflows = !dynamic_cast<WorldText*>(&text) && text.Overflows();
        const bool offScreen = LeavesTheScreen(text, place);
        if (overflows || offScreen || text.LacksGlyphs()) {
            faults.push_back({PathOf(text.transform), text.PlainText(), overflows, text.LacksGlyphs(), offScreen});
        }
    });
    return faults;
}

SceneObject* ObjectAt(Vec2 screenPosition) {
    Layout::Flush();
    RectTransform* hit = Surface::Get().HitTest(screenPosition);
    return hit ? &hit->object : nullptr;
}

}  // namespace kb::Inspect
