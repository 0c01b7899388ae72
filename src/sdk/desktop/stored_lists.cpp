/*
 * Converts stored notifications and leaderboards to JSON text and back, and ranks scores. The
 * library finds the from_json and to_json overloads through the namespace of the record types, so
 * they have to stay in it. A missing key, a wrong type or a number out of range throws while
 * reading, and Read turns that into an empty optional; one bad record therefore rejects the whole
 * text.
 */
#include "sdk/desktop/stored_lists.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace kb::StoredLists {
namespace {

using Json = nlohmann::json;

// The library's own conversion is a plain cast, which is undefined for a number that does not fit.
template <std::signed_integral Whole>
Whole WholeAt(const Json& object, const char* key) {
    const Json& number = object.at(key);
    // Unsigned is asked first because is_number_integer is true for both kinds, and a huge
    // unsigned value read as signed would wrap. For an int, 3000000000 is refused here, and so is
    // 2.0, which is no integer to the library.
    const bool fits = number.is_number_unsigned()
                          ? std::in_range<Whole>(number.get<std::uint64_t>())
                          : number.is_number_integer() && std::in_range<Whole>(number.get<std::int64_t>());
    if (!fits) throw std::out_of_range(key);
    return number.get<Whole>();
}

template <class List>
std::optional<List> Read(const std::string& text) {
    try {
        return Json::parse(text).get<List>();
    } catch (const std::exception&) {
        // No value at all, which callers can tell from the empty list that "[]" gives.
        return {};
    }
}

// Invalid UTF-8 in a string is written as the replacement character; by default dump would throw.
std::string Dump(const Json& list) { return list.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace

void from_json(const Json& json, Notification& record) {
    // Filled by position, so the order here must follow the fields of Notification.
    record = {WholeAt<int>(json, "id"),
              json.at("name"),
              json.at("title"),
              json.at("message"),
              json.at("data"),
              json.at("dueAt"),
              WholeAt<int>(json, "importance"),
              json.at("dismissed")};
}

void to_json(Json& json, const Notification& record) {
    json = {{"id", record.id},
            {"name", record.name},
            {"title", record.title},
            {"message", record.message},
            {"data", record.data},
            {"dueAt", record.dueAt},
            {"importance", record.importance},
            {"dismissed", record.dismissed}};
}

void from_json(const Json& json, Score& entry) {
    entry = {json.at("name"), WholeAt<std::int64_t>(json, "score"), json.at("date")};
}

void to_json(Json& json, const Score& entry) {
    json = {{"name", entry.name}, {"score", entry.score}, {"date", entry.date}};
}

void Rank(std::vector<Score>& scores, std::size_t kept) {
    // Stable, so of two equal scores the earlier row stays ahead, and wins if both have the same
    // name.
    std::ranges::stable_sort(scores, std::greater{}, &Score::score);
    std::vector<Score> best;
    // Each row is looked for among the kept ones alone, and the rest are not looked at.
    for (Score& score : scores) {
        // With `kept` at 2, the rows A 50, B 70, A 90 are sorted to A 90, B 70, A 50; the first
        // two are taken and the loop stops. With 3, A 50 is dropped for its name. A `kept` of 0
        // empties the list.
        if (best.size() == kept) break;
        if (std::ranges::count(best, score.name, &Score::name) == 0) best.push_back(std::move(score));
    }
    scores = std::move(best);
}

std::optional<std::vector<Notification>> ReadNotifications(const std::string& text) {
    return Read<std::vector<Notification>>(text);
}

std::optional<Boards> ReadBoards(const std::string& text) { return Read<Boards>(text); }
std::string Write(const std::vector<Notification>& notifications) { return Dump(notifications); }
std::string Write(const Boards& boards) { return Dump(boards); }

}  // namespace kb::StoredLists
