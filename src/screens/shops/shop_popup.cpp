/*
 * Runs what the character and theme shops share. InitData makes a cell for each listed item,
 * FillData refreshes them, and Focus moves the preview from one cell to another through
 * `currentUI`. A preview only announces the item with SetChanged; KeepOrUndoPreview later makes it
 * the catalog's current item or announces the old one again. `focusedByPlayer` carries that
 * decision from Focus to the closing.
 */
#include "screens/shops/shop_popup.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "screens/game_ui_manager.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_theme.h"
#include "ui/ui_manager.h"
#include "ui/ui_toast.h"

namespace kb {
namespace {

constexpr int kMinutesBetweenSuggestions = 5;

// Empty handles in the screen list are skipped.
bool IsAnyScreenEntering() {
    return std::ranges::any_of(UIManager::listScreen(), [](const Handle<UIAnimation>& screen) {
        return screen && screen->Status() == UIAnimStatus::IsAnimationShow;
    });
}

}  // namespace

template <class T, class Data>
std::shared_ptr<UserData> ShopPopup<T, Data>::user() {
    return DataManager::UserData();
}

template <class T, class Data>
void ShopPopup<T, Data>::WhenEnabled() {
    // Prices, badges and buttons are redrawn on every change of coins, whatever caused it.
    UserData::OnCoinChanged.Subscribe(this, [this](int, int) { FillData(); });
}

template <class T, class Data>
void ShopPopup<T, Data>::WhenDisabled() {
    UserData::OnCoinChanged.Unsubscribe(this);
}

template <class T, class Data>
void ShopPopup<T, Data>::Open(Item suggestion, Action onOpened, Action onCompleted, Action onHide) {
    if (IsAnyScreenEntering() || this->Status() == UIAnimStatus::IsShow) return;
    // Drops the focus left from before, so the next FillData starts again from the catalog's
    // current item.
    Focus(nullptr, false);
    const auto start = [onOpened] {
        if (const auto home = GameUIManager::MainScreen()) home->Hide();
        CallIfSet(onOpened);
    };
    // The suggestion waits for the end of the entrance, because Sugessstion moves the focus only
    // while the status is IsShow.
    const auto complete = [this, suggestion, onCompleted] {
        CallIfSet(onCompleted);
        Sugessstion(suggestion);
    };
    this->AnimShow(start, complete, onHide);
}

template <class T, class Data>
void ShopPopup<T, Data>::KeepOrUndoPreview() {
    if (!currentUI) return;
    const auto catalog = datas();
    // Both conditions are needed: a locked item that the player looked at is undone, and so is an
    // open one that the shop focused by itself.
    if (focusedByPlayer && currentUI->IsUnlocked()) {
        catalog->SetCurrent(std::static_pointer_cast<Data>(currentUI->data));
    } else if (const Item current = catalog->Current()) {
        catalog->SetChanged(current);
    }
    // Coins that arrive while the shop fades must not bring the preview back.
    Focus(nullptr, false);
}

template <class T, class Data>
void ShopPopup<T, Data>::InitData() {
    // Cells that already exist are kept; ResetData has to clear them before the list can be built
    // anew.
    if (!datas() || !this->items.empty()) return;
    for (const Item& item : datas()->list) {
        if (IsListed(*item)) AddCell(item);
    }
}

// One item that fails is logged and its child removed, and the remaining items still get their
// cells. The cell enters `objList` as the last step, so a half-built one is not found there.
template <class T, class Data>
void ShopPopup<T, Data>::AddCell(const Item& item) {
    const int position = this->itemsLength();
    try {
        const Handle<ShopCell> cell = this->template Add<ShopCell>();
        cell->data = item;
        cell->object.name = item->id;
        cell->OnSelected.Subscribe(this, &ShopPopup::OnSelected);
        objList.push_back(cell);
    } catch (const std::exception& failure) {
        this->RemoveChild(position);
        Log::Error(this->Name() + " InitData: " + failure.what());
    }
}

template <class T, class Data>
void ShopPopup<T, Data>::FillData() {
    if (objList.empty()) return;
    // A focus that exists survives the refill. Otherwise the catalog's current item takes it, or
    // the first cell if that item is not listed.
    if (!currentUI) currentUI = CellOf(datas()->Current());
    if (!currentUI) currentUI = objList.front();
    for (const Handle<ShopCell>& cell : objList) {
        // A cell whose stage is not reached is left unfilled.
        if (!ClosedUntilStage(*cell->data)) cell->FillData(cell == currentUI);
    }
    UpdatePreview();
}

template <class T, class Data>
void ShopPopup<T, Data>::ResetData() {
    objList.clear();
    currentUI = nullptr;
    this->RemoveAllChildren();
}

template <class T, class Data>
Handle<ShopCell> ShopPopup<T, Data>::CellOf(const Item& item) const {
    // Compares ids, not pointers, so another record of the same item finds its cell too. An empty
    // `item` matches nothing.
    const auto found =
        std::ranges::find_if(objList, [&](const auto& cell) { return item && cell->data->id == item->id; });
    return found == objList.end() ? nullptr : *found;
}

template <class T, class Data>
void ShopPopup<T, Data>::Focus(Handle<ShopCell> cell, bool byPlayer) {
    // The old cell must lose its highlight and badge before `currentUI` moves on, since nothing
    // else here remembers it. An empty `cell` just clears the focus.
    if (currentUI) {
        currentUI->ShowButton(false);
        currentUI->Sugeesstion(false);
    }
    currentUI = cell;
    focusedByPlayer = byPlayer;
    UpdatePreview();
}

template <class T, class Data>
void ShopPopup<T, Data>::OnSelected(Handle<ShopCell> obj) {
    // An error tells of what was tried on the last cell, and would stay over the next one's preview.
    if (obj != currentUI && UIToast::toastType == ToastType::Error) UIToast::Hide();
    Focus(obj, true);
}

template <class T, class Data>
void ShopPopup<T, Data>::UpdatePreview() {
    if (!currentUI || !currentUI->data) return;
    // An item that is still closed gets the notice alone: it is neither previewed nor given
    // buttons.
    if (const int stage = ClosedUntilStage(*currentUI->data)) {
        return UIToast::ShowNotice("Unlock at STAGE " + std::to_string(stage));
    }
    datas()->SetChanged(std::static_pointer_cast<Data>(currentUI->data));
    currentUI->ShowButton(true);
}

template <class T, class Data>
auto ShopPopup<T, Data>::PickSuggestion() const -> Item {
    const auto catalog = datas();
    if (!catalog) return nullptr;
    // Added in 64 bits and then capped, since the sum may not fit an int: 2147483600 coins and 100
    // for a video give 2147483700, cut to 2147483647.
    const auto budget = std::min<std::int64_t>(std::int64_t{user()->totalCoin()} + CoinsForVideo(), INT32_MAX);
    // First choice is an item within reach if the coins of one video are counted in. After that
    // comes a random locked one, coin items before star and video items, and with nothing locked
    // the current item.
    if (Item affordable = catalog->GetCanUnlock(UnlockType::Coin, static_cast<int>(budget), true)) return affordable;
    for (const UnlockType type : {UnlockType::Coin, UnlockType::Star, UnlockType::Ads}) {
        if (Item locked = catalog->GetNotUnlockedRandom(type)) return locked;
    }
    return catalog->Current();
}

template <class T, class Data>
void ShopPopup<T, Data>::Sugessstion(Item data) {
    if (WallClock::Now() < lastTimeNotice.AddMinutes(kMinutesBetweenSuggestions)) return OnSuggestionTooSoon();
    // The time is taken even if no cell gets the focus below. After a suggestion at 10:00, one at
    // 10:04 is refused and one at 10:05 goes through.
    lastTimeNotice = WallClock::Now();
    if (!data) data = PickSuggestion();
    if (this->notice) this->notice->SetActive(data != nullptr);
    // With the shop not shown, the badge is all that changes.
    if (this->Status() != UIAnimStatus::IsShow) return;
    const Handle<ShopCell> cell = CellOf(data);
    // A found cell implies that `data` is set, which the dereference relies on. Passing false
    // marks the focus as the shop's own.
    if (cell && !ClosedUntilStage(*data)) Focus(cell, false);
}

// The template bodies live in this source file, so a further shop needs its own line here, or it
// will not link.
template class ShopPopup<PopupCharacter, CharacterData>;
template class ShopPopup<PopupTheme, ThemeData>;

}  // namespace kb
