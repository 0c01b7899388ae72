/*
 * Declares a board with three ranked rows and one for the player, driven by static calls that
 * reach the live component through `instance`.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_object.h"

namespace kb {

struct FakeUserData;
enum class GameModeType;
class RankUIItem;
class Text;

// The ranking board of the match HUD. Its operations do nothing without an instance.
class RankUIManager : public Component {
public:
    static inline Handle<RankUIManager> instance;

    RankUIManager();

    // Set by SetGameMode, which also clears the rows and the counter.
    GameModeType rankMode;
    Handle<Text> killNumber;
    Handle<Text> missionLabel;
    Handle<RankUIItem> rank_1, rank_2, rank_3, rank_user;

    static void FillMission(const std::string& content);
    static void SetGameMode(int totalEnemy, GameModeType mode);
    // A null profile fades out its row.
    static void FillData(std::shared_ptr<FakeUserData> rank_1, std::shared_ptr<FakeUserData> rank_2,
                         std::shared_ptr<FakeUserData> rank_3, std::shared_ptr<FakeUserData> user);
    // A zero `total` leaves out the second number: 3 of 9 gives "3/9", 3 of 0 gives "3".
    static void FillKillNumber(int dead, int total);

    void WhenCreated() override;

private:
    void FillRow(const Handle<RankUIItem>& row, const std::shared_ptr<FakeUserData>& profile);
};

}  // namespace kb
