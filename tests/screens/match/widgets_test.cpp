/*
 * Checks the HUD widgets of a match one at a time, without starting the whole game. A test spawns
 * a widget, hands it the texts, sliders and canvas groups it needs, and drives it through its own
 * calls or by raising the GameStatistics events. It then lets frames or seconds run and reads back
 * text, alpha and active flags. The parts are wired before the first call or event that uses them.
 */
#include "data/core_config.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "match/game_state_manager.h"
#include "match/progress/game_statistics.h"
#include "match/rivals/fake_user_data.h"
#include "screens/hud/count_down_ui_ingame.h"
#include "screens/hud/mission_ui.h"
#include "screens/hud/rank_ui_item.h"
#include "screens/hud/rank_ui_manager.h"
#include "screens/hud/status_ui_manager.h"
#include "screens/hud/ui_heart.h"
#include "screens/hud/ui_process.h"
#include "screens/hud/ui_score.h"
#include "support/scene_test.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

class HudWidgets : public SceneTest {
protected:
    static std::shared_ptr<FakeUserData> Fighter(std::string name, bool isUser = false, int rank = 0, int kills = 0) {
        auto profile = std::make_shared<FakeUserData>();
        profile->name = std::move(name);
        profile->isUser = isUser;
        profile->rank = rank;
        profile->score = static_cast<float>(profile->kill = kills);
        return profile;
    }
    RankUIItem& Row() {
        return Spawn<RankUIItem>([&](RankUIItem& row) {
            row.canvasGroup = Spawn<CanvasGroup>();
            row.displayName = Spawn<Text>();
            row.number = Spawn<Text>();
        });
    }
    static std::vector<Handle<SceneObject>> Three() {
        return {SceneObject::Create("A"), SceneObject::Create("B"), SceneObject::Create("C")};
    }
    // Gives one mark per object in list order, so "xx-" means that the first two of three are on.
    // The object's own flag counts, not that of its parents.
    static std::string Shown(const std::vector<Handle<SceneObject>>& objects) {
        std::string marks;
        for (const auto& object : objects) marks += object->IsActiveSelf() ? 'x' : '-';
        return marks;
    }
};

