/*
 * Drives one item's cell in a shop: shows its price and state, highlights it, and unlocks it for
 * coins, videos or stars. FillData redraws everything from the shared ItemData record, and
 * ShowButton picks the button that a highlighted cell offers. UnlockByCoins and OnVideoEnded
 * change the record, save it and refill the cell. What differs between shops, such as making the
 * item current or closing the shop, is left to the virtual methods.
 */
#include "screens/shops/shop_cell.h"

#include <fmt/core.h>

#include "audio/sound_manager.h"
#include "audio/spectrum_extend.h"
#include "data/counter.h"
#include "data/data_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/tween/tween.h"
#include "foundation/transform_extend.h"
#include "match/game_state_manager.h"
#include "match/progress/coin_manager.h"
#include "screens/widgets.h"
#include "services/ads_manager.h"
#include "services/analytics_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

using namespace widgets;

constexpr float kSelectedScale = 1.25f;

// Stars are compared as a total and are not spent here: with a price of 30, the item counts as
// paid at 30 stars or more. An unlock type other than Star, Coin or Ads gives false, whatever was
// paid.
bool IsPaidFor(const ItemData& item) {
    if (item.unlockType == UnlockType::Star) return DataManager::UserData()->totalStar() >= item.unlockPrice;
    const bool hasPrice = item.unlockType == UnlockType::Coin || item.unlockType == UnlockType::Ads;
    return hasPrice && item.unlockPay > item.unlockPrice;
}

}  // namespace

void ShopCell::BeforeFirstFrame() {
    // The coin and video buttons respond only if their price label is set as well; the star button
    // needs no label.
    if (buttonUnlockCoin && buttonUnlockCoinPrice) buttonUnlockCoin->onClick.Subscribe(this, &ShopCell::UnlockByCoins);
    if (buttonUnlockAds && buttonUnlockAdsPrice) buttonUnlockAds->onClick.Subscribe(this, &ShopCell::UnlockByVideo);
    if (buttonUnlockStar) buttonUnlockStar->onClick.Subscribe(this, &ShopCell::UnlockByStars);
    if (buttonPlay) buttonPlay->onClick.Subscribe(this, &ShopCell::Play);
}

void ShopCell::WhenEnabled() { SpectrumExtend::OnRhythmHandle.Subscribe(this, &ShopCell::OnBeat); }
void ShopCell::WhenDisabled() { SpectrumExtend::OnRhythmHandle.Unsubscribe(this); }

// A failure takes the cell off the rhythm event before it is passed on, so it does not repeat on
// every later beat.
void ShopCell::OnBeat() {
    try {
        if (selected) AnimatorExtend::SetTrigger(anim, AnimatorBase::Highlighted);
    } catch (...) {
        SpectrumExtend::OnRhythmHandle.Unsubscribe(this);
        throw;
    }
}

void ShopCell::SetIsSelected(bool value) {
    // The old value tells a new highlight from a refill of a cell that is already highlighted, so
    // a refill does not report the video offer again.
    const bool changed = std::exchange(selected, value) != value;
    if (changed && selected && data->unlockType == UnlockType::Ads && !IsUnlocked()) {
        AdsManager::SetStatus(AdType::VideoReward, AdEvent::Offer, Name(), data->id);
    }
    if (canvas) {
        canvas->overrideSorting = selected;
        canvas->sortingOrder = selected ? 1 : 0;
    }
    Tweens::Kill(&transform, true);
    Tweens::Scale(transform, selected ? kSelectedScale : restingScale, 0.125f);
    AnimatorExtend::SetTrigger(anim, selected ? AnimatorBase::Highlighted : AnimatorBase::Normal);
    OnHighlighted.Raise(selected);
}

void ShopCell::SetIsUnlocked(bool value) {
    data->isUnlocked = value;
    imageMain->color = ItemExtend::GetMainImageColor(*data, colorType);
}

void ShopCell::FillData(bool showButtons) {
    if (!data) return;
    Write(index, std::to_string(data->index + 1));
    ShowPrice();
    // Must come before the pictures, the lock and the buttons, which depend on the unlocked flag.
    // This is also how star items open: no button does it.
    if (IsPaidFor(*data)) SetIsUnlocked(true);
    ShowPictures();
    if (lockObject) lockObject->SetActive(!IsUnlocked());
    ShowButton(showButtons);
    // Comes after ShowButton, which may have put the badge out, so this line has the last word.
    if (noticeObj) noticeObj->SetActive(ItemExtend::IsCanUnlock(*data) && data->count == 0);
    OnFilled.Raise();
}

