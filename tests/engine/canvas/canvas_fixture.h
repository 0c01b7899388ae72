/*
 * Gives canvas tests a ready canvas, helpers that put parts on it and a finger that touches them.
 * Sizes and positions passed to Put are canvas units, while finger positions are screen pixels,
 * with 0.75 pixels to a unit. Middle turns a placed part into a point for the finger.
 */
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "support/scene_test.h"

namespace kb {

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) is not ({}, {})", actual.x, actual.y, expected.x,
                                                      expected.y);
}

// A screen canvas of 720 x 1280 units on a screen of 540 x 960 pixels, and a finger.
class CanvasTest : public SceneTest {
protected:
    // Positions count from the parent's centre.
    template <class T>
    T& Put(RectTransform& parent, std::string name, Vec2 position = {}, Vec2 size = {200, 100}) {
        RectTransform& rect = parent.AddChild(std::move(name)).SetSize(size).SetAnchoredPosition(position);
        return rect.object.GetOrAdd<T>();
    }
    // Takes the size before the position, the reverse of Put.
    Text& Label(std::string words, Vec2 size = {400, 100}, Vec2 position = {}) {
        Text& text = Put<Text>(root, "Label", position, size);
        text.SetText(std::move(words));
        return text;
    }
    static Vec2 Middle(const RectComponent& part) { return part.rect.WorldRect().Center(); }

    void Down(Vec2 at, int finger = 0) {
        Input::Get().PostFingerDown(finger, at);
        RunFrames();
    }
    void Up(Vec2 at, int finger = 0) {
        Input::Get().PostFingerUp(finger, at);
        RunFrames();
    }
    // Both events are posted before a frame runs, so press and release arrive together.
    void Tap(Vec2 at) {
        Input::Get().PostFingerDown(0, at);
        Up(at);
    }
    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 by, int frames = 10) {
        Down(from);
        for (int i = 1; i <= frames; ++i) {
            // The last step lands exactly on from + by, as the fraction is then 1.
            Input::Get().PostFingerMove(0, from + by * (float(i) / float(frames)));
            RunFrames();
        }
    }

    // Must stay declared above root, which is initialised from it.
    Canvas& canvas = Spawn<Canvas>({}, "Canvas");
    RectTransform& root = canvas.rect;
};

}  // namespace kb
