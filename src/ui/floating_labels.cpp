/*
 * Shows short-lived labels taken from object pools that are filled before the first frame. A
 * request spawns a label, sets it up again because an earlier use may have left its mark, and
 * starts the animation whose final callback recycles it.
 */
#include "ui/floating_labels.h"

#include "engine/canvas/world_text.h"
#include "engine/tween/tween.h"
#include "foundation/graphic_extend.h"
#include "foundation/object_pool.h"
#include "foundation/transform_extend.h"

namespace kb {

void UITextEffectManager::BeforeFirstFrame() { ObjectPool::CreatePool(text, initialPoolSize); }

void UITextEffectManager::DoAnimation(const std::string& words, int fontSize, Color color, Vec3 position, float rise,
                                      float time) {
    auto& label = ObjectPool::Spawn<Text>(text, &transform);
    // The rise outlasts the fade, so a label may come back from the pool still moving.
    Tweens::Kill(&label.transform);
    label.SetFontSize(static_cast<float>(fontSize == 0 ? defaultFontSize : fontSize));
    label.SetText(words);
    label.color = color;
    label.transform.SetPosition(position);
    TransformExtend::DOScale(label.transform, 0, 1, 0.125f * time);
    GraphicExtend::DOOffsetY(label, rise, time, 0.2f);
    // The three spans add up to the whole time: for 0.25 seconds they are 0.03125, 0.1875 and
    // 0.03125. Recycling hangs on the fade, not on the rise.
    GraphicExtend::DOFadeInOut(label, 0.125f * time, 0.75f * time, 0.125f * time, 0, 1,
                               [&label] { ObjectPool::Recycle(label); });
}

void TextMeshEffectManager::BeforeFirstFrame() { ObjectPool::CreatePool(textMesh, initialPoolSize); }

void TextMeshEffectManager::DoAnimation(const std::string& words, Color color, Vec3 start, float rise, float time) {
    auto& label = ObjectPool::Spawn<WorldText>(textMesh, &transform);
    label.transform.SetPosition(start);
    label.color = color;
    // The rise is relative but the end height is absolute: a start at y 2 with a rise of 1 ends at
    // 3.
    TextMeshExtend::DoMoveY(label, words, start.y + rise, time, [&label] { ObjectPool::Recycle(label); });
}

}  // namespace kb
