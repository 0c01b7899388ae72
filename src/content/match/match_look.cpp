/*
 * Reads the fight's picture settings from JSON on the first call of TheMatchLook and hands out
 * that same record afterwards, so an edited file needs a restart.
 */
#include "content/match/match_look.h"

#include "foundation/records/record_json.h"

namespace kb {

void MatchLook::ListMembers(Members& members) {
    members.Add("playerSeenThroughOpacity", playerSeenThroughOpacity);
    members.Add("bigBlowShakeSeconds", bigBlowShakeSeconds);
    members.Add("bigBlowShakeDegrees", bigBlowShakeDegrees);
    members.Add("bigBlowShakeSwingsPerSecond", bigBlowShakeSwingsPerSecond);
}

const MatchLook& TheMatchLook() {
    static const auto look = RecordJson::LoadAsset<MatchLook>("data/match_look.json");
    return *look;
}

}  // namespace kb
