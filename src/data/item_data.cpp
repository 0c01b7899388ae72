/*
 * Names the unlock types for storage and display, and lists the stored members of a catalog item
 * and of its saved state. ItemData adds one member of its own to those of ItemSave.
 */
#include "data/item_data.h"

namespace kb {

const EnumInfo& Describe(UnlockType) {
    static const EnumInfo info{
        {"UnlockType", kStudioLibrary},
        {{0, "None"}, {1, "Coin"}, {2, "Ads"}, {3, "Star"}, {99, "Notice"}, {999, "Local"}, {9999, "All"}}};
    return info;
}

std::string ToText(UnlockType type) { return Describe(type).NameOf(static_cast<int>(type)); }

void ItemSave::ListMembers(Members& members) {
    members.Add("name", name);
    members.Add("id", id);
    members.Add("idThumb", idThumb);
    members.Add("index", index);
    members.Add("description", description);
    members.Add("unlockType", unlockType);
    members.Add("unlockBy", unlockBy);
    members.Add("unlockPrice", unlockPrice);
    members.Add("isUnlocked", isUnlocked);
    members.Add("isSelected", isSelected);
    members.Add("count", count);
    members.Add("countHit", countHit);
    members.Add("unlockPay", unlockPay);
}

ItemData::ItemData(int index, std::string id, std::string name, std::string description, bool isSelected,
                   bool isUnlocked, bool isSuggestion, int unlockPrice, UnlockType unlockType)
    : isSuggestion(isSuggestion) {
    // These members belong to ItemSave, which has no constructor for them, and an initializer list
    // can name only a class's own members, so they are assigned here.
    this->index = index;
    this->id = std::move(id);
    this->name = std::move(name);
    this->description = std::move(description);
    this->isSelected = isSelected;
    this->isUnlocked = isUnlocked;
    this->unlockPrice = unlockPrice;
    this->unlockType = unlockType;
}

void ItemData::ListMembers(Members& members) {
    members.Add("isSuggestion", isSuggestion);
    // This function hides the base's, so the base's members are listed only through this explicit
    // call.
    ItemSave::ListMembers(members);
}

}  // namespace kb
