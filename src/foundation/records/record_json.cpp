/*
 * Fills values from JSON and writes them back, guided by the same member lists as the record
 * files. Read parses the whole text first, then ReadValue and ReadRecord call each other down the
 * target's type, extending a field path such as "places[2].country" for error messages. Values are
 * stored as they are read, so a failure halfway leaves the target partly filled. ToJson makes the
 * opposite walk and uses the ordered kind to keep members in their listed order.
 */
#include "foundation/records/record_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/platform/resources.h"
#include "engine/tween/curve.h"

namespace kb::RecordJson {
namespace {

// The plain kind looks members up in logarithmic time, which matters for a text from outside.
using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;
using Kind = ValueType::Kind;

void Require(bool condition, const std::string& field, std::string_view problem) {
    if (!condition) throw std::runtime_error(fmt::format("{}: {}", field.empty() ? "the top level" : field, problem));
}

template <class T>
T WholeNumber(const Json& json, const std::string& field) {
    // A number written with a fraction or exponent, such as 5.0, is refused even if its value is
    // whole.
    Require(json.is_number_integer(), field, "expected a whole number");
    // The parser keeps non-negative numbers as unsigned, so the check must read them that way:
    // 3000000000 is then seen as too large for an int instead of being cut down to one.
    const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                : std::in_range<T>(json.get<std::int64_t>());
    Require(fits, field, "the number is out of range");
    return json.get<T>();
}

template <class T>
T Number(const Json& json, const std::string& field) {
    Require(json.is_number(), field, "expected a number");
    // Checked as a double before narrowing, so 1e39 is refused for a float.
    Require(std::abs(json.get<double>()) <= std::numeric_limits<T>::max(), field, "the number is out of range");
    return json.get<T>();
}

// Takes a name, matched exactly, or a number. The number need not be among the named values, and
// ToJson writes numbers, so unnamed ones survive a round trip.
int EnumNumber(const Json& json, const EnumInfo& info, const std::string& field) {
    if (json.is_number()) return WholeNumber<int>(json, field);
    std::vector<std::string_view> names;
    for (const EnumInfo::Value& value : info.values) {
        if (json.is_string() && json.get_ref<const std::string&>() == value.name) return value.number;
        names.push_back(value.name);
    }
    throw std::runtime_error(fmt::format("{}: expected one of {}", field, fmt::join(names, ", ")));
}

Curve ReadCurve(const Json& json, const std::string& field) {
    constexpr const char* kForm = "expected [time, value] pairs in order of time";
    Require(json.is_array(), field, kForm);
    std::vector<Curve::Key> keys;
    for (const Json& pair : json) {
        Require(pair.is_array() && pair.size() == 2, field, kForm);
        const Curve::Key key{Number<float>(pair[0], field), Number<float>(pair[1], field)};
        // Times must rise strictly, compared as floats: [[0, 1], [0, 2]] is refused. An empty list
        // passes and gives a curve without keys.
        Require(keys.empty() || keys.back().time < key.time, field, kForm);
        keys.push_back(key);
    }
    return Curve(std::move(keys), Curve::Shape::Smooth);
}

void ReadValue(const Json& json, ValueRef into, const std::string& field, UnknownMembers unknown);

void ReadRecord(const Json& json, ValueRef into, const std::string& field, UnknownMembers unknown) {
    Require(json.is_object(), field, "expected an object");
    Members members;
    // An empty shared record lists nothing, so it is created first and listed again to get
    // addresses inside the new object. A record that exists is not reset, and members the JSON
    // leaves out keep their values.
    if (!into.type->listMembers(into.address, members)) {
        into.type->renew(into.address, true);
        into.type->listMembers(into.address, members);
    }
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        const std::string inner = field.empty() ? entry.key() : field + "." + entry.key();
        const Members::Member* member = members.Find(entry.key());
        Require(member || unknown == UnknownMembers::Skip, inner, "no such field");
        if (member) ReadValue(entry.value(), member->value, inner, unknown);
    }
}

void ReadValue(const Json& json, ValueRef into, const std::string& field, UnknownMembers unknown) {
    // Services send null for what they do not know; in an authored file it is a mistake.
    if (json.is_null() && !field.empty() && unknown == UnknownMembers::Skip) return;
    switch (into.type->kind) {
        case Kind::Bool:
            Require(json.is_boolean(), field, "expected true or false");
            into.As<bool>() = json.get<bool>();
            break;
        case Kind::Int:
            into.As<int>() = WholeNumber<int>(json, field);
            break;
        case Kind::Long:
            into.As<std::int64_t>() = WholeNumber<std::int64_t>(json, field);
            break;
        case Kind::Float:
            into.As<float>() = Number<float>(json, field);
            break;
        case Kind::Double:
            into.As<double>() = Number<double>(json, field);
            break;
        case Kind::Text:
            Require(json.is_string(), field, "expected a text");
            into.As<std::string>() = json.get<std::string>();
            break;
        case Kind::Curve:
            into.As<Curve>() = ReadCurve(json, field);
            break;
        case Kind::Enum:
            into.SetEnumNumber(EnumNumber(json, *into.type->enumeration, field));
            break;
        case Kind::Record:
            ReadRecord(json, into, field, unknown);
            break;
        case Kind::List:
            Require(json.is_array(), field, "expected a list");
            // Replaces the old elements with defaults, so nothing from them shows through. It must
            // come before Element, whose addresses point into the new storage.
            into.type->resize(into.address, json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                ReadValue(json[i], into.Element(i), fmt::format("{}[{}]", field, i), unknown);
            }
            break;
    }
}

// The double with a float's shortest digits, so that 0.1 is not written as 0.10000000149011612.
OrderedJson Shortest(float value) {
    // JSON has no infinity or NaN, so these become null.
    return std::isfinite(value) ? OrderedJson::parse(fmt::format("{}", value)) : OrderedJson();
}

OrderedJson ToJson(ValueRef value) {
    // Starts as an array so that an empty list or curve is written as [] and not as null.
    OrderedJson json = OrderedJson::array();
    switch (value.type->kind) {
        case Kind::Bool:
            return value.As<bool>();
        case Kind::Int:
            return value.As<int>();
        case Kind::Long:
            return value.As<std::int64_t>();
        case Kind::Float:
            return Shortest(value.As<float>());
        case Kind::Double:
            return value.As<double>();
        case Kind::Text:
            return value.As<std::string>();
        case Kind::Enum:
            return value.EnumNumber();
        case Kind::Curve:
            for (const Curve::Key& key : value.As<Curve>().Keys()) {
                json.push_back(OrderedJson::array({Shortest(key.time), Shortest(key.value)}));
            }
            break;
        case Kind::List:
            for (std::size_t i = 0; i < value.type->size(value.address); ++i) json.push_back(ToJson(value.Element(i)));
            break;
        case Kind::Record: {
            Members members;
            // Only an empty shared record answers false here.
            if (!value.type->listMembers(value.address, members)) return nullptr;
            json = OrderedJson::object();
            for (const Members::Member& member : members.all) json[std::string(member.name)] = ToJson(member.value);
        }
    }
    return json;
}

}  // namespace

void Read(std::string_view text, ValueRef into, UnknownMembers unknown) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& failure) {
        // The library's exceptions do not derive from std::runtime_error, so without this
        // ReadAsset would not catch them to add the resource name.
        throw std::runtime_error(failure.what());
    }
    ReadValue(json, into, "", unknown);
}

void ReadAsset(std::string_view resource, ValueRef into) {
    try {
        const auto text = Resources::ReadText(resource);
        // Thrown inside the try so that this message gets the resource name in front too.
        if (!text) throw std::runtime_error("the file is missing");
        Read(*text, into, UnknownMembers::Refuse);
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("{}: {}", resource, failure.what()));
    }
}

// Indents by four spaces and leaves non-ASCII text unescaped. Bytes that are not valid UTF-8 are
// replaced, where the default handler would throw.
std::string Write(ValueRef value) { return ToJson(value).dump(4, ' ', false, OrderedJson::error_handler_t::replace); }

}  // namespace kb::RecordJson
