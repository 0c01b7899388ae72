#pragma once

#include "data/item_data.h"
#include "engine/core/event.h"

namespace kb {

// A catalog: the items of one kind in display order, one of which is current. A query without an answer gives none.
template <class T>
class ItemDatas {
public:
    using Item = std::shared_ptr<T>;
    using Items = std::vector<Item>;

    // The item, and the unlocked items. One event serves all catalogs of a kind.
    static inline Event<Item, Items> OnChanged;

    virtual ~ItemDatas() = default;

    int unlockCoinBase = 100;
    float unlockCoinScale = 1;
    int unlockCoinMax = 300;
    int unlockAdsBase = 3;
    float unlockAdsScale = 1;
    int unlockAdsMax = 5;
    int unlockStarBase = 1;
    float unlockStarScale = 0.5f;
    bool useRandom = false;
    Items list;

    // The first selected and unlocked item; failing that the first item, which becomes both.
    Item Current();
    void SetCurrent(Item item);
    // Raises OnChanged without changing the current item.
    void SetChanged(Item data);

    Item GetRandom() const;
    // Among the unselected items; none when there are fewer than two to choose from.
    Item GetRandom(bool isUnlocked) const;
    std::string favoriteId() const;
    Items unlockedList() const;
    Items GetUnlockedRandom();
    Item GetNotUnlockedRandom(UnlockType unlockType) const;
    Items GetNotUnlockedList(UnlockType unlockType) const;
    // Unlocked and never used.
    Items newUnlockedList() const;
    bool hasNewUnlock() const { return !newUnlockedList().empty(); }
    Item GetNewUnlock(UnlockType unlockType, int value, bool random) const;
    // An item that is new, or locked and costs `value` at most; never the same one twice in a row.
    Item GetCanUnlock(UnlockType unlockType, int value, bool random);
    Items GetNewUnlockList(UnlockType unlockType, int value) const;
    Item NextUnlock(int index) const;
    // Ignores case. An unknown id gives the first item.
    Item GetById(std::string_view id) const;

    std::vector<std::shared_ptr<ItemSave>> itemSaveList() const;
    // Merges saved state; a saved false never clears an authored flag.
    void ConvertToData(const std::vector<std::shared_ptr<ItemSave>>& saveData);

    void UpdateIndex();
    void OderByIndex();
    // Unlocks everything; when everything is unlocked already, locks all but the first.
    void UnlockAll();

    // Authors' tools.
    void UpdateIdByName();
    void UpdateCost();
    void UpdateCostKestrune();
    virtual void ResetData();

    void ListMembers(Members& members);

protected:
    static void MergeState(const ItemSave& from, ItemSave& into);
    Items WorthSaving() const;
    Item FindExactly(std::string_view id) const;

private:
    void ReportIfDuplicated(const T& item) const;

    Item current;
    Item lastCheck;
};

}  // namespace kb
