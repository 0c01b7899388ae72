#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace kb {

enum class Key { Escape, Backspace, Enter, Space, Left, Right, Delete, Other };

// One touch, or the mouse while its button is down. Positions are screen pixels from the bottom left.
struct Finger {
    int id = 0;
    Vec2 position, lastPosition, startPosition;
    float age = 0;  // Real seconds since it went down.
    // A control owns this touch, so it must not also steer or attack.
    bool overInterface = false;
    // It was lifted by a loss of focus rather than by the player, so it clicks and taps nothing.
    bool cancelled = false;
};

// Fingers and keys. The window and the driver both post here, and each frame begins by delivering what was posted.
class Input : public Mortal {
public:
    static constexpr float kLongestTap = 0.2f;  // Real seconds.
    static constexpr float kWidestTap = 0.06f;  // Of the screen's shorter side.

    static Input& Get();
    Input();

    void PostFingerDown(int id, Vec2 position);
    void PostFingerMove(int id, Vec2 position);
    void PostFingerUp(int id, Vec2 position);
    void PostCancelFingers();
    // Notches; positive is away from the user.
    void PostWheel(Vec2 position, Vec2 notches);
    void PostKey(Key key);
    void PostText(std::string text);

    // Set by the canvas: says whether a control takes a touch that lands there.
    std::function<bool(Vec2 position)> interfaceHitTest;

    Event<Finger> OnFingerDown;
    // Once a frame for each finger that is down, the frame it went down included.
    Event<Finger> OnFingerHeld;
    // A short, still touch; raised after its OnFingerUp.
    Event<Finger> OnFingerTap;
    Event<Finger> OnFingerUp;
    Event<Vec2, Vec2> OnWheel;  // Position, notches.
    Event<Key> OnKey;
    Event<std::string> OnText;

    const std::vector<Finger>& Fingers() const { return fingers; }
    // True during the frame in which the key went down.
    bool WasPressed(Key key) const;
    // For a text field, from OnKey: the key was its own, so WasPressed no longer reports it.
    void ConsumeKey(Key key);

private:
    void Deliver();
    void Lift(int id, bool cancelled);
    Finger* FindFinger(int id);

    std::vector<Action> posted;
    std::vector<Finger> fingers;
    std::vector<Key> pressed;
};

}  // namespace kb
