#include "data/save_ranges.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <stdexcept>

#include "data/catalogs.h"
#include "data/game_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace kb::SaveRanges {
namespace {

constexpr std::int64_t kNoLimit = std::numeric_limits<std::int64_t>::max();

// A member by its stored name, and the least and most that it may hold.
struct Range {
    std::string_view member;
    std::int64_t least = 0;
    std::int64_t most = kNoLimit;
};

// The balances and their totals start at 0 and grow from there, as do the counters of play, purchases and adverts.
constexpr Range kProfile[] = {{"coin"},
                              {"totalCoinEarn"},
                              {"totalCoinSpend"},
                              {"diamond"},
                              {"totalDiamondEarn"},
                              {"totalDiamondSpend"},
                              {"star"},
                              {"totalStarEarn"},
                              {"totalStarSpend"},
                              {"_totalPurchased"},
                              {"_totalAdBanner"},
                              {"UserAnalysic+_session"},
                              {"UserAnalysic+_totalPlay"},
                              {"UserAnalysic+_totalTimePlay"},
                              {"UserAnalysic+_totalAdInterstitial"},
                              {"UserAnalysic+_totalAdRewarded"}};

// The streak, the rank points and the weighted win count go below 0 by design.
constexpr Range kProgress[] = {{"level", 1},         {"playCount"},        {"_buffHealthCount"},
                               {"_buffDamageCount"}, {"_buffWeaponCount"}, {"_buffShieldCount"}};

// Two use counters, and the part of the price already paid.
constexpr Range kItem[] = {{"count"}, {"countHit"}, {"unlockPay"}};

// Progress and accuracy are percentages.
constexpr Range kStage[] = {{"totalPlay"},        {"star"},      {"process", 0, 100}, {"score"},
                            {"accurate", 0, 100}, {"combo"},     {"totalTimePlay"},   {"totalRestart"},
                            {"totalReborn"},      {"totalPass"}, {"totalFail"},       {"totalComplete"}};

// The nearest value within the range that the type can hold. Not-a-number is nearest to nothing, and takes the least.
template <class Number>
Number Held(Number value, const Range& range) {
    const auto least = static_cast<Number>(range.least);
    if constexpr (std::is_floating_point_v<Number>) {
        if (std::isnan(value)) return least;
        const Number most =
            range.most == kNoLimit ? std::numeric_limits<Number>::max() : static_cast<Number>(range.most);
        return std::clamp(value, least, most);
    } else {
        return static_cast<Number>(std::clamp<std::int64_t>(
            value, least, std::min<std::int64_t>(range.most, std::numeric_limits<Number>::max())));
    }
}

template <class Number>
void HoldNumber(Number& value, const Range& range, std::string_view where) {
    const Number held = Held(value, range);
    if (held == value) return;
    Log::Warning(fmt::format("The save's {} {} {} is out of range: it is now {}", where, range.member, ToText(value),
                             ToText(held)));
    value = held;
}

template <class Record>
void HoldRecord(Record& record, std::span<const Range> ranges, std::string_view where) {
    Members members;
    record.ListMembers(members);
    for (const Range& range : ranges) {
        const ValueRef value = members.Find(range.member)->value;
        switch (value.type->kind) {
            case ValueType::Kind::Int:
                HoldNumber(value.As<int>(), range, where);
                break;
            case ValueType::Kind::Long:
                HoldNumber(value.As<std::int64_t>(), range, where);
                break;
            case ValueType::Kind::Float:
                HoldNumber(value.As<float>(), range, where);
                break;
            default:
                throw std::logic_error(fmt::format("{} is not a number", range.member));
        }
    }
}

void HoldItems(std::vector<std::shared_ptr<ItemSave>>& items, std::string_view kind) {
    for (const auto& item : items) {
        if (item) HoldRecord(*item, kItem, fmt::format("{} {}", kind, item->id));
    }
}

void HoldStages(std::vector<std::shared_ptr<StageData>>& saved, const StageDatas& catalog) {
    // A stage that the catalog lacks joins it at its index, which is a place in the list.
    const Range place{"index", 0, std::ssize(catalog.list)};
    for (const auto& stage : saved) {
        if (!stage) continue;
        const std::string where = "stage " + stage->id;
        HoldRecord(*stage, kItem, where);
        HoldRecord(*stage, kStage, where);
        if (std::ranges::find(catalog.list, stage->id, &StageData::id) == catalog.list.end()) {
            HoldRecord(*stage, std::span(&place, 1), where);
        }
    }
}

}  // namespace

void Hold(GameData& saved, const StageDatas& stages) {
    if (saved.user) {
        HoldRecord(*saved.user, kProfile, "profile");
        HoldRecord(*saved.user->updateData(), kProgress, "progress");
    }
    HoldStages(saved.stages, stages);
    HoldItems(saved.characters, "character");
    HoldItems(saved.weapons, "weapon");
    HoldItems(saved.themes, "theme");
}

}  // namespace kb::SaveRanges