TEST_F(HudWidgets, ASecondCentreTextOutlivesTheFadeOfTheFirst) {
    auto& centre = Spawn<CountDownUIIngame>();
    centre.txt = Spawn<Text>();
    centre.tform = centre.txt->transform;
    centre.canvasGroup = Spawn<CanvasGroup>();
    CountDownUIIngame::Set("READY?", 1, 0.15f);
    RunSeconds(0.5f);
    // The first text's second ends 1.0 after the start, this one's at 1.5. The check at 1.2 falls
    // between them, where a fade left over from the first would already have emptied the group.
    CountDownUIIngame::Set("FIGHT!", 1, 0.15f);
    EXPECT_EQ(centre.canvasGroup->alpha, 0);
    RunSeconds(0.7f);
    EXPECT_EQ(centre.canvasGroup->alpha, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(centre.canvasGroup->alpha, 0);
}

TEST_F(HudWidgets, TheBoardCountsThePlayersKillsAndFadesEmptyRows) {
    auto& board = Spawn<RankUIManager>([&](RankUIManager& made) {
        made.killNumber = Spawn<Text>();
        made.rank_1 = Row();
        made.rank_2 = Row();
    });
    RunFrames();
    // The kills differ, 4 for Ann and 3 for the user, so the 3 on the board is the user's own
    // count. A user without a name is shown as You.
    RankUIManager::FillData(Fighter("Ann", false, 1, 4), Fighter("", true, 2, 3), nullptr, nullptr);
    RunSeconds(0.3f);
    EXPECT_EQ(board.killNumber->GetText(), "3");
    EXPECT_EQ(board.rank_2->displayName->GetText(), "You");

    // Rank 0 leaves the number blank but keeps the row lit, while a null profile fades its row to
    // 0.
    RankUIManager::FillData(Fighter("Bo"), nullptr, nullptr, nullptr);
    RunSeconds(0.3f);
    EXPECT_EQ(board.rank_1->number->GetText(), "");
    EXPECT_EQ(board.rank_1->canvasGroup->alpha, 1);
    EXPECT_EQ(board.rank_2->canvasGroup->alpha, 0);
    RankUIManager::SetGameMode(12, GameModeType::TheOne);
    EXPECT_EQ(board.killNumber->GetText(), "0/12");
}

TEST_F(HudWidgets, TheFeedNamesTheVictimAndANewKillCancelsTheOldFade) {
    Spawn<UIManager>([](UIManager& root) { root.uiContainer = RectTransform::Of(root.object); });
    auto& line = Spawn<StatusUIItem>();
    line.canvasGroup = Spawn<CanvasGroup>();
    line.playerNameOther = Spawn<Text>();
    Spawn<StatusUIManager>().killStatus = line;
    RunFrames();
    // The two Anns are separate objects, so a kill of oneself has to be recognised by something
    // other than the pointer. A null victim is also read as the killer's own doing.
    const struct {
        std::shared_ptr<FakeUserData> killer, victim;
        const char* reads;
    } cases[] = {{Fighter("Ann"), Fighter("", true), "You"},
                 {Fighter("Ann"), Fighter("Ann"), "himself"},
                 {Fighter("Me", true), nullptr, "yourself"}};
    for (const auto& kill : cases) {
        // A line is asked to stay 1.5 seconds, but the next kill comes after 1. The earlier line
        // would end half a second into this wait, so full alpha afterwards shows that its fade was
        // dropped.
        StatusUIManager::Kill(kill.killer, kill.victim, 1.5f);
        RunSeconds(1);
        EXPECT_EQ(line.playerNameOther->GetText(), kill.reads);
        EXPECT_EQ(line.canvasGroup->alpha, 1);
    }
    StatusUIManager::Kill(nullptr, Fighter("Ann"), 1.5f);
    RunSeconds(1);
    EXPECT_EQ(line.canvasGroup->alpha, 0);
}

TEST_F(HudWidgets, LeavingAndRevivingEachHaveALineOfTheFeed) {
    Spawn<UIManager>([](UIManager& root) { root.uiContainer = RectTransform::Of(root.object); });
    auto& feed = Spawn<StatusUIManager>();
    for (auto* line : {&feed.leaveStatus, &feed.reviceStatus}) {
        *line = Spawn<StatusUIItem>();
        (*line)->canvasGroup = Spawn<CanvasGroup>();
        (*line)->playerName = Spawn<Text>();
    }
    RunFrames();
    // After 1 second the 0.5 second line has faded and the 2 second line is still lit, so each
    // keeps its own time. Fading leaves the text in place to be read.
    StatusUIManager::Leave(Fighter("Ann"), 0.5f);
    StatusUIManager::Revice(Fighter("Bo"), 2);
    RunSeconds(1);
    EXPECT_EQ(feed.leaveStatus->playerName->GetText() + feed.reviceStatus->playerName->GetText(), "AnnBo");
    EXPECT_EQ(feed.leaveStatus->canvasGroup->alpha, 0);
    EXPECT_EQ(feed.reviceStatus->canvasGroup->alpha, 1);
}

TEST_F(HudWidgets, TheLastLifeLosesTheMatchAndThenLivesStandStill) {
    Spawn<GameStateManager>();
    auto& lives = Spawn<UIHeart>();
    lives.heartImgs = Three();
    RunFrames();
    GameStateManager::Play();
    UIHeart::SetHeart(2);
    EXPECT_EQ(Shown(lives.heartImgs), "xx-");
    lives.Add(-2);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
    // Two lives less two ended the match. Three more would light all the hearts if lives still
    // counted.
    lives.Add(3);
    EXPECT_EQ(Shown(lives.heartImgs), "---");
}

TEST_F(HudWidgets, ScoreAndProgressFollowTheMatchCounters) {
    auto& score = Spawn<UIScore>();
    score.scoreTxt = Spawn<Text>();
    GameStatistics::SetScore(0);
    // The sum of 36 fits 4 for rank 2 and 32 for rank 9: the points double with the rank, as in
    // the x8 label for rank 3, but stop at 32 instead of reaching 512.
    for (const int rank : {2, 9}) GameStatistics::OnPerfectScaleChanged.Raise(1, rank, 1, 0.5f);
    EXPECT_EQ(score.scoreTxt->GetText(), "36");

    auto& bar = Spawn<UIProcess>();
    bar.processSlider = Spawn<Slider>();
    bar.checkPointDefault = Three();
    bar.checkPointComplete = Three();
    GameStatistics::OnTotalProcessChanged.Raise(200);
    GameStatistics::OnProcessChanged.Raise(130);
    GameStatistics::OnStarsChanged.Raise(2);
    EXPECT_EQ(bar.processSlider->Value(), 130);
    // The second checkpoint lies at 0.6 of the total, and 0.6 * 200 = 120. The slider holds the
    // raw 130, not a fraction.
    EXPECT_FLOAT_EQ(UIProcess::checkPointValueList.at(1), 120);
    EXPECT_EQ(Shown(bar.checkPointComplete), "xx-");
}

TEST_F(HudWidgets, TheProgressBarSlidesInOnceAndIsSwitchedOffAfterItLeaves) {
    auto& bar = Spawn<UIProcess>();
    bar.processSlider = Spawn<Slider>();
    bar.showPos = RectTransform::Of(SceneObject::Create("Shown"));
    bar.hidePos = RectTransform::Of(SceneObject::Create("Hidden")).SetAnchoredPosition({0, 200});
    RectTransform& slider = bar.processSlider->rect.SetAnchoredPosition({0, -40});
    RunFrames();
    int done = 0;
    // Both presses come in the same frame. Of the three callbacks handed over two run, one for the
    // doubled Show and one for Hide.
    for (int press = 0; press < 2; ++press) bar.Show([&] { ++done; });
    RunSeconds(0.3f);
    EXPECT_EQ(slider.AnchoredPosition().y, -40);
    bar.Hide([&] { ++done; });
    RunSeconds(0.2f);
    EXPECT_EQ(slider.AnchoredPosition().y, 200);
    EXPECT_FALSE(slider.object.IsActiveSelf());
    EXPECT_EQ(done, 2);
}

TEST_F(HudWidgets, ComboAndMultiplierLabelsFollowThePerfectsInBothStyles) {
    auto& score = Spawn<UIScore>();
    score.comboTxt = Spawn<Text>();
    score.comboTxtTransform = score.comboTxt->transform;
    score.scaleScoreTxt = Spawn<Text>();
    score.scaleScoreTxtTransform = score.scaleScoreTxt->transform;
    // The second value is the text that the combo label keeps after a break, when it is also
    // switched off. Both styles use the same widget, so Zoom starts from what Scale left.
    for (const auto& [style, broken] : {std::pair{UIAnimType::Scale, "1"}, {UIAnimType::Zoom, "-"}}) {
        score.type = style;
        for (const int perfect : {6, 7}) GameStatistics::OnPerfectChanged.Raise(perfect);
        GameStatistics::OnPerfectScaleRankChanged.Raise(3);
        RunSeconds(0.5f);
        EXPECT_EQ(score.comboTxt->GetText() + " x" + score.scaleScoreTxt->GetText(), "7 x8");
        GameStatistics::OnPerfectChanged.Raise(0);
        GameStatistics::OnPerfectScaleRankChanged.Raise(0);
        RunSeconds(0.5f);
        EXPECT_EQ(score.comboTxt->GetText(), broken);
        EXPECT_FALSE(score.comboTxt->object.IsActiveSelf());
        EXPECT_EQ(score.scaleScoreTxt->GetText(), "1");
    }
    EXPECT_EQ(GameStatistics::Combo(), 2);
    for (int hits = 0; hits <= 5; ++hits) GameStatistics::SetPerfectToScale(hits);
    EXPECT_EQ(UIScore::CurrentScoreMulti(), 2);
}

TEST_F(HudWidgets, AMissionOffersItsRewardOnlyWhenDone) {
    auto& row = Spawn<MissionUI>();
    row.processSlider = Spawn<Slider>();
    row.processStatus = Spawn<Text>();
    row.clampButton = Spawn<Button>();
    const auto mission = std::make_shared<MissionData>();
    // 40% for a count of 2 means a goal of 5, which a new MissionData already holds, and 7 of 5 is
    // capped at 100%. The same object is changed and filled in again, so the row has to read it
    // anew.
    for (const auto& [count, reads] : {std::pair{2, "40%"}, {7, "100%"}}) {
        mission->count = count;
        row.FillData(mission);
        RunSeconds(0.3f);
        EXPECT_EQ(row.processStatus->GetText(), reads);
        EXPECT_EQ(row.clampButton->object.IsActiveSelf(), count >= 5);
    }
}

}  // namespace
}  // namespace kb
