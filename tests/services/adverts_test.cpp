#include "audio/music_manager.h"
#include "content/interface_scene.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/frame_time.h"
#include "engine/platform/device.h"
#include "engine/sound/audio_clip.h"
#include "sdk/ad_mediation.h"
#include "services/ad_networks/inactive_adapters.h"
#include "services/ad_networks/iron_helper.h"
#include "services/ads_banner_area.h"
#include "services/attribution.h"
#include "services/services_fixture.h"

namespace kb {
namespace {

using testing::ElementsAre;

class Adverts : public ServicesTest {
protected:
    void Request(AdType type) {
        const auto show = type == AdType::Interstitial ? AdsManager::ShowInterstitial : AdsManager::ShowVideoReward;
        show([this](AdEvent result) { answers.push_back(result); }, "Place", "Item");
    }
    static void MakeInterstitialDue() {
        WallClock::Advance(TimeSpan::FromHours(1));
        AdsManager::TotalTimePlay = 1000;
    }

    std::vector<AdEvent> answers;
};

TEST_F(Adverts, EveryRequestIsAnsweredOnceAndTheGameIsLeftAsItWas) {
    const struct {
        const char* mode;
        AdEvent video, interstitial;
    } cases[] = {{"fill", AdEvent::Success, AdEvent::Success},
                 {"nofill", AdEvent::NotAvailable, AdEvent::NotAvailable},
                 {"fail", AdEvent::Fail, AdEvent::Fail},
                 {"closeEarly", AdEvent::Cancel, AdEvent::Success},
                 {"offline", AdEvent::NotInternet, AdEvent::NotAvailable}};
    for (const auto& row : cases) {
        for (const bool paused : {false, true}) {
            for (const AdType type : {AdType::VideoReward, AdType::Interstitial}) {
                SCOPED_TRACE(fmt::format("{} {} paused: {}", row.mode, ToText(type), paused));
                Restart();
                const std::string mode = row.mode;
                Settings::Set("online", mode == "offline" ? "false" : "true");
                Settings::Set("adverts", mode == "offline" ? "fill" : mode);
                Launch();
                GameStateManager::SetCurrentState(paused ? GameState::Pause : GameState::Play);
                Time::SetScale(paused ? 0 : 1);
                MakeInterstitialDue();
                answers.clear();

                Request(type);
                EXPECT_EQ(Press("CloseAdvert"), mode == "fill");
                RunSeconds(5);

                EXPECT_THAT(answers, ElementsAre(type == AdType::VideoReward ? row.video : row.interstitial));
                EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
                EXPECT_FALSE(GameStateManager::isBusy);
            }
        }
    }
}

TEST_F(Adverts, LoadFailuresNeitherResumeTheGameNorSpoilAReward) {
    Launch();
    Request(AdType::VideoReward);
    RunSeconds(1);
    AdMediation::OnRewardedLoadFailed.Raise("", "gone");
    AdMediation::OnInterstitialLoadFailed.Raise("gone");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(GameStateManager::isBusy);

    AdMediation::OnRewarded.Raise("");
    AdMediation::OnRewardedClosed.Raise();
    AdMediation::OnRewardedLoadFailed.Raise("", "gone");
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre(AdEvent::Success));

