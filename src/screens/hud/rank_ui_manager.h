#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"

namespace kb {

struct FakeUserData;
enum class GameModeType;

// The ranking board of the match HUD. Its operations do nothing without an instance.
class RankUIManager : public Component {
public:
    static void FillMission(const std::string& content);
    static void SetGameMode(int totalEnemy, GameModeType mode);
    static void FillData(std::shared_ptr<FakeUserData> rank_1, std::shared_ptr<FakeUserData> rank_2,
                         std::shared_ptr<FakeUserData> rank_3, std::shared_ptr<FakeUserData> user);
    static void FillKillNumber(int dead, int total);
};

}  // namespace kb
