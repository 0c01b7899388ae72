/*
 * Takes the booted game into its first fight and checks what surrounds the fighting: the result
 * and its coins, revivals, the pause, buff lessons and the texts and bars on the screen. The
 * fixture's helpers move the game from state to state and wait for each one to arrive, since a
 * press takes effect only as the stage runs on. Many tests then call the result screen directly,
 * to make presses that come twice, late or in an unlucky order. Settings, the time scale and
 * DataManager's records are shared with the running game, so they are set before the step that
 * depends on them.
 */
#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/inspect.h"
#include "engine/canvas/text.h"
#include "engine/core/frame_time.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "fighters/character_control.h"
#include "fighters/combat/attack.h"
#include "fighters/combat/attack_info.h"
#include "fighters/combat/damage_detector.h"
#include "foundation/debug_mode.h"
#include "foundation/files/file_extend.h"
#include "match/game_core_manager.h"
#include "match/progress/coin_manager.h"
#include "match/progress/game_statistics.h"
#include "match/rivals/fake_user_data.h"
#include "match/rules/game_mode.h"
#include "screens/game_ui_manager.h"
#include "screens/hud/count_down_ui_ingame.h"
#include "screens/hud/ui_heart.h"
#include "screens/hud/ui_in_game.h"
#include "screens/hud/ui_tutorial_button.h"
#include "screens/result/ui_game_over.h"
#include "support/whole_game.h"
#include "ui/ui_manager.h"

namespace kb {
namespace {

// These three look their object up at each call and dereference it unchecked, so the game must
// already be running.
CharacterControl& Player() { return *GameCoreManager::MainPlayer(); }
UIGameOver& Result() { return *UIGameOver::instance; }
UIInGame& Hud() { return *GameUIManager::instance->inGameScreen; }

// The whole game, at the start of its first fight.
class MatchScreens : public WholeGame {
protected:
    void SetUp() override {
        Reach(GameState::Idle);
        StartMatch();
    }

