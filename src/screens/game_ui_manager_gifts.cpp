// The gifts of the push message or the reminder that brought the player in.

#include <fmt/format.h>

#include <limits>

#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "foundation/debug_mode.h"
#include "match/progress/coin_manager.h"
#include "screens/game_ui_manager.h"
#include "screens/popup_reward.h"
#include "services/analytics_manager.h"
#include "services/firebase_helper.h"
#include "services/notifi_helper.h"
#include "ui/popup_mes.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using Notices = NotifiHelper::NotiList;

constexpr const char* kGiftToast = "Someone send you a gift! Check it right now!";
constexpr const char* kBattleCry = "⚔️ Kill'em all!";
constexpr const char* kNotImplemented = "CheckNotificationCloud: NOT IMPLEMENT";

// A getter and setter pair as member pointers, which lets BuffGrant raise any of the counts with
// the same code.
struct Buff {
    int (UserUpdateData::*count)();
    void (UserUpdateData::*setCount)(int);
};
constexpr Buff kWeapon{&UserUpdateData::buffWeaponCount, &UserUpdateData::SetBuffWeaponCount};
constexpr Buff kHealth{&UserUpdateData::buffHealthCount, &UserUpdateData::SetBuffHealthCount};
constexpr Buff kDamage{&UserUpdateData::buffDamageCount, &UserUpdateData::SetBuffDamageCount};
constexpr Buff kShield{&UserUpdateData::buffShieldCount, &UserUpdateData::SetBuffShieldCount};

// The key is looked up in the push data; title and text are used only where the message brings
// none of its own.
struct BuffGift {
    const char* key;
    Buff buff;
    const char* title;
    const char* text;
};
// Searched from the top, and the first key found wins. The shield has no row, so a push cannot
// give it; it comes with the evening gift.
constexpr BuffGift kBuffGifts[] = {
    {"buff_weapon", kWeapon, kBattleCry, "Weapon Item"},
    {"buff_health", kHealth, "👆 Keep moving...!", "Health Item"},
    {"buff_damage", kDamage, "Take this booster!", "Damage Item"},
};

// Amounts come from outside: a negative one gives nothing, and no sum overflows.
Action CoinGrant(int amount) {
    // Nothing is paid when the action is built. The coins, the lookup of the reward transform and
    // the save all happen when it runs.
    return [amount] {
        CoinManager::Add(std::max(amount, 0), PopupReward::RewardTransform().Get());
        DataManager::Save();
    };
}

// Each listed buff gets the full amount, not a share: four buffs and an amount of 2 add 2 to each
// count, followed by a single save.
Action BuffGrant(std::vector<Buff> buffs, int amount) {
    return [buffs, amount] {
        UserUpdateData& held = *DataManager::UserUpdateData();
        for (const Buff& buff : buffs) {
            (held.*buff.setCount)(Counter::Added((held.*buff.count)(), std::max(amount, 0)));
        }
        DataManager::Save();
    };
}

// Two layers: the returned action only hands the real grant to GrantAfter with a delay of 0.5. The
// captured pointer keeps the character alive until then.
Action CharacterGrant(std::shared_ptr<CharacterData> character) {
    const Action grant = [character] {
        character->isUnlocked = true;
        DataManager::CharacterDatas()->SetCurrent(character);
        DataManager::Save();
    };
    return [grant] { PopupReward::GrantAfter(0.5f, grant); };
}

// The named character if the player lacks it, and otherwise the first one that they do.
std::shared_ptr<CharacterData> CharacterToGive(const std::string& id) {
    const auto catalog = DataManager::CharacterDatas();
    auto named = catalog->GetById(id);
    // The character in use counts as owned even if its unlocked flag is off.
    if (named && !named->isUnlocked && named->id != catalog->Current()->id) return named;
    const auto locked = std::ranges::find_if(catalog->list, [](const auto& item) { return !item->isUnlocked; });
    // Null when every character in the list is unlocked.
    return locked == catalog->list.end() ? nullptr : *locked;
}

