#pragma once

#include <vector>

#include "engine/core/scene_object.h"
#include "match/game_state.h"

namespace kb {

class SpriteRenderer;

// Answers the music's beats while it is enabled.
class BeatListener : public Component {
public:
    // None is every state.
    GameState onlyBeatOn = GameState::None;
    // The graphics level must be above this.
    int onlyDoThan = 0;

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    virtual void OnBeat(float value) = 0;
};

// Flashes a sprite.
class UIOnBeatColor : public BeatListener {
public:
    // Only the alpha moves, by the strength of the beat.
    bool useBeatDataToAlpha = true;
    float scaleBeatDataToAlpha = 0.5f;
    Handle<SpriteRenderer> spriteOnBeat;
    Color startColor = kWhite;
    Color endColor = kWhite;

    void WhenCreated() override;

private:
    void OnBeat(float value) override;
};

// Bumps each of its transforms in turn.
class UIOnBeatScale : public BeatListener {
public:
    std::vector<Handle<Transform>> transformsOnBeat;
    float scaleFrom = 1;
    float scaleTo = 1.05f;
    float timeAnimation = 0.35f;

private:
    void OnBeat(float value) override;

    std::size_t indexOnBeat = 0;
};

}  // namespace kb
