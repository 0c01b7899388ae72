/*
 * Turns a theme's id into the ground to play on and the picture that stands for it. Both hold the
 * same ArenaModel, so they share its design and meshes, and the model lives as long as either of
 * them. Looking up a theme only passes on a function pointer; the design itself is made once the
 * ground is built or the picture taken.
 */
#include "content/arenas/arenas.h"

#include <stdexcept>

namespace kb {
namespace {

struct Theme {
    const char* id;
    ArenaDesign (*design)();
};

constexpr Theme kThemes[] = {
    {"meadow", MeadowDesign}, {"beach", BeachDesign},   {"candy", CandyDesign},
    {"snow", SnowDesign},     {"desert", DesertDesign}, {"volcano", VolcanoDesign},
};

constexpr int kPictureSize = 384;

Template GroundOf(std::string name, std::shared_ptr<ArenaModel> arena) {
    return {std::move(name), [arena](SceneObject& ground) { arena->BuildGround(ground); }};
}

}  // namespace

ThemeArt ThemeArtOf(std::string_view themeId) {
    const Theme* theme = std::ranges::find(kThemes, themeId, &Theme::id);
    if (theme == std::end(kThemes)) throw std::invalid_argument("No arena is called " + std::string(themeId));
    const auto arena = std::make_shared<ArenaModel>(theme->design);
    // Taken again whenever it is shown after a long while, so that a theme that is not played on holds no memory.
    const auto picture =
        Texture::Transient(kPictureSize, kPictureSize, [arena] { return arena->TakePicture(kPictureSize)->Pixels(); });
    picture->mipmaps = true;
    return {GroundOf(theme->id, arena), Sprite::Create(picture)};
}

// With neither island nor body the floor stays unlit, so no shading sets its green apart from the
// sky's.
Template GreenScreenArena() {
    return GroundOf("green_screen", std::make_shared<ArenaModel>([] {
                        static constexpr Color kKey = Color::Hex(0x00FF00);
                        ArenaDesign design;
                        design.sky = {kKey, kKey, kKey};
                        design.tileColor = [](int, int) { return kKey; };
                        return design;
                    }));
}

}  // namespace kb