    void Await(const std::function<bool()>& condition, double seconds = 20) {
        // An exception ends the whole test even from inside a helper, where a failed ASSERT would
        // only return from the helper itself.
        if (!stage.WaitUntil(seconds, condition)) throw std::runtime_error("still waiting in " + ToText(State()));
    }
    void Reach(GameState state) {
        Await([state] { return State() == state; });
    }
    void StartMatch() {
        stage.Press("Play");
        // The Play state alone is not enough: the tests press buttons of the HUD, so it must have
        // finished appearing as well.
        Await([] { return State() == GameState::Play && Hud().Status() == UIAnimStatus::IsShow; });
    }
    void AwaitResult() {
        Await([] { return Result().Status == UIAnimStatus::IsShow; });
    }
    void Lose() {
        // The coins are set before the loss so that the result has something to pay. Tests read
        // coinEarn again afterwards instead of relying on 30.
        GameStatistics::coinEarn = 30;
        GameStateManager::WaitGameOver();
        AwaitResult();
    }
    void DieAndAwaitOffer() {
        Player().damageDetector->DeathByFallOut();
        Await([] { return Stage::FindControl("Revive").has_value(); });
    }
    // Goes the whole way through the advert, so it adds one to rebornCount and leaves the player
    // shielded.
    void Revive() {
        DieAndAwaitOffer();
        stage.Press("Revive");
        stage.Press("CloseAdvert");
        Reach(GameState::Play);
        stage.Wait(0.5);
    }
};

TEST_F(MatchScreens, TheFirstPressOnTheResultWins) {
    Lose();
    int expected = GameStatistics::coinEarn;
    ASSERT_GT(expected, 0);
    // Back comes first, so the other two presses must do nothing: no advert opens, and the coins
    // are paid once.
    Result().Back();
    Result().coinScaleButton->onClick.Raise();
    Result().Restart();
    // A long wait gives any effect of the ignored presses time to show.
    stage.Wait(8);
    EXPECT_EQ(State(), GameState::Idle);
    EXPECT_FALSE(Stage::FindControl("CloseAdvert"));
    EXPECT_EQ(CoinManager::totalCoin(), expected);

    StartMatch();
    Lose();
    // Now the five-fold button comes first, and neither its second press nor Back may count. If
    // both matches earn 30, the total goes from 30 to 30 + 150 = 180.
    expected += 5 * GameStatistics::coinEarn;
    Result().coinScaleButton->onClick.Raise();
    Result().coinScaleButton->onClick.Raise();
    Result().Back();
    stage.Press("CloseAdvert");
    stage.Wait(1);
    EXPECT_EQ(State(), GameState::GameOver);
    stage.Press("Back");
    Reach(GameState::Idle);
    EXPECT_EQ(CoinManager::totalCoin(), expected);
}

TEST_F(MatchScreens, TheBackKeyBanksTheCoinsAndTheyAreSavedWithoutAQuit) {
    Lose();
    const int earned = GameStatistics::coinEarn;
    stage.PressKey(Key::Escape);
    Reach(GameState::Idle);
    EXPECT_EQ(CoinManager::totalCoin(), earned);

    // With saving on quit turned off, the reopened game can only find what was written when the
    // coins were banked.
    DataManager::instance->saveOnQuit = false;
    stage.Close();
    Reach(GameState::Idle);
    EXPECT_EQ(CoinManager::totalCoin(), earned);
}

TEST_F(MatchScreens, TheCoinsOnTheResultAreTheirsOnceTheGamePausesOrCloses) {
    // What a crash would leave.
    const auto saved = [] { return FileExtend::LoadData<GameData>("GameData")->user->totalCoin(); };
    DataManager::GameConfig()->isTutorial = 0;  // The coins would soon buy a level, and be taught to.
    Lose();
    int expected = GameStatistics::coinEarn;
    // Pausing on the result banks the coins at once. The Back press further down must not pay them
    // a second time.
    stage.TheGame().SetPaused(true);
    EXPECT_EQ(saved(), expected);
    stage.TheGame().SetPaused(false);
    stage.Press("Back");
    Reach(GameState::Idle);
    EXPECT_EQ(Coins(), expected);

    // The video then pays what the five-fold amount lacks.
    StartMatch();
    Lose();
    expected += 5 * GameStatistics::coinEarn;
    // The pause has already banked a single share. With 30 earned, the video adds the other 120,
    // which makes 150 and not 180.
    stage.TheGame().SetPaused(true);
    stage.TheGame().SetPaused(false);
    stage.Press("CoinsX5");
    stage.Press("CloseAdvert");
    stage.Wait(1);
    EXPECT_EQ(Coins(), expected);
    stage.Press("Back");
    Reach(GameState::Idle);
    EXPECT_EQ(Coins(), expected);

    StartMatch();
    Lose();
    expected += GameStatistics::coinEarn;
    // Closing without a press on the result banks the plain amount, once.
    stage.Close();
    Reach(GameState::Idle);
    EXPECT_EQ(Coins(), expected);
}

TEST_F(MatchScreens, AMatchLeftFromThePauseTakesNoRevivalsFromTheNext) {
    Revive();
    EXPECT_TRUE(Player().isShield);
    // The count is kept on the result screen, which outlives the match, so the next start has to
    // clear it even when no result was shown.
    EXPECT_EQ(Result().rebornCount, 1);
    stage.Press("Pause");
    stage.Press("Back");
    stage.Press("Cancel");
    StartMatch();
    EXPECT_EQ(Result().rebornCount, 0);
}

TEST_F(MatchScreens, TheCountdownHoldsUnderALongVideoEvenIfTimeRuns) {
    DieAndAwaitOffer();
    stage.Press("Revive");
    stage.Wait(1);
    // Time is set running behind the open video on purpose. Neither the six skips nor ten seconds
    // may then end the wait for a respawn.
    Time::SetScale(1);
    for (int i = 0; i < 6; ++i) Result().SkipCountDown();
    stage.Wait(10);
    ASSERT_EQ(State(), GameState::WaitRespawn);
    stage.Press("CloseAdvert");
    stage.Wait(0.05);
    Result().NoReborn();  // A late press, as the panel fades.
    Reach(GameState::Play);
    EXPECT_FALSE(Player().IsDead());
}

TEST_F(MatchScreens, AFailedVideoGivesAFreshCountdownWhichThenRunsOut) {
    Settings::Set("adverts", "fail");
    DieAndAwaitOffer();
    // By the check below, 6.5 s have passed since the offer, but only 4 since the failed video,
    // from which the new countdown runs.
    stage.Wait(2.5);
    stage.Press("Revive");
    stage.Wait(4);
    EXPECT_EQ(State(), GameState::WaitRespawn);
    Reach(GameState::GameOver);
}

TEST_F(MatchScreens, ARevivalByCoinsIsChargedOnceAndOnlyIfTheyAreThere) {
    // With no coins the first attempt leaves the offer open. Once 120 are there, three attempts in
    // a row must cost 50 once, leaving 70, and count as one revival.
    Result().rebornByCoinTotalCost = 50;
    DieAndAwaitOffer();
    Result().RebornByCoin();
    stage.Wait(1.5);
    EXPECT_EQ(State(), GameState::WaitRespawn);
    CoinManager::Add(120);
    Result().RebornByCoin();
    Result().RebornByCoin();
    Result().RebornByFree();
    Reach(GameState::Play);
    EXPECT_EQ(CoinManager::totalCoin(), 70);
    EXPECT_EQ(Result().rebornCount, 1);
}

TEST_F(MatchScreens, AContinueIsDueAfterAQuarterOfTheWayAndWhileRevivalsAreLeft) {
    Result().rebornCountMax = 1;
    // A quarter of the way is not yet enough, as 0.25 gives no offer and 0.3 does. At 0.3 the
    // offer goes again once the single allowed revival is used.
    for (const auto& [way, used, due] : {std::tuple{0.25f, 0, false}, {0.3f, 0, true}, {0.3f, 1, false}}) {
        GameStatistics::SetProcess(way);
        Result().rebornCount = used;
        EXPECT_EQ(Result().IsShowContinue(), due) << way << " " << used;
    }
    Player().USER_DATA()->rank = 3;
    Result().InitRespawnData();
    EXPECT_EQ(Result().respawnTitle->GetText(), "YOUR RANK IS #3");
}

TEST_F(MatchScreens, AContinueAfterTheLossSetsTheMatchUpAgainButNotForDiamonds) {
    std::vector<GameState> states;
    // The result screen serves as the key of this subscription. It must be removed before the test
    // ends, because the lambda holds a reference to the local list.
    GameStateManager::OnStateChanged.Subscribe(&Result(), [&](GameState now, GameState) { states.push_back(now); });
    for (const auto& [type, state] : {std::pair{RebornType::Checkpoint, GameState::RebornCheckPoint},
                                      {RebornType::Continue, GameState::RebornContinue}}) {
        DataManager::GameConfig()->rebornType = type;
        Lose();
        // Drops the states that the loss itself went through, so that what follows belongs to the
        // continue alone.
        states.clear();
        Result().ShowContinue();
        // A revival by diamonds only writes to the log, so no state may change and the free one
        // must still work after it.
        Result().RebornByDiamond();
        stage.Wait(1.5);
        EXPECT_TRUE(states.empty());
        Result().RebornByFree();
        Reach(GameState::Play);
        // Each of the four states must come exactly once, but their order is not checked.
        EXPECT_THAT(states, testing::UnorderedElementsAre(state, GameState::Init, GameState::Ready, GameState::Play));
    }
    EXPECT_EQ(Result().rebornCount, 2);
    EXPECT_EQ(Logged("RebornByDiamond NOT IMPLEMENT"), 2);
    GameStateManager::OnStateChanged.Unsubscribe(&Result());
}

TEST_F(MatchScreens, TheMatchClockRunsOnlyInPlay) {
    // Two seconds pass, one in Play and one after the match is complete, and only the first may be
    // added.
    const float before = GameCoreManager::Elapsed();
    stage.Wait(1);
    GameStateManager::WaitComplete();
    stage.Wait(1);
    EXPECT_NEAR(GameCoreManager::Elapsed() - before, 1, 0.05f);
}

TEST_F(MatchScreens, TheConsoleSwitchesAutoPlayAndSaysSo) {
    // The switch is a toggle, so the order of the cases matters: the first call turns auto-play
    // on, the second off.
    for (const auto& [on, notice] : {std::pair{true, "turned ON!"}, {false, "turned OFF!"}}) {
        DebugMode::instance->SwitchAutoPlay();
        EXPECT_EQ(GameCoreManager::IsAuto(), on);
        EXPECT_TRUE(stage.WaitUntil(2, [text = notice] { return Stage::IsTextVisible(text); }));
    }
}

TEST_F(MatchScreens, TheResultOffersToShareOnlyAMatchThatWasPhotographed) {
    Lose();
    stage.Wait(1);
    EXPECT_FALSE(Stage::FindControl("Share"));
    UIManager::TakeScreenShot(0);
    stage.Wait(0.2);
    // The result was opened before there was a picture, so it is told to look again once the
    // picture has had time to be stored.
    Result().CheckScreenshot();
    stage.Press("Share");
    Await([] { return Stage::IsTextVisible("Can you beat me!?"); });
}

TEST_F(MatchScreens, LivesThatAreNotSetBecomeFiveAtTheStartAndOneAfterARevival) {
    SceneObject::Create("Lives").Add<UIHeart>();
    // Zero counts as not set, for which the hearts fall back to 5 at the start and 1 after a
    // revival.
    DataManager::GameConfig()->liveAtStart = DataManager::GameConfig()->liveAtReborn = 0;
    UIHeart::DoInit();
    EXPECT_EQ(UIHeart::Heart(), 5);
    UIHeart::DoReborn();
    EXPECT_EQ(UIHeart::Heart(), 1);
}

TEST_F(MatchScreens, PauseActsOnlyInPlay) {
    GameStateManager::WaitComplete();
    stage.Press("Pause");
    EXPECT_EQ(State(), GameState::WaitComplete);
    AwaitResult();
}

TEST_F(MatchScreens, ALessonEndsWithPlayAndIsStillToBeLearnt) {
    // The lesson slows time to a tenth and leaves just the button it teaches on the screen.
    GameUIManager::BuffShield()->SetActive();
    stage.Wait(0.1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(Stage::FindControl("BuffShield"));
    EXPECT_FALSE(Stage::FindControl("BuffDamage"));
    stage.Tap({270, 600});
    EXPECT_TRUE(GameUIManager::TutorialIsShowing) << "a touch on the veil is not a press of the button";

    // Leaving Play closes the open lesson and restores the time scale, and the next request is
    // refused. The shield was never pressed, so its use count stays at 0 and it can still be
    // taught.
    GameStateManager::WaitComplete();
    GameUIManager::BuffHealth()->SetActive();
    EXPECT_FALSE(GameUIManager::TutorialIsShowing);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameUIManager::BuffShield()->isUsed(), 0);
}

TEST_F(MatchScreens, ALessonIsGivenOnce) {
    EXPECT_EQ(UITutorialButton::updateData(), DataManager::UserUpdateData());
    GameUIManager::BuffShield()->SetActive();
    stage.Press("BuffShield");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Player().isShield);
    GameUIManager::BuffDamage()->SetActive();
    // Escape closes the lesson and goes no further, so the game is not paused. The lesson counts
    // as given all the same, and asking for it again does nothing.
    stage.PressKey(Key::Escape);
    EXPECT_EQ(State(), GameState::Play) << "the key was the lesson's";
    GameUIManager::BuffDamage()->SetActive();
    EXPECT_FALSE(GameUIManager::TutorialIsShowing);
}

TEST_F(MatchScreens, AHurtPlayerIsTaughtTheBuffThatSuitsTheWound) {
    // An empty name means that no lesson opens and all four buttons stay visible. Otherwise the
    // taught one must be alone: at 0.55 health that is BuffDamage.
    const std::pair<float, std::string> cases[] = {
        {0.85f, ""}, {0.75f, "BuffWeapon"}, {0.55f, "BuffDamage"}, {0.35f, "BuffShield"}, {0.15f, "BuffHealth"}};
    auto& blow = SceneObject::Create("Blow").Add<AttackInfo>();
    DamageDetector& body = *Player().damageDetector;
    body.damageData->Attack = std::make_shared<Attack>();
    for (const auto& [health, taught] : cases) {
        // No lesson is closed between the rounds, so a worse wound must also replace the lesson
        // that is already open.
        Player().SetCurrentHp(Player().template_->BaseHp * health);
        body.TakeDamage(blow);
        stage.Wait(0.1);
        for (const char* buff : {"BuffWeapon", "BuffDamage", "BuffShield", "BuffHealth"}) {
            EXPECT_EQ(Stage::FindControl(buff).has_value(), taught.empty() || taught == buff) << buff << " " << health;
        }
    }
}

TEST_F(MatchScreens, NoOverheadDisplayTakesATouchFromThePad) {
    Revive();
    int overhead = 0;
    for (const auto& shown : Inspect::Controls()) {
        if (!shown.control->object.GetInParent<CharacterControl>()) continue;
        ++overhead;
        // Nothing may be hit at the centre of a bar over a fighter, or it would swallow touches
        // meant for the pad beneath it.
        EXPECT_EQ(Inspect::ObjectAt(shown.screenRect.Center()), nullptr) << shown.name;
    }
    // Without this the test would pass when no bar was found at all.
    EXPECT_GT(overhead, 0);
}

// On the screen, where the mark shows.
Rect ShownAt(const MeshRenderer& mark) {
    const Bounds bounds = mark.mesh->LocalBounds().Transformed(mark.transform.WorldMatrix());
    // The rectangle starts inside out, so the first corner sets both ends. All eight corners are
    // projected, as any of them may lie outermost once the mark is turned.
    Rect rect{Vec2(1e9f), Vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec2 point(Camera::Main()->WorldToScreenPoint(bounds.Corner(corner)));
        rect = {glm::min(rect.min, point), glm::max(rect.max, point)};
    }
    return rect;
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: 0 to 10 and 10
    // to 20 are apart.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(MatchScreens, TheBarsOfACrowdStayApartAndClearOfThePlayersArrow) {
    // Frozen time keeps the fighters where they are put, while the stage still runs on to lay out
    // the bars.
    Time::SetScale(0);
    const Vec3 spot = Player().transform.Position();
    float step = 0;
    for (const auto& rival : GameCoreManager::CurrentGameMode()->dummies) {
        // The rivals stand on a short diagonal around the player, at (-0.4, 0.3), (-0.05, -0.05)
        // and (0.3, -0.4) in x and z, close enough for their bars to compete for room.
        rival->transform.SetPosition(spot + Vec3{step - 0.4f, 0, 0.3f - step});
        step += 0.35f;
    }
    stage.Wait(1);
    std::vector<std::pair<CharacterControl*, Rect>> shown;
    for (const auto& control : Inspect::Controls()) {
        if (auto* fighter = control.control->object.GetInParent<CharacterControl>()) {
            shown.emplace_back(fighter, control.screenRect);
        }
    }
    ASSERT_EQ(shown.size(), 8u) << "a health bar and a star bar for each of the four";
    const Rect arrow = ShownAt(*Player().transform.Find("PlayerArrow")->object.Get<MeshRenderer>());
    for (const auto& [fighter, rect] : shown) {
        // The player's own bars may meet the arrow, and the two bars of one fighter may meet each
        // other.
        EXPECT_TRUE(fighter == &Player() || !Overlap(rect, arrow)) << fighter->Name();
        for (const auto& [other, otherRect] : shown) {
            EXPECT_TRUE(other == fighter || !Overlap(rect, otherRect)) << fighter->Name() << " and " << other->Name();
        }
    }
}

// The names over the fighters' heads, as many as are visible now. The ranking's rows name them too.
int VisibleTags() {
    int tags = 0;
    for (const CharacterControl* fighter : Scene::Current().FindAll<CharacterControl>()) {
        const auto record = fighter->USER_DATA();
        if (!record) continue;
        // The object's name tells a tag from a ranking row, which shows the same words. Each match
        // adds one.
        for (const Inspect::VisibleText& text : Inspect::Texts())
            tags += text.name == "Text" && text.text == record->name;
    }
    return tags;
}

// A wide result stands its ranking low at the left, where the tags of the fighters who stand there would cover its
// rows: while it shows, the ranking alone names them. A tall one has the ranking clear above them, and keeps them.
TEST_F(MatchScreens, OnAWideScreenTheTagsHideWhileTheRankingShows) {
    const Vec2 before = Screen::Size();
    const auto turn = [this](Vec2 size) {
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
        stage.Wait(0.5);
    };
    turn({960, 540});
    Lose();
    stage.Wait(2.5);
    EXPECT_EQ(VisibleTags(), 0);
    turn(before);
    EXPECT_GT(VisibleTags(), 0);
    turn({1280, 720});
    EXPECT_EQ(VisibleTags(), 0);
    stage.Press("Back");
    Reach(GameState::Idle);
    stage.Wait(1);
    // The screen is still wide here, so it is the result with its ranking that hides the tags, not
    // the shape alone.
    EXPECT_GT(VisibleTags(), 0) << "at home";
    turn(before);
}

TEST_F(MatchScreens, QuickKillsAreCalledOut) {
    CharacterControl& rival = *GameCoreManager::CurrentGameMode()->dummies.at(0);
    const auto callAfter = [&](int kills) {
        // The kills follow with no time between them, so the calls add up: 2, then 2 + 5 = 7.
        // After 1.1 s the run is over, and three more count as three.
        for (int i = 0; i < kills; ++i) Player().DoKill(rival, false);
        return CountDownUIIngame::instance->txt->GetText();
    };
    EXPECT_EQ(callAfter(2), "DOUBLE KILL!?!");
    EXPECT_EQ(callAfter(5), "ULTRA KILL!?!");
    stage.Wait(1.1);
    EXPECT_EQ(callAfter(3), "TRIPLE KILL!?!");
}

TEST_F(MatchScreens, EveryCentreTextStaysOnTheScreenThroughItsPopIn) {
    const std::pair<const char*, float> calls[] = {{"KEEP ALIVE", 3}, {"KILL'EM ALL", 3},   {"READY?", 1},
                                                   {"FIGHT!!!", 1},   {"ULTRA KILL!?!", 1}, {"QUADRA KILL!?!", 1}};
    const Vec2 before = Screen::Size();
    for (const Vec2& size : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{960, 540}}) {
        Screen::width = static_cast<int>(size.x);
        Screen::height = static_cast<int>(size.y);
        for (const auto& [words, seconds] : calls) {
            CountDownUIIngame::Set(words, seconds, 0.15f);
            for (int frame = 0; frame < 12; ++frame) {
                // Twelve steps of a fortieth cover the first 30 percent of the text's time, 0.9 s
                // of 3 or 0.3 s of 1. Checking at each step catches a text that is too large only
                // for a moment.
                stage.Wait(seconds / 40);
                for (const auto& fault : Inspect::TextFaults())
                    ADD_FAILURE() << fault.text << " at " << size.x << "x" << size.y;
            }
            EXPECT_TRUE(Shows(words));
        }
    }
    Screen::width = static_cast<int>(before.x);
    Screen::height = static_cast<int>(before.y);
}

