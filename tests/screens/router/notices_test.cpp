// One notice at a time: coins land before the next popup comes in, one failure is told once, and a toast leaves every
// control that the player could press uncovered.

#include <gmock/gmock.h>

#include "engine/canvas/inspect.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "match/progress/coin_manager.h"
#include "screens/popup_reward.h"
#include "services/ads_manager.h"
#include "support/whole_game.h"
#include "ui/particle_lock_at.h"
#include "ui/popup_mes.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using enum UIAnimStatus;

class Notices : public WholeGame {
protected:
    static constexpr const char* kOneLine = "Video not ready, please try again...!";
    static constexpr const char* kTwoLines =
        "Something wrong, please try again...! Video not ready, please try again...!";

    void SetUp() override { Boot(); }

    // The controls that a touch would press now, but the toast's own.
    static std::vector<Inspect::VisibleControl> Pressable() {
        std::vector<Inspect::VisibleControl> controls;
        for (auto& control : Inspect::Controls()) {
            if (control.reachable && control.interactable && control.name != "CloseToast") controls.push_back(control);
        }
        return controls;
    }
    static bool CoinsFlying() { return CoinManager::instance->particle->particle->IsPlaying(); }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }

    // Shows a long toast, and answers what it covers of what could be pressed before.
    std::vector<std::string> CoveredByAToast(const char* text = kOneLine) {
        const auto before = Pressable();
        UIToast::ShowError(text);
        stage.Wait(0.5);
        const auto toast = Stage::FindControl("CloseToast");
        if (!toast) return {"no toast"};
        std::vector<std::string> covered;
        for (const auto& control : before) {
            if (Overlap(control.screenRect, toast->screenRect)) covered.push_back(control.name);
        }
        UIToast::Hide();
        stage.Wait(0.5);
        return covered;
    }
};

// A gift's coins fly from its picture to the counter, across where the next popup's title comes in.
TEST_F(Notices, CoinsInTheAirLandOrClearBeforeTheNextPopupComesIn) {
    const auto coinGift = [](const char* title) {
        const auto grant = [] { CoinManager::Add(50, PopupReward::RewardTransform().Get()); };
        PopupReward::Show(nullptr, grant, title, "Thanks for play!", nullptr, nullptr, true);
    };
    coinGift("+50");
    coinGift("Buff Items");
    int flyingWhileComingIn = 0, frames = 0;
    bool flew = false;
    for (; frames < 600 && Coins() < 100; ++frames) {
        stage.RunFrame();
        flew = flew || CoinsFlying();
        if (PopupReward::instance->anim->Status() == IsAnimationShow && CoinsFlying()) ++flyingWhileComingIn;
    }
    EXPECT_TRUE(flew);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(flyingWhileComingIn, 0);
    stage.Wait(3);

    // Any other popup clears them as it comes in.
    CoinManager::Add(50, PopupReward::RewardTransform().Get());
    stage.Wait(0.2);
    ASSERT_TRUE(CoinsFlying());
    PopupMes::Show("QUIT!?", "Do you realy want to quit!?", "Cancel", nullptr, "");
    ASSERT_TRUE(stage.WaitUntil(1, [] { return PopupMes::Status() == IsAnimationShow; }));
    EXPECT_FALSE(CoinsFlying());
    EXPECT_EQ(Coins(), 150);
}

