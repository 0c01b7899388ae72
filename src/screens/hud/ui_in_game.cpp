/*
 * Runs the match controls: pause, resume, restart, leaving for home, and four buffs. Buffs()
 * describes each buff as a row of widgets, counter accessors and an effect, so showing, filling
 * and pressing share the same code. A press spends a free use if one is left and otherwise goes to
 * a rewarded video. State changes decide which buttons are visible, and each refresh of the labels
 * draws a new weapon offer.
 */
#include "screens/hud/ui_in_game.h"

#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "fighters/character_control.h"
#include "match/game_core_manager.h"
#include "screens/widgets.h"
#include "services/ads_manager.h"
#include "ui/popup_mes.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using namespace widgets;

bool IsIn(GameState state) { return GameStateManager::CurrentState() == state; }

void AskToGoHome() {
    PopupMes::Show("BACK!?", "Do you really want back to main!?", "No", nullptr, "Ok",
                   [] { GameStateManager::Idle(); });
}

}  // namespace

// One buff as data. Copies are cheap to keep in callbacks, as they hold handles, pointers and a
// small function.
struct UIInGame::Buff {
    const char* advertItem;
    Handle<Button> button;
    Handle<Text> countLabel;
    Handle<SceneObject> freeMarker, advertMarker;
    int (UserUpdateData::*count)();
    void (UserUpdateData::*setCount)(int);
    // False when there was nothing to give.
    std::function<bool()> grant;
    // Healing is refused at full health, and its button stays after a free use.
    bool heals = false;
};

// Builds the table afresh on each call from the current handles, so callers must not keep
// references into a temporary result.
std::vector<UIInGame::Buff> UIInGame::Buffs() {
    const auto always = [](void (*effect)()) {
        return [effect] {
            effect();
            return true;
        };
    };
    // Gives the weapon now on offer, and reports false if there is none or it has no object to
    // equip.
    const auto arm = [this] {
        const auto given = weaponData();
        if (!given || !given->gameObject) return false;
        GameCoreManager::WeaponEquipe(given->gameObject);
        return true;
    };
    using Record = UserUpdateData;
    return {
        {"HealthUp", healthUpButton, healthUpFreeCount, healthUpFree, healthUpAds, &Record::buffHealthCount,
         &Record::SetBuffHealthCount, always(GameCoreManager::BuffHeal), true},
        {"DamageUp", damageUpButton, damageUpFreeCount, damageUpFree, damageUpAds, &Record::buffDamageCount,
         &Record::SetBuffDamageCount, always(GameCoreManager::BuffDamage)},
        {"WeaponEquipe", weaponButton, weaponFreeCount, weaponFree, weaponAds, &Record::buffWeaponCount,
         &Record::SetBuffWeaponCount, arm},
        {"ShieldUp", shieldButton, shieldFreeCount, shieldFree, shieldAds, &Record::buffShieldCount,
         &Record::SetBuffShieldCount, always(GameCoreManager::BuffShield)},
    };
}

UIAnimStatus UIInGame::Status() const { return anim->Status(); }
void UIInGame::Show() { anim->Show(); }
void UIInGame::Hide() { anim->Hide(); }

std::shared_ptr<WeaponData> UIInGame::weaponData() {
    const auto catalog = DataManager::WeaponDatas();
    // Draws once and keeps the result, so the picture on the button and the weapon given match
    // until `weapon` is cleared. An empty catalog leaves it null.
    if (!weapon && catalog && !catalog->list.empty()) weapon = GameRandom().Pick(catalog->list);
    return weapon;
}

void UIInGame::WhenCreated() {
    if (!anim) anim = object.Get<UIAnimation>();
    GameStateManager::OnStateChanged.Subscribe(this, &UIInGame::OnStateChanged);
}

