/*
 * Builds the identity records of a match's fighters from a nickname list and a set of flag
 * sprites, and looks up the player's country over the network. The names are loaded on first use
 * and kept in a static list, from which GetFakeUserData draws; each draw replaces the one held in
 * tempUserFakes. The country lookup is a coroutine apart from this: it asks one service for the
 * address and a second for the place, then writes the answer into the user data.
 */
#include "match/rivals/fake_user_data_manager.h"

#include <nlohmann/json.hpp>
#include <set>

#include "data/data_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/http.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "engine/render/texture.h"
#include "foundation/debug_mode.h"
#include "match/rivals/fake_user_data.h"

namespace kb {
namespace {

using Json = nlohmann::json;

constexpr int kFewestNames = 19;
constexpr int kMostAttempts = 1000;
constexpr float kLookupTimeOut = 3;

const ResetWithScene reset(FakeUserDataManager::nameDatas, FakeUserDataManager::tempUserFakes);

// A member that is missing or of the wrong type gives an empty string or 0, where get alone would
// throw on the mismatch. On a value that is not an object, such as the result of a failed parse,
// find returns end, so that case comes out empty too.
template <class T>
T Member(const Json& record, const char* name) {
    const auto member = record.find(name);
    if (member == record.end() || !(std::same_as<T, double> ? member->is_number() : member->is_string())) return {};
    return member->get<T>();
}

NameDatas ReadPackagedNames() {
    NameDatas names;
    // With exceptions turned off, a missing or malformed file parses to a discarded value, which
    // contains no items, and the list stays empty.
    const Json root = Json::parse(Resources::ReadText("nickname.json").value_or(""), nullptr, false);
    if (!root.contains("items")) return names;
    for (const Json& item : root["items"]) {
        FakeData entry{Member<std::string>(item, "name"), Member<std::string>(item, "countryCode")};
        if (!entry.name.empty()) names.items.push_back(std::move(entry));
    }
    return names;
}

FakeData GeneratedName(int i) {
    // The offset grows with i: for i = 1 it is 2 * 1002 = 2004, so a roll of 10000 gives Player
    // 12004. The empty country code makes RecordOf pick any flag.
    return {"Player " + ToText(GameRandom().Range(10000, 99999) + (i + 1) * (i + 1001)), ""};
}

std::shared_ptr<Sprite> AnyOf(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    return sprites.empty() ? nullptr : VisualRandom().Pick(sprites);
}

std::shared_ptr<FakeUserData> RecordOf(const FakeData& entry) {
    auto record = std::make_shared<FakeUserData>();
    record->name = entry.name;
    record->SetCountryCode(entry.countryCode);
    record->avatar = entry.countryCode.empty() ? AnyOf(FakeUserDataManager::Flags())
                                               : FakeUserDataManager::GetFlagCountry(entry.countryCode);
    return record;
}

GeoData ReadGeoData(const std::string& body) {
    const Json reply = Json::parse(body, nullptr, false);
    const auto text = [&](const char* name) { return Member<std::string>(reply, name); };
    return {text("status"),
            text("country"),
            text("countryCode"),
            text("region"),
            text("regionName"),
            text("city"),
            text("zip"),
            Member<double>(reply, "lat"),
            Member<double>(reply, "lon"),
            text("timezone"),
            text("isp"),
            text("org"),
            text("query")};
}

void AdoptCountry(UserData& user, const std::string& body) {
    if (body.empty()) return DebugMode::Log("GeoData: NULL or EMPTY");
    const GeoData geo = ReadGeoData(body);
    // Success is judged by the country and not by the status member; a reply that could not be
    // parsed ends here as well.
    if (geo.country.empty()) return DebugMode::LogError("Unsuccessful GeoData request: " + body);
    DebugMode::Log(fmt::format(R"(User's Country: "{}"; CountryCode: "{}")", geo.country, geo.countryCode));
    user.SetCountry(LowerCase(geo.country));
    // GetFlagCountry compares codes exactly, so the case stored here matters.
    user.SetCountryCode(LowerCase(geo.countryCode));
}

std::string BodyText(const HttpRequest& request) { return {request.Body().begin(), request.Body().end()}; }

}  // namespace

const std::vector<FakeData>& FakeUserDataManager::NameDatas() {
    // A list that has been loaded is never empty, because the top-up below brings it to at least
    // kFewestNames. Five packaged names, for example, are followed by 14 generated ones, for i
    // from 5 to 18.
    if (!nameDatas.empty()) return nameDatas;
    nameDatas = ReadPackagedNames().items;
    for (int i = static_cast<int>(nameDatas.size()); i < kFewestNames; ++i) nameDatas.push_back(GeneratedName(i));
    return nameDatas;
}

std::shared_ptr<FakeUserData> FakeUserDataManager::PlayerData() {
    auto record = std::make_shared<FakeUserData>();
    record->isUser = true;
    if (const auto user = DataManager::UserData()) {
        record->name = user->name;
        record->SetCountryCode(user->countryCode());
    }
    record->avatar = GetFlagCountry(record->countryCode());
    return record;
}

const std::vector<std::shared_ptr<Sprite>>& FakeUserDataManager::Flags() {
    // Gives the returned reference something lasting to refer to when there is no manager.
    static const std::vector<std::shared_ptr<Sprite>> none;
    return instance ? instance->flags : none;
}

// A code without a flag of its own gets a random default. The result is null when there is no
// manager or it has no defaults, so an avatar may be null.
std::shared_ptr<Sprite> FakeUserDataManager::GetFlagCountry(const std::string& code) {
    for (const auto& flag : Flags()) {
        if (flag->name == code) return flag;
    }
    return instance ? AnyOf(instance->flagDefaults) : nullptr;
}

std::vector<std::shared_ptr<FakeUserData>> FakeUserDataManager::GetFakeUserData(int take) {
    const auto& names = NameDatas();
    const std::string playerName = PlayerData()->name;
    auto& records = tempUserFakes = {};
    std::set<int> used;
    bool hasNamesake = false;
    // A skipped draw still costs an attempt, so the loop ends even if it keeps meeting the
    // player's name. The loop after it fills any gap with generated names; callers index the
    // result by spawn point and need all `take` records.
    for (int attempt = 0; attempt < kMostAttempts && std::ssize(records) < take; ++attempt) {
        const int position = GameRandom().Range(0, static_cast<int>(std::ssize(names) - std::ssize(used)));
        const FakeData& entry = names[static_cast<std::size_t>(position)];
        if (entry.name == playerName && std::exchange(hasNamesake, true)) continue;
        used.insert(position);
        records.push_back(RecordOf(entry));
    }
    while (std::ssize(records) < take) records.push_back(RecordOf(GeneratedName(static_cast<int>(records.size()))));
    // The caller gets a copy of the list, but the records in it are shared with tempUserFakes.
    return records;
}

// The user is taken by value, so the coroutine's own pointer keeps the data alive across the
// waits.
Routine FakeUserDataManager::DOGetIpToGeoLocation(std::shared_ptr<UserData> userData) {
    if (!userData->countryCode().empty() || !userData->country().empty()) co_return;
    const std::string echoUrl = Settings::GetString("ipEchoUrl");
    const std::string geoUrl = Settings::GetString("geoUrl");
    if (echoUrl.empty() || geoUrl.empty()) co_return;

    HttpRequest echo(echoUrl, kLookupTimeOut);
    while (!echo.IsDone()) co_await NextFrame();
    if (echo.GetResult() != HttpRequest::Result::Success)
        co_return DebugMode::LogError("ipToGeoLocation: Error: " + echo.Error());
    const std::string address(Trim(BodyText(echo)));
    if (address.empty()) co_return;
    // The answer becomes part of a URL and of the save.
    if (!IsIpAddress(address)) co_return DebugMode::LogError("ipToGeoLocation: Error: not an IP address");
    // Stored before the second request, so the address stays even if the country lookup fails.
    userData->SetIpAddress(address);

    const std::string url = geoUrl + "/json/" + address;
    Log::Info(url);
    HttpRequest lookup(url, kLookupTimeOut);
    while (!lookup.IsDone()) co_await NextFrame();
    if (lookup.GetResult() != HttpRequest::Result::Success) co_return DebugMode::LogError(": Error: " + lookup.Error());
    AdoptCountry(*userData, BodyText(lookup));
}

}  // namespace kb
