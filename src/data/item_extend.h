#pragma once

#include "data/item_data.h"
#include "engine/core/math.h"

namespace kb {

// The colours of a shop cell.
struct ItemUnlockTypeColor {
    Color coinColor = kClear;
    Color iapColor = kClear;
    Color starColor = kClear;
    Color videoColor = kClear;
    Color notEnoughtColor{0, 0, 0, 0.95f};
    Color lockColor{0, 0, 0, 0.95f};
    Color unLockColor = kWhite;
};

// What an item costs, and whether the player can pay.
namespace ItemExtend {

int totalCoin();
int totalDiamond();
int totalStar();
bool IsCanUnlock(const ItemData& item);
ItemData Covert(const ItemData& item);
std::string GetPriceLong(const ItemData& item);
std::string GetPrireShort(const ItemData& item);
Color GetPriceColor(const ItemData& item, const ItemUnlockTypeColor& colors);
Color GetMainImageColor(const ItemData& item, const ItemUnlockTypeColor& colors);
Color GetColorByCanUnlock(const ItemData& item, const ItemUnlockTypeColor& colors);

}  // namespace ItemExtend
}  // namespace kb