    Time::SetScale(0.3f);
    AdMediation::OnInterstitialLoadFailed.Raise("gone");
    EXPECT_EQ(Time::Scale(), 0.3f);
}

TEST_F(Adverts, ASecondRequestDuringAVideoDoesNotTakeItsPlace) {
    Launch();
    Request(AdType::VideoReward);
    Request(AdType::VideoReward);
    ASSERT_TRUE(Press("CloseAdvert"));
    EXPECT_THAT(answers, ElementsAre(AdEvent::NotAvailable, AdEvent::Success));
}

TEST_F(Adverts, InterstitialsWaitForTheClockAndForPlayTimeOrAWin) {
    Launch();  // The banner has loaded, which counts as one advert.
    AdsManager::TotalTimePlay = 1000;
    EXPECT_FALSE(AdsManager::IsTimeToShowAds());
    WallClock::Advance(TimeSpan::FromSeconds(91));
    AdsManager::TotalTimePlay = 119.9f;
    EXPECT_FALSE(AdsManager::IsTimeToShowAds());
    AdsManager::TotalTimePlay = 120;
    EXPECT_TRUE(AdsManager::IsTimeToShowAds());
    AdsManager::TotalTimePlay = 0;
    GameStateManager::Complete();
    EXPECT_TRUE(AdsManager::IsTimeToShowAds());
    DataManager::UserData()->SetIsRemovedAds(true);
    Request(AdType::Interstitial);
    EXPECT_THAT(answers, ElementsAre(AdEvent::NotTimeToShow));
}

TEST_F(Adverts, NetworksThatServeNothingStillAnswer) {
    Launch();
    for (const AdMobile network : {AdMobile::ADMOD, AdMobile::MAX}) {
        AdsManager::instance->adNetWork = network;
        Request(AdType::VideoReward);
    }
    Spawn<MaxHelper>();
    Request(AdType::VideoReward);
    RunSeconds(4);
    EXPECT_THAT(answers, ElementsAre(AdEvent::NotAvailable, AdEvent::NotAvailable, AdEvent::Fail));

    answers.clear();
    Spawn<UniAdHelper>();
    const auto note = [this](AdEvent result) { answers.push_back(result); };
    AdmobHelper::ShowRewarded(note, "Place", "Item", 1);
    UniAdHelper::ShowInterstitial(note, "Place", "Item", 1);
    RunSeconds(2);
    EXPECT_THAT(answers, ElementsAre(AdEvent::NotAvailable, AdEvent::NotAvailable));
}

TEST_F(Adverts, AShowThatFailsIsAnsweredAndGivesTheGameBack) {
    Launch();
    RunSeconds(2);
    for (const AdType type : {AdType::VideoReward, AdType::Interstitial}) {
        MakeInterstitialDue();
        Request(type);
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }));
        IronHelper& network = *IronHelper::instance;
        type == AdType::VideoReward ? network.RewardOnShowFailed("", {}) : network.InterOnShowFailed({});
        RunFrames(2);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(GameStateManager::isBusy);
        ASSERT_TRUE(Press("CloseAdvert"));
        RunSeconds(2);
    }
    EXPECT_THAT(answers, ElementsAre(AdEvent::Fail, AdEvent::Fail));
}

TEST_F(Adverts, AFailingLoadIsRetriedThreeTimes) {
    Settings::Set("adverts", "nofill");
    Launch();
    RunSeconds(20);
    EXPECT_EQ(Logged("Interstitial Load"), 4);
    EXPECT_EQ(Logged("Banner Load"), 4);
}

TEST_F(Adverts, AVideoThatCannotBeFilledIsReportedAndRetriedUntilOneCan) {
    Settings::Set("adverts", "nofill");
    Launch();
    RunSeconds(40);
    EXPECT_EQ(Logged("VideoReward Load"), 4);
    EXPECT_EQ(Logged("VideoReward Fail"), 4);
    EXPECT_EQ(Logged("no adverts to show re-trying in 3 seconds count"), 3);
    EXPECT_FALSE(IronHelper::RewardIsReady());

    Settings::Set("adverts", "fill");
    RunSeconds(35);
    EXPECT_TRUE(IronHelper::RewardIsReady());
    Request(AdType::VideoReward);
    EXPECT_TRUE(Press("CloseAdvert"));
    EXPECT_THAT(answers, ElementsAre(AdEvent::Success));
}

TEST_F(Adverts, ARestartOfTheNetworkBindsNothingTwiceAndLogsNoKey) {
    Settings::Set("advertAppKey", "very-secret");
    Launch();
    AdMediation::OnInterstitialLoadFailed.Raise("1037");
    AdMediation::OnInterstitialClicked.Raise();
    EXPECT_EQ(Logged("[IRON] Init: "), 2);
    EXPECT_EQ(Logged("Interstitial Click"), 1);
    EXPECT_EQ(Logged("very-secret"), 0);
    EXPECT_EQ(Logged(Device::UniqueId()), 0);
}

