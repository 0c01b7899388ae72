#include "data/save_ranges.h"

#include <fmt/core.h>

#include <limits>
#include <span>
#include <stdexcept>

#include "data/catalogs.h"
#include "data/counter.h"
#include "data/user_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace kb::SaveRanges {
namespace {

// Stand for the most of the member's own type (Counter::Most) and for its negation.
constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinusMost = std::numeric_limits<std::int64_t>::min();

// A member by its stored name, and the least and most that it may hold. A value outside them takes the nearest one
// inside, unless `outsideTakesLeast`, which also leaves out the most itself.
struct Range {
    std::string_view member;
    std::int64_t least = 0;
    std::int64_t most = kMost;
    bool outsideTakesLeast = false;
};

// The balances and their totals start at 0 and grow from there, as do the counters of play, purchases and adverts.
// The two values that no Part reads start at 0 too; the coin multiplier is read as 1 when it is not below 2.
constexpr Range kProfile[] = {{"latencyUser"},
                              {"_scaleCoin", 1, 2, true},
                              {"coin"},
                              {"totalCoinEarn"},
                              {"totalCoinSpend"},
                              {"diamond"},
                              {"totalDiamondEarn"},
                              {"totalDiamondSpend"},
                              {"star"},
                              {"totalStarEarn"},
                              {"totalStarSpend"},
                              {"_totalPurchased"},
                              {"limitedPassTimeCountDown"},
                              {"_totalAdBanner"},
                              {"UserAnalysic+_session"},
                              {"UserAnalysic+_totalPlay"},
                              {"UserAnalysic+_totalTimePlay"},
                              {"UserAnalysic+_totalAdInterstitial"},
                              {"UserAnalysic+_totalAdRewarded"}};

// Level 0 is a level: it costs nothing to leave. The streak, the rank points and the weighted win count go below 0 by
// design, as far as they go above it.
constexpr Range kProgress[] = {{"level"},
                               {"winStreak", kMinusMost},
                               {"rankPointsEarn", kMinusMost},
                               {"playCount"},
                               {"winCount", kMinusMost},
                               {"_buffHealthCount"},
                               {"_buffDamageCount"},
                               {"_buffWeaponCount"},
                               {"_buffShieldCount"}};

// Two use counters, and the part of the price already paid.
constexpr Range kItem[] = {{"count"}, {"countHit"}, {"unlockPay"}};

// Progress and accuracy are percentages.
constexpr Range kStage[] = {{"totalPlay"},        {"star"},      {"process", 0, 100}, {"score"},
                            {"accurate", 0, 100}, {"combo"},     {"totalTimePlay"},   {"totalRestart"},
                            {"totalReborn"},      {"totalPass"}, {"totalFail"},       {"totalComplete"}};

template <class Number>
Number Bound(std::int64_t bound) {
    if (bound == kMost) return Counter::Most<Number>();
    if (bound == kMinusMost) return -Counter::Most<Number>();
    return static_cast<Number>(bound);
}

// The nearest value within the range. Not-a-number and the infinities are nearest to nothing, and take the least.
template <class Number>
Number Held(Number value, const Range& range) {
    const Number least = Bound<Number>(range.least), most = Bound<Number>(range.most);
    if (range.outsideTakesLeast) return value >= least && value < most ? value : least;
    return Counter::Held(value, least, most);
}

template <class Number>
void HoldNumber(Number& value, const Range& range, std::string_view where) {
    const Number held = Held(value, range);
    // Not-a-number equals nothing, itself included.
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
            case ValueType::Kind::Double:
                HoldNumber(value.As<double>(), range, where);
                break;
            default:
                throw std::logic_error(fmt::format("{} is not a number", range.member));
        }
    }
}

template <class Catalog>
void HoldItems(Catalog& catalog, std::string_view kind) {
    for (const auto& item : catalog.list) {
        if (item) HoldRecord(*item, kItem, fmt::format("{} {}", kind, item->id));
    }
}

}  // namespace

void Hold(UserData& user) {
    HoldRecord(user, kProfile, "profile");
    HoldRecord(*user.updateData(), kProgress, "progress");
}

void Hold(StageDatas& stages) {
    for (const auto& stage : stages.list) {
        if (!stage) continue;
        const std::string where = "stage " + stage->id;
        HoldRecord(*stage, kItem, where);
        HoldRecord(*stage, kStage, where);
    }
}

void Hold(CharacterDatas& characters) { HoldItems(characters, "character"); }
void Hold(WeaponDatas& weapons) { HoldItems(weapons, "weapon"); }
void Hold(ThemeDatas& themes) { HoldItems(themes, "theme"); }

}  // namespace kb::SaveRanges
