// From the launch to the home screen, or straight to the first match.

#include <variant>

#include "audio/sound_manager.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/platform/device.h"
#include "foundation/debug_mode.h"
#include "foundation/records/record_json.h"
#include "match/rivals/fake_user_data_manager.h"
#include "screens/game_ui_manager.h"
#include "services/analytics_manager.h"
#include "services/firebase_helper.h"
#include "services/gpgs_manager.h"
#include "ui/popup_mes.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

// Goes separately to the status check and to the fetch, which the boot awaits one after the other.
constexpr float kServiceTimeOut = 5;
constexpr int kRemoteCacheHours = 12;
constexpr const char* kTestGroupKey = "abTesting";

// Ties a remote key to the GameConfig field it fills. The variant keeps the field's type, which
// picks the ReadRemote overload, so a field of a fourth type needs both a new alternative here and
// a new overload.
struct RemoteSetting {
    const char* key;
    std::variant<int GameConfig::*, float GameConfig::*, std::string GameConfig::*> field;
};

// Both RegisterRemoteDefaults and ApplyRemoteSettings walk this table, so a row added here is
// registered as a default and read back after the fetch without further code.
const RemoteSetting kRemoteSettings[] = {
    {"playAtFirstTime", &GameConfig::playAtFirstTime},
    {"autoFindTarget", &GameConfig::autoFindTarget},
    {"autoUpgrade", &GameConfig::autoUpgrade},
    {"characterUnlockStep", &GameConfig::characterUnlockStep},
    {"coinUpdateLevelBase", &GameConfig::coinUpdateLevelBase},
    {"enemyAIScale", &GameConfig::enemyAIScale},
    {"autoAttack", &GameConfig::autoAttack},
    {"enemyLevelDependence", &GameConfig::enemyLevelDependence},
    {"enemyStageDependenceMax", &GameConfig::enemyStageDependenceMax},
    {"hpPercentLostOnFall", &GameConfig::hpPercentLostOnFall},
    {"enemyTargetOnMainScale", &GameConfig::enemyTargetOnMainScale},
    {"enemyBuffScale", &GameConfig::enemyBuffScale},
    {"defaultCharacter", &GameConfig::defaultCharacter},
    {"defaultTheme", &GameConfig::defaultTheme},
    {"timePlayToShowAds", &GameConfig::timePlayToShowAds},
    {"timePlayRedueToShowAds", &GameConfig::timePlayRedueToShowAds},
    {"suggestUpdateVersion", &GameConfig::suggestUpdateVersion},
    {"pushLocal", &GameConfig::pushLocal},
    {"totalPlayerMax", &GameConfig::totalPlayerMax},
    {"totalPlayerMin", &GameConfig::totalPlayerMin},
    {"totalPlayerStep", &GameConfig::totalPlayerStep},
    {"totalPlayerStage", &GameConfig::totalPlayerStage},
    {"startWinCount", &GameConfig::startWinCount},
    {"startPlayCount", &GameConfig::startPlayCount},
    {"winStreakScale", &GameConfig::winStreakScale},
    {"loseStreakScale", &GameConfig::loseStreakScale},
    {"winScaleCoin", &GameConfig::winScaleCoin},
    {"rewardCoin", &GameConfig::rewardCoin},
    {"rewardGift", &GameConfig::rewardGift},
    {"autoSignInGoogle", &GameConfig::autoSignInGoogle},
    {"showLeadboard", &GameConfig::showLeadboard},
    {"isTutorial", &GameConfig::isTutorial},
    {"promtRateAtWin", &GameConfig::promtRateAtWin},
};

// The three overloads write straight into the config field through the reference, and hand its
// present value along with the key.
void ReadRemote(const char* key, int& value) { value = FirebaseHelper::RemoteGetValueInt(key, value); }
void ReadRemote(const char* key, float& value) { value = FirebaseHelper::RemoteGetValueFloat(key, value); }
void ReadRemote(const char* key, std::string& value) { value = FirebaseHelper::RemoteGetValueString(key, value); }

