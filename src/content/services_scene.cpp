/*
 * Puts together one object tree in which each service component sits on a child of its own, save
 * the two attribution helpers, which share one. BuildServices keeps the root inactive while the
 * children are added and configured, then activates the lot in one step. It also ties translation
 * together: Wording looks texts up through LocalizedManager, and a change of language is passed on
 * to Wording's listeners and to the reminder notices.
 */
#include "content/services_scene.h"

#include "engine/platform/settings.h"
#include "foundation/localized_manager.h"
#include "sdk/wording.h"
#include "services/ad_networks/iron_helper.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "services/android_plugins.h"
#include "services/attribution.h"
#include "services/firebase_helper.h"
#include "services/gpgs_manager.h"
#include "services/notifi_helper.h"

namespace kb {
namespace {

void BuildAdverts(SceneObject& adverts) {
    AdsManager& manager = adverts.Add<AdsManager>();
    manager.adNetWork = AdMobile::IRONSOURCE;
    manager.initAtStart = false;

    IronHelper& network = adverts.Add<IronHelper>();
    network.appIdANDROID = network.appIdIPHONE = Settings::GetString("advertAppKey");
    network.interIdANDROID = network.interIdIPHONE = "HouseInterstitial";
    network.rewardIdANDROID = network.rewardIdIPHONE = "HouseVideo";
}

// The notice is shared between the helper's list and the language subscription, so a later
// translation shows up in the very object that the list holds.
void AddNotice(NotifiHelper& helper, NotifiId id, int hour, RewardType type, int value, const char* title,
               const char* message) {
    auto notice = std::make_shared<NotiData>();
    notice->id = id;
    notice->hour = hour;
    notice->rewardType = type;
    notice->rewardValue = value;
    notice->title = title;
    notice->message = message;
    // Looks up from the source texts and not from the notice's present ones, so a second change of
    // language still finds its wording. The lambda keeps bare pointers: pass string literals, or
    // other text that outlives the subscription.
    LocalizedManager::onSetLocalized.Subscribe(&helper, [notice, title, message](bool) {
        notice->title = Wording::Of(title);
        notice->message = Wording::Of(message);
    });
    helper.notiList.push_back(std::move(notice));
}

void BuildNotifications(SceneObject& notifer) {
    NotifiHelper& helper = notifer.Add<NotifiHelper>();
    // Any reward but coins makes the evening notice pay its value in every buff.
    AddNotice(helper, NotifiId::HappyTimeEvening, 20, RewardType::Weapon, 2, "Happy hour!",
              "Two of every booster, on us.");
    AddNotice(helper, NotifiId::RemiderOne, 9, RewardType::Coin, 100, "Welcome back!", "Your daily coins are waiting.");
    AddNotice(helper, NotifiId::RemiderTwo, 9, RewardType::Coin, 200, "The island misses you",
              "Take these coins and jump in!");
    AddNotice(helper, NotifiId::RemiderThree, 9, RewardType::Coin, 300, "Still the champ?",
              "A big purse says you are.");
    helper.UpdateNameById();
}

}  // namespace

void BuildServices() {
    SceneObject& root = SceneObject::Create("Services");
    // Fields such as initAtStart and the advert ids are set after Add returns. With the root
    // inactive until the end, they are in place before the tree goes live.
    root.SetActive(false);
    Wording::translate = LocalizedManager::Translated;
    LocalizedManager::onSetLocalized.Subscribe(&root, [](bool) { Wording::OnLanguageChanged.Raise(); });
    root.AddChild("Cloud").Add<FirebaseHelper>();
    root.AddChild("Analytics").Add<AnalyticsManager>();
    root.AddChild("Social").Add<FacebooHelper>();
    SceneObject& attribution = root.AddChild("Attribution");
    attribution.Add<KochavaHelper>();
    attribution.Add<AppsflyerHelper>();
    BuildAdverts(root.AddChild("Adverts"));
    root.AddChild("GameServices").Add<GPGSManager>();
    root.AddChild("ShareSheet").Add<AndroidPluginUtils>();
    // The plug-ins call back to these two by name.
    BuildNotifications(root.AddChild("Notifer"));
    root.AddChild("Referrer").Add<ReferrerHelper>();
    root.SetActive(true);
}

}  // namespace kb
