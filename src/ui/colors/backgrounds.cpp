/*
 * Runs the timed changes of the backdrop's colours and sprites. In both components Set picks an
 * entry and Next steps to the following one, and both leave the tweens to Change. The static Set
 * overloads forward to the current instance with fixed times and do nothing without one.
 */
#include "ui/colors/backgrounds.h"

#include "engine/core/per_scene.h"
#include "engine/render/render_tweens.h"
#include "engine/render/sprite_renderer.h"

namespace kb {
namespace {

const ResetWithScene reset(UIBackgroundColor::CurrentColorGradient);

// Index 7 in a list of 3 gives 1. An empty list would mean dividing by zero, so the index comes
// back as it is. Callers turn negatives away first, because % would keep their sign.
template <class List>
int Wrapped(int index, const List& list) {
    return list.empty() ? index : index % static_cast<int>(list.size());
}

// Colour and alpha keys are paired by position, not by their place along the gradient. `key` must
// be a valid colour key.
Color KeyColor(const Gradient& gradient, std::size_t key) {
    const Color color = gradient.colorKeys[key].color;
    return key < gradient.alphaKeys.size() ? color.WithAlpha(gradient.alphaKeys[key].alpha) : color;
}

}  // namespace

void UIBackgroundColor::Set(int index) {
    if (instance) instance->Set(index, 2.5f, 0.5f);
}

void UIBackgroundColor::Set(int index, float timeAnimation, float timeDelay, Action onDone) {
    // currentIndex starts at -1, so the first Set(0) gets through. When it returns here, onDone is
    // not called.
    if (index < 0 || Wrapped(index, colorGradients) == currentIndex) return;
    currentIndex = Wrapped(index, colorGradients);
    Change(timeAnimation, timeDelay, std::move(onDone));
}

void UIBackgroundColor::Next(float timeAnimation, float timeDelay, Action onDone) {
    // May step one past the end; Change brings it back to 0.
    ++currentIndex;
    Change(timeAnimation, timeDelay, std::move(onDone));
}

void UIBackgroundColor::Change(float timeAnimation, float timeDelay, Action onDone) {
    if (!cameraColor || colorGradients.empty()) return;
    if (onlyOneColor || currentIndex >= std::ssize(colorGradients)) currentIndex = 0;
    // Refers to the static copy, which holds the new gradient before any tween has run.
    const Gradient& gradient = CurrentColorGradient = colorGradients[currentIndex];
    if (gradient.colorKeys.empty()) return;
    for (const Handle<SpriteRenderer>& sprite : spriteRenders) {
        if (sprite) Tweens::Tint(*sprite, KeyColor(gradient, gradient.colorKeys.size() - 1), 0.8f * timeAnimation);
    }
    // The sprites start at once and take 0.8 of the time, while the camera waits for the delay.
    // With 2.5 and 0.5 they end at 2.0 and 3.0, so onDone hangs on the camera.
    Tweens::BackgroundColor(*cameraColor, KeyColor(gradient, 0), timeAnimation).SetDelay(timeDelay).OnComplete(onDone);
}

// Starting invisible lets the first change simply fade in.
void UIBackgroundSprite::BeforeFirstFrame() {
    if (spriteRendererMain) spriteRendererMain->color.a = 0;
    if (spriteRendererSub) spriteRendererSub->color.a = 0;
}

// With a step of 4, indexes 0 to 3 give sprite 0 and 4 to 7 give sprite 1. A step of 0 picks the
// first sprite instead of dividing by zero.
void UIBackgroundSprite::Set(int index, int step) {
    if (instance) instance->Set(step == 0 ? 0 : index / step, 0.5f, 0.1f);
}

// Wraps by the length of the thumbnail list: index 9 with a step of 4 and two thumbnails gives 2,
// then 0.
std::shared_ptr<Sprite> UIBackgroundSprite::GetByIndex(int index, int step) {
    if (!instance || instance->spritesListThumb.empty() || step <= 0 || index < 0) return nullptr;
    return instance->spritesListThumb[Wrapped(index / step, instance->spritesListThumb)];
}

void UIBackgroundSprite::Set(int index, float timeAnimation, float timeDelay, Action onHide, Action onDone) {
    if (index < 0 || Wrapped(index, spritesListMain) == currentIndex) return;
    currentIndex = Wrapped(index, spritesListMain);
    Change(timeAnimation, timeDelay, std::move(onHide), std::move(onDone));
}

void UIBackgroundSprite::Next(float timeAnimation, float timeDelay, Action onHide, Action onDone) {
    ++currentIndex;
    Change(timeAnimation, timeDelay, std::move(onHide), std::move(onDone));
}

void UIBackgroundSprite::Change(float timeAnimation, float timeDelay, Action onHide, Action onDone) {
    const auto swap = [&](const Handle<SpriteRenderer>& layer, const Sprites& sprites, Action hidden, Action done) {
        if (!layer || sprites.empty()) return;
        if (currentIndex >= std::ssize(sprites)) currentIndex = 0;
        // An earlier change may still be fading this layer, and two fades would compete for its
        // alpha.
        Tweens::Kill(layer.Get());
        // Fading out takes 0.35 of the time and fading in 0.65: for 0.5, that is 0.175 and 0.325.
        Tweens::Fade(*layer, 0, 0.35f * timeAnimation)
            .SetDelay(timeDelay)
            .OnComplete([=, sprite = sprites[currentIndex], alpha = spriteAlpha] {
                // Runs while the layer is invisible, before its sprite is replaced. The captures
                // are copies because Change has returned by then. An empty sprite leaves the old
                // one, which fades back in.
                CallIfSet(hidden);
                if (sprite) layer->sprite = sprite;
                Tweens::Fade(*layer, alpha, 0.65f * timeAnimation).OnComplete(done);
            });
    };
    // Only the main layer carries the callbacks, so they run once per change.
    swap(spriteRendererMain, spritesListMain, onHide, onDone);
    swap(spriteRendererSub, spritesListSub, nullptr, nullptr);
}

}  // namespace kb
