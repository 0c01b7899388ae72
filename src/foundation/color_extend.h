#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/curve.h"

namespace kb {

class Graphic;
class MeshRenderer;
class SpriteRenderer;
class WorldText;
struct Material;
class Texture;

// Reads, sets and fades whatever draws with a colour. A setter answers the new colour.
namespace ColorExtend {

// What the three functions below answer for a missing graphic.
inline constexpr Color defaultColor = kClear;
Color GetColor(const Handle<Graphic>& graphic);
Color SetColor(const Handle<Graphic>& graphic, Color color);
Color SetAlpha(const Handle<Graphic>& graphic, float alpha);

Color GetColor(const SpriteRenderer& sprite);
Color SetColor(SpriteRenderer& sprite, Color color);
Color SetAlpha(SpriteRenderer& sprite, float alpha);

Color GetColor(const Material& material);
Color SetColor(Material& material, Color color);
Color SetAlpha(Material& material, float alpha);

// Changes every renderer that shares the material.
Color SetColor(MeshRenderer& mesh, Color color);
// Changes this renderer alone.
Color SetAlpha(MeshRenderer& mesh, float alpha);

Color GetColor(const WorldText& textMesh);
Color SetColor(WorldText& textMesh, Color color);
Color SetAlpha(WorldText& textMesh, float alpha);

// An int alpha is 0 to 255. A negative one is opaque.
Color SetAlpha(Color color, int alpha);
Color SetAlpha(Color color, float alpha);

// To `start` and then to `end`, each in `animationTime`.
void DoColor(Graphic& graphic, Color start, Color end, float animationTime, float delayTime = 0, Action onStart = {},
             Action onDone = {});
// Along the gradient, on the renderer's own material. Answers the colour at `from`.
Color DOColor(MeshRenderer& mesh, const Gradient& gradient, float duration, float from, float to);

// "RRGGBBAA". A colour that cannot be written is a warning red.
std::string ConverterColor(Color color, int alpha = 255);
// The text in a rich-text colour tag.
std::string ConvertStringColor(std::string_view text, Color color);

}  // namespace ColorExtend

struct ColorData {
    Color accentColor;
    Color foregroundColor;
    Color backgroundColor;
};

// Colour schemes for the interface.
class Colors {
public:
    ColorData defaultColor{Color::Hex(0x00FFFF), Color::Hex(0xFFFFFF, 200 / 255.0f), Color::Hex(0x194B80)};

    // Only the default scheme, until a list is set.
    std::vector<ColorData>& List() { return list ? *list : list.emplace(1, defaultColor); }
    void SetList(std::vector<ColorData> value) { list = std::move(value); }

private:
    std::optional<std::vector<ColorData>> list;
};

struct GradientTexture {
    Gradient gradient;
    int width = 64;
    std::shared_ptr<Texture> texture;
};

}  // namespace kb
