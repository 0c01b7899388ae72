#pragma once

#include <string>

#include "foundation/records/record.h"

namespace kb {

// All is no item's type: in a query it matches every type.
enum class UnlockType { None, Coin, Ads, Star, Notice = 99, Local = 999, All = 9999 };

const EnumInfo& Describe(UnlockType);
std::string ToText(UnlockType type);

// The saved state of something that the player can unlock.
struct ItemSave {
    static constexpr StoredName kStoredName{"Vokari.Data.ItemSave", kStudioLibrary};

    std::string name;
    std::string id;
    std::string idThumb;
    int index = 0;
    std::string description;
    UnlockType unlockType = UnlockType::Star;
    UnlockType unlockBy = UnlockType::None;  // How it was in fact unlocked.
    int unlockPrice = 1;
    bool isUnlocked = false;
    bool isSelected = false;
    int count = 0;  // Uses; an unlocked item with none counts as new.
    int countHit = 0;
    int unlockPay = 0;  // Adverts already watched towards the price.

    void ListMembers(Members& members);
};

// An item of a catalog.
struct ItemData : ItemSave {
    static constexpr StoredName kStoredName{"Vokari.Data.ItemData", kStudioLibrary};

    ItemData() = default;
    ItemData(int index, std::string id, std::string name, std::string description, bool isSelected, bool isUnlocked,
             bool isSuggestion, int unlockPrice, UnlockType unlockType);

    bool isSuggestion = false;

    void ListMembers(Members& members);
};

}  // namespace kb