void ShopCell::ShowPrice() {
    const int price = data->unlockPrice;
    if (data->unlockType == UnlockType::Coin) Write(buttonUnlockCoinPrice, std::to_string(price));
    // Shows what is still owed: a price of 5 with 2 paid reads "3".
    if (data->unlockType == UnlockType::Ads) Write(buttonUnlockAdsPrice, std::to_string(price - data->unlockPay));
    if (data->unlockType == UnlockType::Star) {
        Write(buttonUnlockStarPrice, fmt::format("{}/{}", DataManager::UserData()->totalStar(), price));
    }
}

// Offers at most one button: the one that fits the unlock type while the item is locked, or the
// play button once it is open. Without the highlight all four are hidden.
void ShopCell::ShowButton(bool value) {
    SetIsSelected(value);
    if (value && noticeObj) noticeObj->SetActive(false);
    const bool forSale = value && !IsUnlocked();
    if (forSale) ShowPrice();
    SetShown(buttonUnlockCoin, forSale && data->unlockType == UnlockType::Coin);
    SetShown(buttonUnlockAds, forSale && data->unlockType == UnlockType::Ads);
    SetShown(buttonUnlockStar, forSale && data->unlockType == UnlockType::Star);
    SetShown(buttonPlay, value && IsUnlocked());
}

void ShopCell::Sugeesstion(bool value) {
    // A count above zero keeps FillData from lighting the badge by itself.
    if (value) Counter::Add(data->count, 1);
    if (noticeObj) noticeObj->SetActive(value);
}

// Does not save; both callers do that afterwards.
void ShopCell::Unlock() {
    SetIsUnlocked(true);
    MakeCurrent();
    SoundManager::Play("sfx_unlock");
}

void ShopCell::UnlockByCoins() {
    if (IsUnlocked()) return;
    if (CoinManager::totalCoin() < data->unlockPrice) {
        Report(ItemAction::NotEnought);
        return RefuseForCoins();
    }
    // Payment and unlock both precede the save, so that neither is stored without the other.
    // Exactly the price is enough: 100 coins buy an item for 100.
    CoinManager::Add(-data->unlockPrice);
    Unlock();
    DataManager::Save(true);
    Report(ItemAction::Purchase);
    FillData(true);
}

void ShopCell::UnlockByVideo() {
    if (IsUnlocked() || !RequireConnection()) return;
    // The cell may be gone by the time the video ends, so the callback holds a handle and checks
    // it instead of using a bare `this`.
    const auto onResult = [self = Handle(this)](AdEvent result) {
        if (self) self->OnVideoEnded(result);
    };
    AdsManager::ShowVideoReward(onResult, Name(), data->id);
}

void ShopCell::OnVideoEnded(AdEvent result) {
    if (result != AdEvent::Success) return AdsManager::ShowNoticeOnFail(result);
    Counter::Add(data->unlockPay, 1);
    if (data->unlockPay >= data->unlockPrice) {
        Unlock();
        UIToast::ShowNotice("Congratulation! Let's play!!!");
    }
    // The player may have moved to another cell meanwhile, so the refill keeps the present
    // highlight rather than forcing it on. The save below also runs for a part payment: with a
    // price of 3, the first two videos are kept and the third unlocks.
    FillData(selected);
    DataManager::Save(true);
}

void ShopCell::UnlockByStars() {
    if (IsUnlocked()) return;
    UIToast::ShowNotice("Collect more stars to unlock!");
    Report(ItemAction::NotEnought);
}

void ShopCell::Play() {
    // Before the shop closes, which would undo the preview of an item that was only suggested.
    if (IsUnlocked()) MakeCurrent();
    // The game loads from the callback, once the shop reports that it has closed. A locked item is
    // not made current but still leads to the game.
    CloseShop([this] {
        Report(ItemAction::Select);
        GameStateManager::LoadGame();
    });
}

}  // namespace kb
