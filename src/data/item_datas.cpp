/*
 * Answers queries over one catalog, tracks its current item, and carries unlock state to and from
 * the save. Many queries filter `list` with Where, then take the first match or a random one; the
 * results share the catalog's items, so a change made through them shows in the catalog. Loading
 * matches saves to authored items by id and merges them, and saving extracts only the items worth
 * keeping. SetCurrent moves the cached `current` and its isSelected flag together, then raises
 * OnChanged. The pricing and reset tools rewrite the items in place.
 */
#include "data/item_datas.h"

#include <algorithm>

#include "data/catalogs.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/type_name.h"

namespace kb {
namespace {

template <class Items, class Test>
Items Where(const Items& items, Test test) {
    // Copies the pointers and not the items, in list order. Every entry is dereferenced, so the
    // list must hold no null.
    Items passed;
    for (const auto& item : items) {
        if (test(*item)) passed.push_back(item);
    }
    return passed;
}

template <class Item>
Item First(const std::vector<Item>& items) {
    return items.empty() ? nullptr : items.front();
}

template <class Item>
Item Any(const std::vector<Item>& items) {
    return items.empty() ? nullptr : GameRandom().Pick(items);
}

int Floor(float value) { return static_cast<int>(std::floor(value)); }

int RisingPrice(int base, float scale, int most, int itemsBefore) {
    // The price grows by base times scale for each earlier item of the type. With base 100, scale
    // 1 and most 300, the items cost 100, 200, 300 and then 300 again, since 400 is capped. A
    // result under the base, as a negative scale gives, becomes the base.
    const int price = Floor(scale * static_cast<float>(base * itemsBefore) + static_cast<float>(base));
    return price < base ? base : std::min(price, most);
}

std::string PriceLine(const ItemSave& item) {
    return fmt::format("{} {} {} {}", item.index, ToText(item.unlockType), item.unlockPrice, item.id);
}

}  // namespace

template <class T>
auto ItemDatas<T>::Current() -> Item {
    // A cached item with an empty name counts as no selection, and the flags are searched again.
    if (!current || current->name.empty()) {
        current = First(Where(list, [](const T& item) { return item.isSelected && item.isUnlocked; }));
    }
    if (current && !current->name.empty()) return current;
    current = First(list);
    // The fallback marks the item itself, so that the flags agree with the cached choice. No event
    // is raised, and an empty list gives null.
    if (current) current->isUnlocked = current->isSelected = true;
    return current;
}

template <class T>
void ItemDatas<T>::SetCurrent(Item item) {
    if (item == current) return;
    // The old item must lose its flag before `current` is replaced, or two items would stay
    // selected. A null item just clears the selection, and listeners then receive null.
    if (current) current->isSelected = false;
    current = item;
    if (item) item->isSelected = true;
    SetChanged(item);
}

template <class T>
void ItemDatas<T>::SetChanged(Item data) {
    OnChanged.Raise(data, unlockedList());
}

template <class T>
auto ItemDatas<T>::GetRandom() const -> Item {
    return Any(list);
}

template <class T>
auto ItemDatas<T>::GetRandom(bool isUnlocked) const -> Item {
    const Items candidates = Where(list, [&](const T& item) {
        // A negative price keeps an item out of the draw; GetPriceLong shows -1 as coming soon.
        return item.isUnlocked == isUnlocked && !item.isSelected && item.unlockPrice >= 0;
    });
    if (candidates.size() < 2) return nullptr;
    const Item drawn = Any(candidates);
    return First(Where(candidates, [&](const T& item) { return item.id == drawn->id; }));
}

template <class T>
std::string ItemDatas<T>::favoriteId() const {
    if (list.empty()) return {};
    // Ties go to the earliest item, as max_element returns the first of equal maxima. It needs the
    // check above, because on an empty list it would return the end.
    return (*std::ranges::max_element(list, {}, [](const Item& item) { return item->count; }))->id;
}

template <class T>
auto ItemDatas<T>::unlockedList() const -> Items {
    return Where(list, [](const T& item) { return item.isUnlocked && item.unlockPrice >= 0; });
}

template <class T>
auto ItemDatas<T>::GetUnlockedRandom() -> Items {
    // The result holds one item at most: a random unlocked one, or the current one when useRandom
    // is off.
    const Item item = useRandom ? Any(unlockedList()) : Current();
    return item ? Items{item} : Items{};
}

template <class T>
auto ItemDatas<T>::GetNotUnlockedRandom(UnlockType unlockType) const -> Item {
    return Any(GetNotUnlockedList(unlockType));
}

template <class T>
auto ItemDatas<T>::GetNotUnlockedList(UnlockType unlockType) const -> Items {
    return Where(list, [&](const T& item) {
        return !item.isUnlocked && (unlockType == UnlockType::All || item.unlockType == unlockType);
    });
}

template <class T>
auto ItemDatas<T>::newUnlockedList() const -> Items {
    return Where(list, [](const T& item) { return item.isUnlocked && item.count == 0; });
}

template <class T>
auto ItemDatas<T>::GetNewUnlock(UnlockType unlockType, int value, bool random) const -> Item {
    if (!random) return First(GetNewUnlockList(unlockType, value));
    return Any(Where(list, [&](const T& item) { return item.isUnlocked && item.unlockType == unlockType; }));
}

template <class T>
auto ItemDatas<T>::GetCanUnlock(UnlockType unlockType, int value, bool random) -> Item {
    try {
        const Items candidates = Where(list, [&](const T& item) {
            // The item given last time is skipped by id, whether or not it still qualifies.
            if (item.unlockType != unlockType || (lastCheck && lastCheck->id == item.id)) return false;
            // The value limits locked items only. An unlocked item passes at any price while its
            // count is 0.
            return item.isUnlocked ? item.count == 0 : item.unlockPrice <= value;
        });
        // Returning here leaves lastCheck as it was, so a lone candidate is given once and then
        // withheld until another item has been given.
        if (candidates.empty()) return nullptr;
        return lastCheck = random ? Any(candidates) : First(candidates);
    } catch (const std::exception& failure) {
        Log::Error(fmt::format("GetCanUnlockRandom: {}", failure.what()));
        return nullptr;
    }
}

template <class T>
auto ItemDatas<T>::GetNewUnlockList(UnlockType unlockType, int value) const -> Items {
    return Where(list, [&](const T& item) {
        return !item.isUnlocked && item.unlockType == unlockType && item.unlockPrice <= value;
    });
}

template <class T>
auto ItemDatas<T>::NextUnlock(int index) const -> Item {
    return First(Where(list, [&](const T& item) { return item.isUnlocked && item.index > index; }));
}

template <class T>
auto ItemDatas<T>::GetById(std::string_view id) const -> Item {
    const Items matches = Where(list, [wanted = LowerCase(id)](const T& item) { return LowerCase(item.id) == wanted; });
    // With no match the whole list stands in for the matches, so null comes back only from an
    // empty catalog.
    return First(matches.empty() ? list : matches);
}

template <class T>
auto ItemDatas<T>::FindExactly(std::string_view id) const -> Item {
    // Unlike GetById this respects case and gives null for an unknown id. Loading relies on that:
    // a fallback to the first item would give it the state of an item that is no longer in the
    // catalog.
    return First(Where(list, [&](const T& item) { return item.id == id; }));
}

template <class T>
auto ItemDatas<T>::WorthSaving() const -> Items {
    return Where(list, [](const T& item) { return item.isUnlocked || item.unlockPay > 0; });
}

template <class T>
std::vector<std::shared_ptr<ItemSave>> ItemDatas<T>::itemSaveList() const {
    std::vector<std::shared_ptr<ItemSave>> saves;
    for (const Item& item : WorthSaving()) {
        ItemSave& save = *saves.emplace_back(std::make_shared<ItemSave>());
        // MergeState leaves the id alone, so it is set here; ConvertToData later finds the item by
        // it.
        save.id = item->id;
        MergeState(*item, save);
    }
    return saves;
}

template <class T>
void ItemDatas<T>::ConvertToData(const std::vector<std::shared_ptr<ItemSave>>& saveData) {
    for (const auto& saved : saveData) {
        // Null entries and ids that the catalog lacks are skipped.
        if (const Item item = saved ? FindExactly(saved->id) : nullptr) MergeState(*saved, *item);
    }
}

template <class T>
void ItemDatas<T>::MergeState(const ItemSave& from, ItemSave& into) {
    // Counters are overwritten while flags are only ever turned on. An item authored as unlocked
    // thus stays so when its save says false. When saving, the target is new and its flags are
    // false, so the same merge is a plain copy.
    into.count = from.count;
    into.unlockPay = from.unlockPay;
    into.isUnlocked |= from.isUnlocked;
    into.isSelected |= from.isSelected;
}

template <class T>
void ItemDatas<T>::ReportIfDuplicated(const T& item) const {
    // The item is in the list and matches itself, so a unique id gives one match and a duplicate
    // at least two.
    if (Where(list, [&](const T& other) { return other.id == item.id; }).size() < 2) return;
    Log::Error(fmt::format("{} {} is Duplicated", item.index, item.id));
}

template <class T>
void ItemDatas<T>::UpdateIndex() {
    int position = 0;
    for (const Item& item : list) {
        item->index = position++;
        ReportIfDuplicated(*item);
    }
}

template <class T>
void ItemDatas<T>::OderByIndex() {
    // The sort is stable, so items with equal indices keep their present order.
    std::ranges::stable_sort(list, {}, [](const Item& item) { return item->index; });
    for (const Item& item : list) ReportIfDuplicated(*item);
}

template <class T>
void ItemDatas<T>::UnlockAll() {
    if (list.empty()) return;
    // This must be settled before the loop, which changes the flags it depends on.
    const bool anyLocked = !GetNotUnlockedList(UnlockType::All).empty();
    for (const Item& item : list) item->isUnlocked = anyLocked;
    // The first item stays unlocked even when the others are locked, so the player keeps one to
    // use.
    list.front()->isUnlocked = true;
}

template <class T>
void ItemDatas<T>::UpdateIdByName() {
    for (const Item& item : list) {
        // For example, "Dragon's Eye" becomes "Dragons_Eye".
        item->id = Replace(Replace(item->name, "'", ""), " ", "_");
        ReportIfDuplicated(*item);
    }
    Log::Info("Update Id By Name");
}

template <class T>
void ItemDatas<T>::UpdateCost() {
    Log::Info("UPDATE COST " + TypeName(typeid(T)));
    int position = 0, coinItems = 0, advertItems = 0, starPositions = 0;
    for (const Item& item : list) {
        item->isUnlocked = item->unlockType == UnlockType::None;
        switch (item->unlockType) {
            case UnlockType::None:
                item->unlockPrice = 0;
                break;
            case UnlockType::Coin:
                // Only coin items advance this counter, so items of other types in between do not
                // raise the price.
                item->unlockPrice = RisingPrice(unlockCoinBase, unlockCoinScale, unlockCoinMax, coinItems++);
                break;
            case UnlockType::Ads:
                item->unlockPrice = RisingPrice(unlockAdsBase, unlockAdsScale, unlockAdsMax, advertItems++);
                break;
            default:
                // Covers Star and every type not named above. The sum includes this item's own
                // position in the whole list. If all items are of this kind, with scale 0.5 and
                // base 1, the sums 0, 1, 3, 6 give prices 0, 1, 3, 6: the last is floor(3.0) + 3.
                starPositions += position;
                item->unlockPrice =
                    (Floor(unlockStarScale * static_cast<float>(starPositions)) + position) * unlockStarBase;
        }
        Log::Info(PriceLine(*item));
        ++position;
    }
}

template <class T>
void ItemDatas<T>::UpdateCostKestrune() {
    int position = 0;
    for (const Item& item : list) {
        const bool isFree = position++ < 3;
        item->unlockType = isFree ? UnlockType::Star : UnlockType::Ads;
        item->unlockPrice = isFree ? 0 : 1;
        Log::Info(fmt::format("{} {}", PriceLine(*item), item->count));
    }
}

template <class T>
void ItemDatas<T>::ResetData() {
    // Where returns a separate vector, so erasing from `list` does not disturb this loop.
    for (const Item& local : Where(list, [](const T& item) { return item.unlockType == UnlockType::Local; })) {
        std::erase(list, FindExactly(local->id));
    }
    for (const Item& item : list) {
        item->count = item->countHit = item->unlockPay = 0;
        item->isSelected = item->isUnlocked = item->isSuggestion = false;
    }
    // Drops the cached choice, so the next Current() searches again; with all flags cleared it
    // selects and unlocks the first item.
    current = nullptr;
}

template <class T>
void ItemDatas<T>::ListMembers(Members& members) {
    members.Add("unlockCoinBase", unlockCoinBase);
    members.Add("unlockCoinScale", unlockCoinScale);
    members.Add("unlockCoinMax", unlockCoinMax);
    members.Add("unlockAdsBase", unlockAdsBase);
    members.Add("unlockAdsScale", unlockAdsScale);
    members.Add("unlockAdsMax", unlockAdsMax);
    members.Add("unlockStarBase", unlockStarBase);
    members.Add("unlockStarScale", unlockStarScale);
    members.Add("useRandom", useRandom);
    members.Add("list", list);
}

// The member bodies are in this source file, so other files can link only against the kinds
// instantiated here. A new kind of catalog needs its own line.
template class ItemDatas<StageData>;
template class ItemDatas<CharacterData>;
template class ItemDatas<WeaponData>;
template class ItemDatas<ThemeData>;
template class ItemDatas<BallData>;

}  // namespace kb