TEST_F(MatchScreens, APauseHidesTheCentreTextWhichFinishesOnceTheFightGoesOn) {
    CountDownUIIngame::Set("FIGHT!", 1, 0.15f);
    stage.Wait(0.3);
    stage.PressKey(Key::Escape);
    stage.Wait(0.5);
    EXPECT_EQ(State(), GameState::Pause);
    EXPECT_FALSE(Shows("FIGHT!"));
    stage.Press("Resume");
    EXPECT_TRUE(Shows("FIGHT!"));
    // The text had run for 0.3 s before the pause, so one more second is enough to finish it.
    stage.Wait(1);
    EXPECT_FALSE(Shows("FIGHT!"));
}

TEST_F(MatchScreens, AVideoDuringSlowMotionStopsTheFightAndPaysItsCoins) {
    DataManager::GameConfig()->hpPercentLostOnFall = 0.1f;
    Player().damageDetector->DeathByFallOut();
    // Worked out before the video is asked for, so that the payment cannot already be part of the
    // sum.
    const int expected = CoinManager::totalCoin() + CoinManager::CoinByAds();
    CoinManager::instance->GetByAds(nullptr);
    stage.Wait(1.5);
    EXPECT_EQ(Time::Scale(), 0);
    stage.Press("CloseAdvert");
    stage.Wait(0.5);
    // The scale must return to 1, neither staying at the video's 0 nor falling back to a slowed
    // pace.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CoinManager::totalCoin(), expected);
}

TEST_F(MatchScreens, HealingIsFreeOnceAndThenCostsAVideo) {
    const auto healed = [] { return Player().template_->HpPercent() > 0.7f; };
    Player().SetCurrentHp(Player().CurrentHp() / 2);
    stage.Press("BuffHealth");
    Await(healed, 2);
    EXPECT_EQ(DataManager::UserUpdateData()->buffHealthCount(), 0);

    // Halving puts the health at 50 percent or less, below the 70 that counts as healed, so the
    // next check can only pass if the press alone does not heal.
    Player().SetCurrentHp(Player().CurrentHp() / 2);
    stage.Press("BuffHealth");
    EXPECT_FALSE(healed());
    stage.Press("CloseAdvert");
    Await(healed, 2);
    // Once the video has paid for the second healing, the button is gone.
    EXPECT_FALSE(Stage::FindControl("BuffHealth"));
}

}  // namespace
}  // namespace kb