bool IsWebAddress(const std::string& url) {
    const std::string lower = LowerCase(url);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

// A tapped push message, whose own title and body go before the defaults.
class TappedPush {
public:
    explicit TappedPush(PushMessage message) : message(std::move(message)) {}

    // False when it holds no key that the game knows.
    bool Handle(const Action& showHome) const {
        // The checks run in a fixed order and the first key found ends the search: a message with
        // both "coin" and "url" gives coins and ignores the link. An amount that cannot be parsed
        // counts as 0, yet the popup still appears.
        if (const std::string* value = Find("coin")) {
            AnalyticsManager::LogOpen("cloud_coin");
            Offer(kGiftToast, "Thanks for playing", "Let's play!", CoinGrant(ParseInt(*value).value_or(0)));
            return true;
        }
        if (const std::string* id = Find("character")) {
            AnalyticsManager::LogOpen("cloud_character");
            // With nothing left to unlock no popup is shown, but the message still counts as
            // handled, so the local notices are not checked.
            if (const auto character = CharacterToGive(*id)) {
                Offer("New character unlocked! Check it right now!", kBattleCry, "Let's play!",
                      CharacterGrant(character), character->main);
            }
            return true;
        }
        for (const BuffGift& gift : kBuffGifts) {
            const std::string* value = Find(gift.key);
            if (!value) continue;
            // The key becomes part of the event name, as in "cloud_buff_weapon".
            AnalyticsManager::LogOpen(fmt::format("cloud_{}", gift.key));
            Offer(kGiftToast, gift.title, gift.text, BuffGrant({gift.buff}, ParseInt(*value).value_or(0)));
            return true;
        }
        if (const std::string* value = Find("limitedOffer")) {
            Log::Info("CheckNotificationCloud: limitedOffer " + *value);
            Log::Error("The push message that opened the game asks for a limited offer, which the game does not make");
            Log::Error(kNotImplemented);
            return true;
        }
        if (const std::string* url = Find("url")) {
            // A refused address opens no popup, yet the message counts as handled and the caller
            // goes on to onDone.
            if (IsWebAddress(*url)) OfferLink(*url, showHome);
            AnalyticsManager::LogOpen("cloud_url");
            return true;
        }
        // A message without data is no error; it simply leaves the turn to the local notices.
        if (message.data.empty()) return false;
        std::vector<std::string> keys;
        for (const auto& entry : message.data) keys.push_back('"' + entry.first + '"');
        Log::Error(
            fmt::format("The push message that opened the game holds no gift that the game knows: its data has {}",
                        fmt::join(keys, ", ")));
        Log::Error(kNotImplemented);
        return false;
    }

private:
    // Points into the message, so the result must not outlive this object. A key with an empty
    // value is still found; only a missing key gives null.
    const std::string* Find(const char* key) const {
        const auto entry = message.data.find(key);
        return entry == message.data.end() ? nullptr : &entry->second;
    }

    // A message may lack its notification part, which then reads as empty. The text is copied
    // because value_or returns a temporary.
    std::string Own(std::string PushNotification::*part, const char* fallback) const {
        const std::string text = message.notification.value_or(PushNotification{}).*part;
        return text.empty() ? fallback : text;
    }

    void Offer(const char* toast, const char* title, const char* text, Action grant,
               PopupReward::Picture cover = {}) const {
        UIToast::ShowNotice(toast);
        PopupReward::Show(nullptr, std::move(grant), Own(&PushNotification::title, title),
                          Own(&PushNotification::body, text), std::move(cover));
    }

    void OfferLink(const std::string& url, const Action& showHome) const {
        // Holds copies of the address and the action, since the TappedPush is a temporary that is
        // gone before a button can be pressed.
        const Action open = [url, showHome] {
            UIManager::OpenUrl(url);
            showHome();
        };
        PopupMes::Show(Own(&PushNotification::title, GameUIManager::kUpdateTitle),
                       Own(&PushNotification::body, GameUIManager::kUpdateMessage), "Ok", open, "Cancel", showHome);
    }

    PushMessage message;
};

// Keeps the list's order, so on sorted notices it finds the earliest match; null if there is none.
template <class Test>
std::shared_ptr<NotiData> First(const Notices& notices, Test test) {
    const auto found = std::ranges::find_if(notices, [&](const auto& notice) { return test(*notice); });
    return found == notices.end() ? nullptr : *found;
}

// Offers one gift at most, and answers the name of the notice that it came with.
std::string OfferLocalGift(Notices notices) {
    if (notices.empty()) return "organic";
    DebugMode::Log(fmt::format("CheckNotificationLocal Total: {} NotiData", notices.size()));
    // A store may keep what it hands back, and hand it back again.
    std::erase_if(notices, [](const auto& notice) { return notice->WasPaid(); });
    const auto offer = [](const std::shared_ptr<NotiData>& notice, const Action& grant, bool autoSelect) {
        // Marks the notice before granting, so that the filter above drops it if it is handed back
        // later.
        const Action payOnce = [notice, grant] {
            notice->MarkPaid();
            grant();
        };
        PopupReward::Show(nullptr, payOnce, notice->title, notice->message, nullptr, nullptr, autoSelect);
        return ToText(notice->id);
    };
    const auto paysCoinsNow = [](NotiData& notice) {
        return notice.rewardType == RewardType::Coin && notice.IsCanClamp();
    };

    // Puts the earliest claim time first for the searches below; equal times keep their order.
    std::ranges::stable_sort(notices, {}, [](const auto& notice) { return notice->TimeClamp(); });
    // Kind goes before time: a coin reminder due at ten beats a Timer notice due at nine. Only
    // this kind passes true for autoSelect.
    if (const auto reminder = First(notices, [&](NotiData& n) { return n.id != NotifiId::Timer && paysCoinsNow(n); }))
        return offer(reminder, CoinGrant(reminder->rewardValue), true);
    if (const auto hourly = First(notices, [&](NotiData& n) { return n.id == NotifiId::Timer && paysCoinsNow(n); }))
        return offer(hourly, CoinGrant(hourly->rewardValue), false);

    // Its claim time is the evening it was scheduled for; one that could not be read has none.
    const auto evening = First(notices, [](NotiData& n) {
        const DateTime claim = n.TimeClamp();
        // The empty time needs its own test, because it lies before now and would otherwise pass
        // as due.
        return n.id == NotifiId::HappyTimeEvening && claim != DateTime{} && claim <= WallClock::Now();
    });
    if (!evening || !DataManager::UserData()) return "organic";
    const Action grant = [addBuffs = BuffGrant({kWeapon, kHealth, kDamage, kShield}, evening->rewardValue)] {
        if (const auto effect = PopupReward::ItemParticle()) effect->Play();
        addBuffs();
    };
    return offer(evening, grant, false);
}

}  // namespace

void GameUIManager::CheckNotificationCloud(const Action& onDone) {
    Log::Info("CheckNotificationCloud");
    // Starts true so that a failure inside the guard leads to onDone and not to a second search
    // for gifts.
    bool handled = true;
    Errors::Guard(Name(), [&] {
        // Without a message this is false and the local check takes over.
        handled = FirebaseHelper::firebaseMessage && TappedPush(*FirebaseHelper::firebaseMessage).Handle(ShowHome);
    });
    // Exactly one branch runs, and the local check calls onDone itself, so it is not called twice
    // from here.
    handled ? CallIfSet(onDone) : CheckNotificationLocal(onDone);
}

void GameUIManager::CheckNotificationLocal(const Action& onDone) {
    Log::Info("CheckNotificationLocal");
    const auto offer = [](Notices notices) { AnalyticsManager::LogOpen(OfferLocalGift(std::move(notices))); };
    Errors::Guard(Name(), [&] { NotifiHelper::CheckNotifiData(offer, true, true, true); });
    // Stands outside the guard so that it still runs after a failed check. It does not wait for
    // the gift popup to be answered.
    CallIfSet(onDone);
}

}  // namespace kb