// Needs the loaded user data and config, which it reads without a check. The assignment replaces
// the whole map with the test group, and the loop then adds one entry per table row.
void RegisterRemoteDefaults() {
    const GameConfig& config = *DataManager::GameConfig();
    auto& defaults = FirebaseHelper::defaultRemoteConfig;
    defaults = {{kTestGroupKey, DataManager::UserData()->abTesting()}};
    for (const RemoteSetting& setting : kRemoteSettings) {
        // The visitor is called with the concrete member pointer, so the stored default is an int,
        // a float or a string just as the field is.
        std::visit([&](auto field) { defaults[setting.key] = config.*field; }, setting.field);
    }
}

// Runs as the callback of the fetch. With any status but Completed the config keeps the values it
// was loaded with; the outcome is logged either way.
void ApplyRemoteSettings(FirebaseStatus status) {
    const auto user = DataManager::UserData();
    const auto config = DataManager::GameConfig();
    if (status == FirebaseStatus::Completed && user && config) {
        user->SetAbTesting(FirebaseHelper::RemoteGetValueString(kTestGroupKey, user->abTesting()));
        for (const RemoteSetting& setting : kRemoteSettings) {
            std::visit([&](auto field) { ReadRemote(setting.key, *config.*field); }, setting.field);
        }
    }
    // The event text is built now and moved into the job, so the queued work holds nothing that
    // belongs to this call.
    MainThread::Enqueue([event = "DoFetchRemoteData_" + ToText(status)] {
        AnalyticsManager::LogEvent(event);
        Log::Info(event);
    });
}

// Reads the config after the remote values went in, so a fetched default can decide the first
// character and theme. An empty or unknown id changes nothing.
void GiveFirstItems(const GameConfig& config) {
    if (!config.defaultCharacter.empty()) {
        if (const auto character = DataManager::CharacterDatas()->GetById(config.defaultCharacter)) {
            character->isUnlocked = true;
            DataManager::CharacterDatas()->SetCurrent(character);
        }
    }
    if (!config.defaultTheme.empty()) {
        if (const auto theme = DataManager::ThemeDatas()->GetById(config.defaultTheme)) {
            // Has to be set before the reorder below, which works on the indexes.
            theme->index = -1;
            DataManager::ThemeDatas()->OderByIndex();
        }
    }
}

// Zero means that no install was recorded yet. A first launch on build 12 stores 12 and announces
// "New"; a launch on build 15 announces "Update" and leaves the stored 12 alone, so versionInstall
// keeps naming the first build.
void RecordInstall(UserData& user) {
    const int build = UIManager::BundleVersion();
    const auto announce = [](const std::string& kind) {
        FirebaseHelper::SetUser("Type", kind);
        AnalyticsManager::LogEvent("User_" + kind);
    };
    if (user.versionInstall() == 0) {
        user.SetVersionInstall(build);
        announce("New");
    } else if (user.versionInstall() != build) {
        announce("Update");
    }
    // Written on each boot, before LoadGameData compares it with suggestUpdateVersion.
    user.SetVersionCurrent(build);
}

// A frame each: the arena and the fighter are built on these notices.
Routine AnnounceCurrentItems() {
    DataManager::ThemeDatas()->SetChanged(DataManager::CurrentTheme());
    co_await EndOfFrame();
    DataManager::CharacterDatas()->SetChanged(DataManager::CurrentCharacter());
    co_await EndOfFrame();
    DataManager::WeaponDatas()->SetChanged(DataManager::CurrentWeapon());
    co_await EndOfFrame();
}

// The cast drops the fraction: 2.9 seconds count as 2, so a splash time of 3 lasts until three
// full seconds have passed. The result is negative if the clock was set back by a second or more.
int WholeSecondsSince(DateTime start) { return static_cast<int>((WallClock::Now() - start).TotalSeconds()); }

}  // namespace