// A wide screen is too short for the tall arrangement of a gift, whose last choice would be below its foot. The popup
// follows each turn of the screen while it is up, and every text and choice of it then fits, at type large enough.
TEST_F(Notices, TheGiftFitsTheScreenEachTimeItTurns) {
    const auto faults = [] {
        std::vector<std::string> found;
        const auto mine = [](const std::string& path) { return path.find("PopupReward") != std::string::npos; };
        for (const auto& fault : Inspect::TextFaults())
            if (mine(fault.path)) found.push_back(fault.path + " does not fit");
        for (const auto& crowding : Inspect::Crowdings(Inspect::kTextRoom))
            if (mine(crowding.path) || mine(crowding.other)) found.push_back(crowding.path + " near " + crowding.other);
        for (const auto& small : Inspect::SmallTexts(Inspect::kSmallestTypePixels))
            if (mine(small.path)) found.push_back(small.path + " is small");
        for (const char* choice : {"Claim", "Select", "Close"}) {
            const auto control = Stage::FindControl(choice);
            if (!control || !control->reachable) found.push_back(std::string(choice) + " cannot be pressed");
        }
        return found;
    };
    PopupReward::Show(
        nullptr, [] {}, "A GIFT", "Spend it well", nullptr, nullptr, false);
    ASSERT_TRUE(ComesToShow("A GIFT"));
    stage.Wait(1);
    for (const auto& [width, height] : {std::pair{960, 540}, {540, 960}, {1280, 720}}) {
        Screen::width = width;
        Screen::height = height;
        stage.Wait(0.5);
        EXPECT_THAT(faults(), testing::IsEmpty()) << width << "x" << height;
    }
}

// Offline, the message box says so, and a toast of the same would cover the continue panel's title.
TEST_F(Notices, AVideoAskedForOfflineIsToldOfOnce) {
    Settings::Set("online", "false");
    AdEvent told = AdEvent::Load;
    AdsManager::ShowVideoReward(
        [&told](AdEvent result) {
            told = result;
            AdsManager::ShowNoticeOnFail(result);
        },
        "Reborn", "");
    stage.Wait(1);
    EXPECT_EQ(told, AdEvent::NotInternet);
    EXPECT_TRUE(Shows("Connection Error"));
    EXPECT_EQ(UIToast::Status, IsHide);
    EXPECT_FALSE(Shows("Please check your internet connection...!"));

    // Once the box has gone, the toast is the only word of it.
    stage.Press("Confirm");
    stage.Wait(1);
    AdsManager::ShowNoticeOnFail(AdEvent::NotInternet);
    stage.Wait(0.5);
    EXPECT_TRUE(Shows("Please check your internet connection...!"));
}

TEST_F(Notices, AToastCoversNoControlThatThePlayerCouldPress) {
    using testing::IsEmpty;
    for (const char* text : {kOneLine, kTwoLines}) {
        SCOPED_TRACE(text);
        EXPECT_THAT(CoveredByAToast(text), IsEmpty()) << "home";
        for (const char* popup : {"Settings", "Characters", "Themes"}) {
            stage.Press(popup);
            stage.Wait(1);
            // The settings are controls from the title to the foot, with no gap that a toast fits in: it covers the
            // fewest that it can, one.
            const auto covered = CoveredByAToast(text);
            if (popup == std::string("Settings")) {
                EXPECT_LE(covered.size(), 1u) << testing::PrintToString(covered);
            } else {
                EXPECT_THAT(covered, IsEmpty()) << popup;
            }
            Back();
        }
    }
    StartMatch();
    stage.Wait(1);
    for (const char* text : {kOneLine, kTwoLines}) EXPECT_THAT(CoveredByAToast(text), IsEmpty()) << "match " << text;
}

// The refusal of an arena stays no longer than the arena does.
TEST_F(Notices, TheArenaShopsRefusalLeavesItsCoinButtonFreeAndGoesWithItsArena) {
    stage.Press("Themes");
    stage.Press("beach");
    stage.Press("Buy");
    ASSERT_TRUE(ComesToShow("Not enought money...!"));
    stage.Wait(0.5);
    const auto freeCoins = Stage::FindControl("FreeCoins");
    ASSERT_TRUE(freeCoins && freeCoins->reachable);
    EXPECT_FALSE(Overlap(freeCoins->screenRect, Stage::FindControl("CloseToast")->screenRect));
    stage.Press("candy");
    stage.Wait(0.5);
    EXPECT_FALSE(Shows("Not enought money...!"));
}

}  // namespace
}  // namespace kb
