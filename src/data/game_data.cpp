/*
 * Lists the six parts of the save root, each under the name that identifies it.
 */
#include "data/game_data.h"

namespace kb {

void GameData::ListMembers(Members& members) {
    members.Add("config", config);
    members.Add("user", user);
    members.Add("stages", stages);
    members.Add("characters", characters);
    members.Add("weapons", weapons);
    members.Add("themes", themes);
}

}  // namespace kb
