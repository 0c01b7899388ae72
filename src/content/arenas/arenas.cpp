#include "content/arenas/arenas.h"

namespace kb {
namespace {

struct Theme {
    const char* id;
    ArenaDesign (*design)();
};

constexpr Theme kThemes[] = {
    {"meadow", MeadowDesign},
};

}  // namespace

Template ArenaOf(std::string_view themeId) {
    const Theme* theme = std::ranges::find(kThemes, themeId, &Theme::id);
    if (theme == std::end(kThemes)) theme = kThemes;
    return MakeArena(theme->id, theme->design);
}

Template GreenScreenArena() {
    return MakeArena("green_screen", [] {
        static constexpr Color kKey = Color::Hex(0x00FF00);
        ArenaDesign design;
        design.sky = {kKey, kKey, kKey};
        design.tileColor = [](int, int) { return kKey; };
        return design;
    });
}

}  // namespace kb
