/*
 * Gives graphics, sprites, materials, meshes and world texts the same calls over their colour, and
 * builds colour tweens and hex text. A fade is the current colour with a new alpha, passed on to
 * the matching SetColor.
 */
#include "foundation/color_extend.h"

#include "engine/canvas/world_text.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace kb::ColorExtend {

Color GetColor(const Handle<Graphic>& graphic) { return graphic ? graphic->color : defaultColor; }
Color SetColor(const Handle<Graphic>& graphic, Color color) { return graphic ? graphic->color = color : defaultColor; }
// For a missing graphic both calls fall back on defaultColor, so nothing is written and the answer
// is clear whatever the alpha.
Color SetAlpha(const Handle<Graphic>& graphic, float alpha) {
    return SetColor(graphic, GetColor(graphic).WithAlpha(alpha));
}

Color GetColor(const SpriteRenderer& sprite) { return sprite.color; }
Color SetColor(SpriteRenderer& sprite, Color color) { return sprite.color = color; }
Color SetAlpha(SpriteRenderer& sprite, float alpha) { return SetColor(sprite, sprite.color.WithAlpha(alpha)); }

Color GetColor(const Material& material) { return material.color; }
Color SetColor(Material& material, Color color) { return material.color = color; }
Color SetAlpha(Material& material, float alpha) { return SetColor(material, material.color.WithAlpha(alpha)); }

Color SetColor(MeshRenderer& mesh, Color color) {
    return SetColor(mesh.sharedMaterial ? *mesh.sharedMaterial : *mesh.OwnMaterial(), color);
}
Color SetAlpha(MeshRenderer& mesh, float alpha) { return SetAlpha(*mesh.OwnMaterial(), alpha); }

Color GetColor(const WorldText& textMesh) { return textMesh.color; }
Color SetColor(WorldText& textMesh, Color color) { return textMesh.color = color; }
Color SetAlpha(WorldText& textMesh, float alpha) { return SetColor(textMesh, textMesh.color.WithAlpha(alpha)); }

// 51 becomes 0.2. Dividing keeps the sign, so -1 is still negative in the float overload, which
// turns it into 1.
Color SetAlpha(Color color, int alpha) { return SetAlpha(color, static_cast<float>(alpha) / 255); }
Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha < 0 ? 1 : alpha); }

void DoColor(Graphic& graphic, Color start, Color end, float animationTime, float delayTime, Action onStart,
             Action onDone) {
    // The second tween is made only when the first completes, so it starts from the colour
    // reached. With a delay of 1 and a time of 0.5, `start` is reached at 1.5 seconds and `end` at
    // 2, when onDone runs. The graphic is captured by reference and must still exist at that
    // point.
    Tweens::Field(&graphic, graphic.color, start, animationTime)
        .SetDelay(delayTime)
        .OnStart(std::move(onStart))
        .OnComplete([&graphic, end, animationTime, onDone] {
            Tweens::Field(&graphic, graphic.color, end, animationTime).OnComplete(onDone);
        });
}

Color DOColor(MeshRenderer& mesh, const Gradient& gradient, float duration, float from, float to) {
    // The tween calls this after the function has returned, so it holds the material and a copy of
    // the gradient, not the caller's references.
    const auto paint = [material = mesh.OwnMaterial(), gradient](float position) {
        return material->color = gradient.Evaluate(position);
    };
    Tweens::Value(&mesh, from, to, duration, paint);
    // Painting once here sets the first colour without waiting for the tween, and supplies the
    // answer.
    return paint(from);
}

std::string ConverterColor(Color color, int alpha) {
    const int opacity = std::clamp(alpha, 0, 255);
    // One NaN channel makes the whole sum NaN, so a single test covers all three.
    if (std::isnan(color.r + color.g + color.b)) {
        Log::Error("RGBConverter: a channel is not a number");
        return fmt::format("BE0A00{:02X}", opacity);
    }
    // Clamping first keeps each channel to two hex digits: 0.2 gives 51, written 33, and 1.5 gives
    // FF. The opacity comes from the argument, not from the colour's own alpha.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), opacity);
}

std::string ConvertStringColor(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", ConverterColor(color, 255), text);
}

}  // namespace kb::ColorExtend
