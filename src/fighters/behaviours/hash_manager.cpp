/*
 * Turns the animator parameters' enum values into names and hashes. The two tables are the source
 * of both: ToText reads them directly, while WhenCreated hashes each name into the maps that
 * HashOf searches. HashOf uses `at`, so it throws if WhenCreated has not yet filled those maps.
 */
#include "fighters/behaviours/hash_manager.h"

#include "engine/anim/animator.h"

namespace kb {
namespace {

using P = TransitionParameter;
// The hash is made from the text, so each name has to match the animator's parameter letter for
// letter. A new enum value needs a row here too: without one, ToText gives its number and HashOf
// throws.
const std::map<P, std::string> kBodyParameters{{P::Speed, "Speed"},
                                               {P::Falling, "Falling"},
                                               {P::Attack, "Attack"},
                                               {P::TransitionIndex, "TransitionIndex"},
                                               {P::RandomAttack, "RandomAttack"},
                                               {P::PowerUp, "PowerUp"},
                                               {P::Hit, "Hit"},
                                               {P::Victory, "Victory"},
                                               {P::Knockback, "Knockback"},
                                               {P::Knockdown, "Knockdown"},
                                               {P::Defeat, "Defeat"},
                                               {P::RandomMotion, "RandomMotion"},
                                               {P::RandomStandUp, "RandomStandUp"},
                                               {P::RandomVictory, "RandomVictory"},
                                               {P::Appear, "Appear"},
                                               {P::AppearNoDelay, "AppearNoDelay"}};

using W = AI_Walk_Transitions;
// This enum sets no numbers of its own, so a value without a row would be shown by its position,
// such as 3 for end_finding.
const std::map<W, std::string> kWalkParameters{{W::start_walking, "start_walking"},
                                               {W::start_finding, "start_finding"},
                                               {W::start_move_to_item, "start_move_to_item"},
                                               {W::end_finding, "end_finding"},
                                               {W::end_move_to_item, "end_move_to_item"}};

template <class Enum>
std::string NameIn(const std::map<Enum, std::string>& names, Enum value) {
    // Searching with find keeps the table const and lets an unknown value fall back to its number;
    // AppearNoDelay without its row would read 1301.
    const auto found = names.find(value);
    return found != names.end() ? found->second : std::to_string(static_cast<int>(value));
}

}  // namespace

std::string ToText(TransitionParameter parameter) { return NameIn(kBodyParameters, parameter); }
std::string ToText(AI_Walk_Transitions parameter) { return NameIn(kWalkParameters, parameter); }

// The reference points into the singleton's own map, so it is good only for as long as that object
// lives.
const std::map<TransitionParameter, int>& HashManager::DicMainParams() { return Instance().dicMainParams; }
const std::map<AI_Walk_Transitions, int>& HashManager::DicAITrans() { return Instance().dicAITrans; }

void HashManager::WhenCreated() {
    // Assigning by key makes a second run harmless, as it writes the same hashes over themselves.
    for (const auto& [value, name] : kBodyParameters) dicMainParams[value] = Animator::StringToHash(name);
    for (const auto& [value, name] : kWalkParameters) dicAITrans[value] = Animator::StringToHash(name);
}

}  // namespace kb