// The steps build on each other: saved data first, then the remote values that override the
// config, then whatever reads that config, and last the choice between a match, the update offer
// and the gifts.
Routine GameUIManager::LoadGameData() {
    DebugMode::Log("LoadGameData... " + Application::Identifier());
    co_await DataManager::DoLoad();
    while (!DataManager::UserData()) co_await NextFrame();

    UIToast::ShowLoading("Loading... please wait!");
    // Must come before the fetch, whose callback overwrites the very fields that are registered
    // here.
    RegisterRemoteDefaults();
    co_await FirebaseHelper::DoCheckStatus(nullptr, true, kServiceTimeOut);
    co_await FirebaseHelper::DoFetchRemoteData(ApplyRemoteSettings, kRemoteCacheHours, kServiceTimeOut);

    const auto user = DataManager::UserData();
    const auto config = DataManager::GameConfig();
    if (DataManager::IsFirstTime) GiveFirstItems(*config);
    RecordInstall(*user);
    DebugMode::Log(RecordJson::Write(ValueRef::To(*config)));
    co_await AnnounceCurrentItems();

    SoundManager::LoadAllSounds();
    GPGSManager::Init();
    if (DataManager::IsFirstTime && config->autoSignInGoogle == 1) GPGSManager::SignIn();
    // Taken before the location request and the splash wait, so neither counts in the reported
    // load time.
    const int loadSeconds = WholeSecondsSince(startLoadTime);
    Log::Info(fmt::format("loadGameIn: {}s", loadSeconds));
    AnalyticsManager::LogLoadGame(loadSeconds);
    co_await FakeUserDataManager::DOGetIpToGeoLocation(user);

    // A clock that is set back meanwhile must not keep the splash up.
    while (WallClock::Now() >= startLoadTime &&
           waitTimeForLoadAd > static_cast<float>(WholeSecondsSince(startLoadTime)))
        co_await NextFrame();

    // A first launch can skip the home screen: LoadGame is handed to the splash as its callback,
    // and the return passes over LoadMain, the update offer and the gifts.
    if (DataManager::IsFirstTime && config->playAtFirstTime == 1) {
        splashScreen->Hide(GameStateManager::LoadGame);
        co_return;
    }
    GameStateManager::LoadMain();
    // With a suggested version of 15, build 14 gets the offer and build 15 goes on to the gifts.
    // In the first case the splash is not hidden here but in ShowHome, once the player has
    // answered.
    if (user->versionCurrent() < config->suggestUpdateVersion) {
        ForeUpdate();
    } else {
        splashScreen->Hide();
        CheckNotificationCloud(ShowHome);
    }
}

// Static, so that it can be passed around as a plain action. It may run more than once in a boot,
// for example as onDone and again from a button of the link popup.
void GameUIManager::ShowHome() {
    if (!instance->mainScreen) return;
    instance->splashScreen->Hide();
    instance->mainScreen->Show(
        nullptr, [] { GameStateManager::Idle(); }, true);
}

// The offer can be declined. Both buttons and the back key end in ShowHome, so no answer leaves
// the player without a home screen; an empty shareUrl just opens nothing.
void GameUIManager::ForeUpdate() {
    const Action update = [] {
        AnalyticsManager::LogOpen("suggestUpdateVersion_Ok");
        if (!UIManager::shareUrl.empty()) UIManager::OpenUrl(UIManager::shareUrl);
        ShowHome();
    };
    const Action later = [] {
        AnalyticsManager::LogOpen("suggestUpdateVersion_Later");
        ShowHome();
    };
    PopupMes::Show(kUpdateTitle, kUpdateMessage, "Update", update, "Later", later);
    // A button replaces this; the back key leaves it.
    PopupMes::actionOnHide = later;
    AnalyticsManager::LogOpen("suggestUpdateVersion");
}

}  // namespace kb
