#pragma once

#include "data/catalogs.h"
#include "engine/core/date_time.h"
#include "screens/shops/shop_cell.h"
#include "ui/popup_base.h"

namespace kb {

class UserData;

// What both shops do: list a catalog, preview the focused item, and keep or undo the preview on closing.
// T is the shop's own class, and Data the catalog's item.
template <class T, class Data>
class ShopPopup : public PopupBase<T> {
public:
    using Item = std::shared_ptr<Data>;

    Handle<Button> coinGetWatchAVideoButton;
    // Also where the coins fly from.
    Handle<Text> coinGetWatchAVideoStatus;
    Handle<ShopCell> currentUI;
    std::vector<Handle<ShopCell>> objList;
    DateTime lastTimeNotice = DateTime::From(1999, 1, 1);

    static std::shared_ptr<UserData> user();

    void CheckHasNewUnlock() { Sugessstion(nullptr); }
    // Lights the badge and, in the open shop, focuses `data` or something worth unlocking. Once in five minutes.
    void Sugessstion(Item data);
    void OnSelected(Handle<ShopCell> obj);
    void UpdatePreview();

    void InitData() override;
    void FillData() override;
    void ResetData() override;

    void WhenEnabled() override;
    void WhenDisabled() override;

protected:
    // `onOpened` runs, and the home screen leaves, only if the shop does come in.
    void Open(Item suggestion, Action onOpened, Action onCompleted, Action onHide);
    void KeepOrUndoPreview();

    virtual std::shared_ptr<ItemDatas<Data>> datas() const = 0;
    virtual int CoinsForVideo() const = 0;
    virtual bool IsListed(const Data& /*item*/) const { return true; }
    // The stage that the player has yet to reach before the item can be looked at; 0 once it can.
    virtual int ClosedUntilStage(const ItemData& /*item*/) const { return 0; }
    virtual void OnSuggestionTooSoon() {}

private:
    void AddCell(const Item& item);
    Handle<ShopCell> CellOf(const Item& item) const;
    Item PickSuggestion() const;
    void Focus(Handle<ShopCell> cell, bool byPlayer);

    // A focus that the shop moved by itself is no choice, and is undone on closing.
    bool focusedByPlayer = false;
};

}  // namespace kb
