/*
 * Turns a character's id into its fighter, moves and shop pictures. AuthorCharacter finds the row
 * in RoleOf's table, makes the template from its costume, and asks Portrait and Backdrop for the
 * two sprites. Portrait poses a temporary fighter and photographs it, while Backdrop computes its
 * card pixel by pixel.
 */
#include "content/characters/characters.h"

#include <stdexcept>

#include "content/characters/looks.h"
#include "content/characters/moves.h"
#include "content/fighter/clips.h"
#include "content/fighter/fighter.h"
#include "content/fighter/rig.h"
#include "data/catalogs.h"
#include "engine/render/portrait.h"

namespace kb {
namespace {

using namespace FighterClips;

// Moves are kept as functions, so filling the table makes no clips; a clip is made when its
// function is called.
struct Role {
    std::string_view id;
    Costume costume;
    ClipRef (*entrance)();
    ClipRef (*victory)();
    ClipRef (*portrait)();
    float portraitTime;
    std::uint32_t backdrop;
};

const Role& RoleOf(const std::string& id) {
    // Built on the first call and kept, so the returned reference stays valid.
    static const Role roles[] = {
        {"rookie", Looks::Rookie(), Appear, VictoryJump, Appear, 0.75f, 0xFFD04A},
        {"boxer", Looks::Boxer(), AppearShadowBox, VictoryFlex, IdleBounce, 0, 0x6FD0FF},
        {"chef", Looks::Chef(), AppearBow, VictoryBellyLaugh, VictoryWave, 0, 0xFF8F7A},
        {"pirate", Looks::Pirate(), AppearLookout, VictoryJig, VictoryJig, 0.18f, 0x4FDCCB},
        {"ninja", Looks::Ninja(), AppearFlip, VictoryWhirl, VictoryWhirl, 1.05f, 0xFFB3C8},
        {"robot", Looks::Robot(), AppearWindUp, VictoryRobot, IdleLookAround, 0, 0xC77BF5},
        {"viking", Looks::Viking(), AppearRoar, VictoryBellyLaugh, AppearRoar, 0.2f, 0x9AD8FF},
        {"astronaut", Looks::Astronaut(), AppearFlip, VictoryFloat, VictoryFloat, 0.9f, 0x6A63D8},
        {"dino", Looks::Dino(), AppearRoar, VictoryDance, VictoryDance, 1.1f, 0xFFB060},
        {"knight", Looks::Knight(), AppearBow, VictoryFlex, VictoryFlex, 0.25f, 0x9BE36A},
        {"wizard", Looks::Wizard(), Appear, VictoryFloat, VictoryFloat, 1.3f, 0xFFE27A},
        {"king", Looks::King(), AppearLookout, VictoryWave, VictoryWave, 1.6f, 0x7FB2FF},
    };
    const auto role = std::ranges::find(roles, id, &Role::id);
    if (role == std::end(roles)) throw std::runtime_error("No character is called " + id);
    return *role;
}

std::shared_ptr<Sprite> Portrait(const Role& role) {
    SceneObject& sitter = SceneObject::Create("Sitter");
    sitter.SetActive(false);
    const FighterRig rig = BuildFighterRig(sitter, role.costume);
    // The pose goes on before the head is enlarged, so it cannot undo the new scale, and the
    // picture is taken before the sitter is destroyed.
    role.portrait()->Apply(rig.model.transform, role.portraitTime);
    rig.head.transform.SetLocalScale(Vec3{1.35f});  // A shop cell is small, and the head tells who it is.
    const auto picture = TakePortrait(sitter, {.viewAngles{8, 192, 0}, .fill = 0.98f});
    picture->mipmaps = true;
    sitter.Destroy();
    return Sprite::Create(picture);
}

// Soft rays from behind the figure.
std::shared_ptr<Sprite> Backdrop(Color color) {
    constexpr int kSide = 192;
    constexpr float kCorner = 0.11f;
    return Sprite::Create(Texture::Transient(kSide, kSide, [color] {
        const auto paint = [color](Vec2 uv) {
            const Vec2 p = uv - 0.5f;
            // Ten rays, a whole number, so no seam shows where the angle jumps from pi to -pi.
            // Multiplying by the distance keeps their edges about one pixel wide at any radius.
            const float ray = Clamp01(0.5f + 20 * glm::length(p) * std::sin(10 * std::atan2(p.y, p.x)));
            const float glow = Clamp01(1 - glm::length(p) / 0.55f);
            // Distance inward from a rounded square, in units of the side. At the middle it is
            // 0.11, or 21 pixels, so the card is opaque; on the border it is 0, so it is clear,
            // with a fade one pixel wide.
            const float inside = kCorner - glm::length(glm::max(glm::abs(p) - (0.5f - kCorner), 0.0f));
            return Lerp(color, kWhite, 0.14f * ray + 0.5f * glow).WithAlpha(Clamp01(inside * kSide));
        };
        return Texture::Paint(kSide, kSide, paint)->Pixels();
    }));
}

}  // namespace

void AuthorCharacter(CharacterData& character) {
    // An unknown id throws here, before the entry has been changed.
    const Role& role = RoleOf(character.id);
    character.gameObject = FighterTemplate(character.name, role.costume);
    character.anims = {{CharacterAnimEnum::Appear, role.entrance()}, {CharacterAnimEnum::Victory, role.victory()}};
    character.main = Portrait(role);
    character.background = Backdrop(Color::Hex(role.backdrop));
}

}  // namespace kb
