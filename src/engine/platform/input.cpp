/*
 * Collects touches, keys, wheel and text as they arrive and hands them to the game at one point of
 * the frame. The Post methods only queue closures. Deliver runs in the Input phase: it ages the
 * fingers, runs the closures in the order posted, then raises OnFingerHeld for the fingers still
 * down.
 */
#include "engine/platform/input.h"

#include "engine/core/frame_time.h"
#include "engine/core/scene.h"
#include "engine/platform/screen.h"

namespace kb {

Input& Input::Get() { return Scene::Current().Service<Input>(); }

Input::Input() {
    Scene::Current().Every(Phase::Input, [this] { Deliver(); });
}

void Input::PostFingerDown(int id, Vec2 position) {
    posted.emplace_back([=, this] {
        // A finger with this id that is still down is cancelled first, so an id stands for one
        // entry in the list.
        Lift(id, true);
        const bool overInterface = interfaceHitTest && interfaceHitTest(position);
        OnFingerDown.Raise(fingers.emplace_back(Finger{id, position, position, position, 0, overInterface}));
    });
}

void Input::PostFingerMove(int id, Vec2 position) {
    posted.emplace_back([=, this] {
        if (Finger* finger = FindFinger(id)) finger->position = position;
    });
}

void Input::PostFingerUp(int id, Vec2 position) {
    // The final position is queued first, because Lift measures the tap by it.
    PostFingerMove(id, position);
    posted.emplace_back([=, this] { Lift(id, false); });
}

void Input::PostCancelFingers() {
    posted.emplace_back([this] {
        while (!fingers.empty()) Lift(fingers.front().id, true);
    });
}

void Input::PostWheel(Vec2 position, Vec2 notches) {
    posted.emplace_back([=, this] { OnWheel.Raise(position, notches); });
}

void Input::PostKey(Key key) {
    posted.emplace_back([=, this] {
        // Recorded before the event, so that a handler of OnKey can take it back with ConsumeKey.
        pressed.push_back(key);
        OnKey.Raise(key);
    });
}

void Input::PostText(std::string text) {
    posted.emplace_back([this, text = std::move(text)] { OnText.Raise(text); });
}

bool Input::WasPressed(Key key) const { return std::find(pressed.begin(), pressed.end(), key) != pressed.end(); }
void Input::ConsumeKey(Key key) { std::erase(pressed, key); }

void Input::Deliver() {
    pressed.clear();
    for (Finger& finger : fingers) {
        finger.lastPosition = finger.position;
        finger.age += Time::RealDelta();
    }
    // The queue is swapped out before it runs, so what a handler posts waits for the next frame
    // and does not disturb this loop.
    for (const Action& deliver : std::exchange(posted, {})) deliver();
    for (const Finger& finger : fingers) OnFingerHeld.Raise(finger);
}

void Input::Lift(int id, bool cancelled) {
    const Finger* found = FindFinger(id);
    if (!found) return;
    // Copied, since the erase invalidates the pointer while the events below still need the
    // finger.
    Finger finger = *found;
    finger.cancelled = cancelled;
    fingers.erase(fingers.begin() + (found - fingers.data()));
    OnFingerUp.Raise(finger);

    // On a 540 by 960 screen this is 0.06 * 540 = 32.4 pixels.
    const float reach = kWidestTap * static_cast<float>(std::min(Screen::width, Screen::height));
    const bool still = glm::distance(finger.position, finger.startPosition) <= reach;
    if (!cancelled && still && finger.age <= kLongestTap) OnFingerTap.Raise(finger);
}

Finger* Input::FindFinger(int id) {
    const auto found =
        std::find_if(fingers.begin(), fingers.end(), [id](const Finger& finger) { return finger.id == id; });
    return found == fingers.end() ? nullptr : &*found;
}

}  // namespace kb