TEST_F(Adverts, AreasMakeRoomForTheBannerUntilAdvertsAreRemoved) {
    Launch();
    RectTransform& screen = RectTransform::Of(SceneObject::Create("Screen")).SetSizeDelta({720, 0});
    AdsManager::instance->parrentTransform = screen;
    RectTransform& area = screen.AddChild("Area").Stretch();
    area.object.Add<AdsBannerArea>();
    EXPECT_EQ(area.AnchorMin().y, 0);

    screen.SetSizeDelta({720, 680});
    AdsManager::SetArea();
    EXPECT_FLOAT_EQ(area.AnchorMin().y, 0.1f);
    EXPECT_TRUE(scene->FindObject("Banner"));

    DataManager::UserData()->SetIsRemovedAds(true);
    EXPECT_EQ(area.AnchorMin().y, 0);
    EXPECT_FALSE(scene->FindObject("Banner"));
}

TEST_F(Adverts, AFailedSocialServiceSaysSoAndResumesNoPause) {
    Settings::Set("failServices", "social");
    Launch();
    FacebooHelper& social = *scene->Find<FacebooHelper>();
    EXPECT_FALSE(Contains(social.status, "Success"));
    Time::SetScale(0);
    social.OnHideGame(false);
    social.OnHideGame(true);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(Adverts, AnInterstitialPaysForAVideoThatIsNotThereOnlyIfAllowed) {
    Launch();
    for (const int allowed : {0, 1}) {
        DataManager::GameConfig()->autoRewardToInter = allowed;
        // The network has the next interstitial before it has the next video.
        Request(AdType::VideoReward);
        ASSERT_TRUE(Press("CloseAdvert"));
        ASSERT_FALSE(AdMediation::IsRewardedVideoAvailable());
        answers.clear();
        IronHelper::ShowRewardedDoNotWait([this](AdEvent result) { answers.push_back(result); }, "Place", "Item");
        EXPECT_EQ(Press("CloseAdvert"), allowed == 1);
        EXPECT_THAT(answers, ElementsAre(allowed ? AdEvent::Success : AdEvent::NotAvailable));
        EXPECT_EQ(Logged("Interstitial Show Place Item"), allowed);
    }
}

TEST_F(Adverts, AnAdvertThatNeverEndsGivesTheGameAndItsMusicBack) {
    Launch();
    AudioSource& music = Spawn<AudioSource>();
    music.SetClip(AudioClip::Load("Sounds/ButtonPress"));
    music.loop = true;
    Spawn<MusicManager>([&](MusicManager& manager) { manager.audioSourceReal = music; });
    RunFrames();
    music.Play();
    IronHelper::instance->InterShow({}, "Place", "Item");
    RunSeconds(44);
    EXPECT_EQ(std::pair(Time::Scale(), music.IsPlaying()), std::pair(0.0f, false));
    RunSeconds(2);
    EXPECT_EQ(std::pair(Time::Scale(), music.IsPlaying()), std::pair(1.0f, true));
}

TEST_F(Adverts, TheWaitingToastDoesNotOutlastTheAdvert) {
    scene->Build([] { BuildInterface(); });
    Launch();
    AdsManager::instance->TestVideoReward();
    ASSERT_TRUE(Press("CloseAdvert"));
    RunSeconds(0.6f);
    EXPECT_EQ(Logged("Test VideoReward: Success"), 1);
    EXPECT_FALSE(Shows("Time to show ads"));
}

TEST_F(Adverts, TheNetworkCanStartBeforeThereIsAProfile) {
    Spawn<IronHelper>();
    Spawn<AdsManager>();
    RunSeconds(1);
    EXPECT_TRUE(AdsManager::InterstitialIsReady());
    EXPECT_TRUE(AdsManager::VideoRewaredIsReady());
    EXPECT_TRUE(scene->FindObject("Banner"));
}

}  // namespace
}  // namespace kb
