#pragma once

#include "data/game_config.h"
#include "data/stage_data.h"
#include "data/user_data.h"

namespace kb {

// The root of the save file. The lists hold only what is unlocked or partly paid for.
struct GameData {
    static constexpr StoredName kStoredName{"GameData"};

    std::shared_ptr<GameConfig> config = std::make_shared<GameConfig>();
    std::shared_ptr<UserData> user = std::make_shared<UserData>();
    std::vector<std::shared_ptr<StageData>> stages;
    std::vector<std::shared_ptr<ItemSave>> characters;
    std::vector<std::shared_ptr<ItemSave>> weapons;
    std::vector<std::shared_ptr<ItemSave>> themes;

    void ListMembers(Members& members);
};

}  // namespace kb
