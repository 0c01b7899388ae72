/*
 * Builds the interface inside the test's scene, posts events for finger 0 to Input and reads the
 * outcome back through Inspect. Posted events need frames to take effect, so the helpers run
 * frames between them.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "content/interface_scene.h"
#include "content/look/look.h"
#include "engine/canvas/inspect.h"
#include "engine/core/frame_time.h"
#include "engine/platform/input.h"
#include "engine/render/graphics.h"
#include "support/scene_test.h"

namespace kb {

// The game's root canvas, and a finger.
class InterfaceTest : public SceneTest {
protected:
    // The fill runs within the scene's build, once the interface exists; tests keep handles to
    // what it makes.
    void Build(const std::function<void(const Interface&)>& fill = {}) {
        scene->Build([&] {
            const Interface interface = BuildInterface();
            CallIfSet(fill, interface);
        });
        RunFrames(2);
    }

    void Tap(Vec2 point) {
        Input::Get().PostFingerDown(0, point);
        RunFrames();
        Input::Get().PostFingerUp(0, point);
        RunFrames();
    }

    // A control that exists but cannot be reached fails like a missing one, and the test goes on.
    void Press(std::string_view name) {
        for (const auto& control : Inspect::Controls()) {
            if (control.name == name && control.reachable) return Tap(control.screenRect.Center());
        }
        ADD_FAILURE() << "Cannot press " << name;
    }

    // From the middle of the rect, by canvas units. A finger that rests before it lifts leaves no speed behind.
    void Drag(const RectTransform& rect, Vec2 units, float restSeconds = 0.6f) {
        constexpr int kSteps = 10;
        // The world scale turns canvas units into the screen distance that the finger covers.
        const Vec2 from = rect.WorldRect().Center(), way = units * Vec2(rect.transform.WorldScale());
        Input::Get().PostFingerDown(0, from);
        // Ten even moves with frames between them; the last, at 10/10, lands exactly on the end
        // point.
        for (int step = 1; step <= kSteps; ++step) {
            RunFrames();
            Input::Get().PostFingerMove(0, from + way * (float(step) / kSteps));
        }
        RunFrames();
        RunSeconds(restSeconds);
        Input::Get().PostFingerUp(0, from + way);
        RunFrames();
    }

    // The whole text has to match, not a part of it.
    static bool Shows(std::string_view text) {
        return std::ranges::any_of(Inspect::Texts(), [&](const auto& visible) { return visible.text == text; });
    }
};

}  // namespace kb