void UIInGame::BeforeFirstFrame() {
    // The state is checked at the click, not when binding, so a button still visible in the wrong
    // state does nothing.
    const auto bind = [this](const Handle<Button>& button, GameState onlyIn, Action action) {
        OnClick(button, this, [onlyIn, action] {
            if (IsIn(onlyIn)) action();
        });
    };
    bind(pauseButton, GameState::Play, GameStateManager::Pause);
    bind(resumeButton, GameState::Pause, GameStateManager::Play);
    bind(restartButton, GameState::Play, GameStateManager::Restart);
    bind(backButton, GameState::Pause, AskToGoHome);
    // Captures `buff` by value, since the table is gone once the loop ends.
    for (const Buff& buff : Buffs()) OnClick(buff.button, this, [this, buff] { Press(buff); });
}

void UIInGame::OnStateChanged(GameState current, GameState last) {
    if (current == GameState::Init) {
        // After a reborn or a restart the play button is left as it was.
        if (last != GameState::RebornContinue && last != GameState::Restart) SetShown(playButton, true);
        ShowBuffButtons(false);
    } else if (current == GameState::Play) {
        SetShown(playButton, false);
        // Only a start from Ready brings the buffs back. Resuming from Pause must not, or buffs
        // already used up would return.
        if (last == GameState::Ready) ShowBuffButtons(true);
    } else if (current != GameState::Pause && current != GameState::GameOver) {
        // Other states leave the pause, resume and back buttons untouched.
        return;
    }
    SetShown(pauseButton, current == GameState::Play);
    SetShown(resumeButton, current == GameState::Pause);
    SetShown(backButton, current == GameState::Pause);
}

void UIInGame::ShowBuffButtons(bool shown) {
    for (const Buff& buff : Buffs()) SetShown(buff.button, shown);
    FillBuffData();
}

void UIInGame::FillBuffData() {
    const auto record = DataManager::UserUpdateData();
    if (!record) return;
    for (const Buff& buff : Buffs()) {
        const int count = std::invoke(buff.count, *record);
        // At zero the label keeps its old number, and the markers switch from free to video.
        if (count > 0) Write(buff.countLabel, ToText(count));
        SetShown(buff.freeMarker, count > 0);
        SetShown(buff.advertMarker, count <= 0);
    }
    // Clearing the offer makes weaponData() draw again, so each refresh may change the weapon on
    // the button.
    weapon = nullptr;
    if (weaponData() && weapon->main && weaponButton && weaponImage) weaponImage->sprite = weapon->main;
}

void UIInGame::Press(const Buff& buff) {
    const auto player = GameCoreManager::MainPlayer();
    if (!player) return;
    // Checked before the count, so a player at full health neither spends a use nor watches a
    // video.
    if (buff.heals && player->template_->HpPercent() >= 1) return UIToast::ShowError("You're full...!");
    const auto record = DataManager::UserUpdateData();
    if (!record || !IsIn(GameState::Play) || player->IsDead()) return;

    const int count = std::invoke(buff.count, *record);
    if (count <= 0) return BuyWithVideo(buff);
    buff.grant();  // Before the labels, whose refresh draws another weapon.
    std::invoke(buff.setCount, *record, count - 1);
    FillBuffData();
    // A free heal can be pressed again while uses remain; the other buffs go away after one.
    if (!buff.heals) SetShown(buff.button, false);
}

void UIInGame::BuyWithVideo(const Buff& buff) {
    // Stops a second request while the video is pending; the result callback turns the button on
    // again.
    buff.button->SetInteractable(false);
    // The result may come after this screen is gone, so the callback holds a handle it can test
    // and its own copy of `buff`.
    const auto onResult = [self = Handle(this), buff](AdEvent result) {
        if (!self) return;
        buff.button->SetInteractable(true);
        // The grant runs before the refresh, which would replace the offered weapon. A video
        // leaves the free count alone and hides the button, even for healing.
        if (result == AdEvent::Success && buff.grant()) {
            self->FillBuffData();
            SetShown(buff.button, false);
        } else if (result == AdEvent::NotInternet && !AdsManager::IsTellingOffline()) {
            UIToast::ShowNotice("Please check your internet connection...");
        } else if (result == AdEvent::NotAvailable) {
            UIToast::ShowNotice("Video rewarded not ready, please try again!");
        }
    };
    AdsManager::ShowVideoReward(onResult, "InGame", buff.advertItem);
}

}  // namespace kb
