/*
 * Compares an item's price with the player's totals and turns the outcome into the text and
 * colours of a shop cell. Coins and diamonds come from the user data and stars from the stage
 * catalog; each total reads as 0 while its source is absent. The colour functions build on
 * IsCanUnlock, so affordability is decided in one place.
 */
#include "data/item_extend.h"

#include <fmt/core.h>

#include "data/data_manager.h"

namespace kb::ItemExtend {

int totalCoin() { return DataManager::UserData() ? DataManager::UserData()->totalCoin() : 0; }

int totalDiamond() { return DataManager::UserData() ? DataManager::UserData()->totalDiamond() : 0; }

int totalStar() { return DataManager::StageDatas() ? DataManager::StageDatas()->TotalStars() : 0; }

bool IsCanUnlock(const ItemData& item) {
    switch (item.unlockType) {
        case UnlockType::Coin:
            return totalCoin() >= item.unlockPrice;
        case UnlockType::Star:
            return totalStar() >= item.unlockPrice;
        case UnlockType::Ads:
            // Adverts need no balance, so such an item can always be worked towards, even with
            // nothing watched yet.
            return true;
        default:
            return false;
    }
}

ItemData Covert(const ItemData& item) {
    // The copy has an empty id and description and is never a suggestion. The constructor takes no
    // unlockPay, so it is set afterwards; the remaining members keep their defaults.
    ItemData copy(item.index, "", item.name, "", item.isSelected, item.isUnlocked, false, item.unlockPrice,
                  item.unlockType);
    copy.unlockPay = item.unlockPay;
    return copy;
}

std::string GetPriceLong(const ItemData& item) {
    if (item.isUnlocked) return "Unlocked";
    if (item.unlockPrice == -1) return "Coming soon...";
    switch (item.unlockType) {
        case UnlockType::Coin:
            return fmt::format("{}  coins", item.unlockPrice);
        case UnlockType::Ads:
            // Shows what is left to watch: a price of 5 with 2 paid asks for 3.
            return fmt::format("Watch {} video(s) to unlock", item.unlockPrice - item.unlockPay);
        case UnlockType::Star:
            return fmt::format("Collect {} star(s) to unlock", item.unlockPrice);
        case UnlockType::Local:
            return "Add local";
        default:
            return {};
    }
}

std::string GetPrireShort(const ItemData& item) {
    if (item.unlockType != UnlockType::Ads) return std::to_string(item.unlockPrice);
    // Empty once the adverts watched reach the price, so neither zero nor a negative number is
    // shown.
    return item.unlockPrice > item.unlockPay ? fmt::format("{}►", item.unlockPrice - item.unlockPay) : "";
}

Color GetPriceColor(const ItemData& item, const ItemUnlockTypeColor& colors) {
    switch (item.unlockType) {
        case UnlockType::Coin:
            return IsCanUnlock(item) ? colors.coinColor : colors.notEnoughtColor;
        case UnlockType::Star:
            return IsCanUnlock(item) ? colors.starColor : colors.notEnoughtColor;
        case UnlockType::Ads:
            return colors.videoColor;
        default:
            return colors.lockColor;
    }
}

Color GetMainImageColor(const ItemData& item, const ItemUnlockTypeColor& colors) {
    return item.isUnlocked ? colors.unLockColor : colors.lockColor;
}

Color GetColorByCanUnlock(const ItemData& item, const ItemUnlockTypeColor& colors) {
    const bool isBought = item.unlockType == UnlockType::Coin || item.unlockType == UnlockType::Star;
    // An owned coin or star item keeps the unlocked colour even when the player's present total is
    // below its price.
    return IsCanUnlock(item) || (isBought && item.isUnlocked) ? colors.unLockColor : colors.lockColor;
}

}  // namespace kb::ItemExtend
