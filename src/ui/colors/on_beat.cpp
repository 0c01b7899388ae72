/*
 * Turns rhythm callbacks into small UI animations. A listener is subscribed from enabling to
 * disabling, and tests game state and quality level anew at every beat before passing it to
 * OnBeat, where the subclasses flash a sprite or bump a transform.
 */
#include "ui/colors/on_beat.h"

#include "audio/spectrum_extend.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/quality_manager.h"
#include "foundation/transform_extend.h"
#include "match/game_state_manager.h"

namespace kb {

void BeatListener::WhenEnabled() {
    SpectrumExtend::OnRhythmHandle.Subscribe(this, [this](float value) {
        const bool inState = onlyBeatOn == GameState::None || onlyBeatOn == GameStateManager::CurrentState();
        if (inState && QualityManager::quality > onlyDoThan) OnBeat(value);
    });
}

void BeatListener::WhenDisabled() { SpectrumExtend::OnRhythmHandle.Unsubscribe(this); }

void UIOnBeatColor::WhenCreated() {
    if (!spriteOnBeat) spriteOnBeat = object.Get<SpriteRenderer>();
    if (spriteOnBeat) spriteOnBeat->color = startColor;
}

void UIOnBeatColor::OnBeat(float value) {
    if (!spriteOnBeat) return;
    SpriteRenderer& sprite = *spriteOnBeat;
    // Twice, because completing the way up starts the way down.
    Tweens::Kill(&sprite, true);
    Tweens::Kill(&sprite, true);
    const auto moveTo = [&sprite, onlyAlpha = useBeatDataToAlpha](Color color, float seconds) {
        return onlyAlpha ? Tweens::Fade(sprite, color.a, seconds) : Tweens::Tint(sprite, color, seconds);
    };
    // At the default scale of 0.5 a beat of 0.6 flashes to alpha 0.3, and endColor.a caps stronger
    // beats.
    const float alpha = useBeatDataToAlpha ? std::min(scaleBeatDataToAlpha * value, endColor.a) : endColor.a;
    moveTo(endColor.WithAlpha(alpha), 0.125f).OnComplete([moveTo, rest = startColor] { moveTo(rest, 0.5f); });
}

void UIOnBeatScale::OnBeat(float /*value*/) {
    if (transformsOnBeat.empty()) return;
    // Wrapped before use, because the increment below can leave the index equal to the size, and
    // the public vector may have shrunk since the last beat.
    indexOnBeat %= transformsOnBeat.size();
    TransformExtend::DOScale(transformsOnBeat[indexOnBeat++], scaleFrom, scaleTo, timeAnimation);
}

}  // namespace kb
