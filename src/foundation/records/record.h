#pragma once

// A record lists its members once, and the record files and JSON both read and write it through that list:
//     struct Place {
//         std::string country;
//         void ListMembers(Members& members) { members.Add("country", country); }
//     };
// One that goes into a record file also has a `static constexpr StoredName kStoredName`.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kb {

class Curve;
class Members;

inline constexpr std::string_view kGameLibrary = "Knockabout, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kStudioLibrary = "Vokari, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// What a record file calls a type.
struct StoredName {
    std::string_view name;
    std::string_view library = kGameLibrary;
};

// An enumeration that records hold answers this from a function `Describe(Enum)` beside it.
struct EnumInfo {
    struct Value {
        int number;
        std::string_view name;
    };
    StoredName stored;
    std::vector<Value> values;

    // The number as text when it has no name.
    std::string NameOf(int number) const;
};

// How to reach into a value of one C++ type.
struct ValueType {
    enum class Kind { Bool, Int, Long, Float, Double, Text, Curve, Enum, Record, List };

    Kind kind = Kind::Int;
    StoredName stored = {};
    const EnumInfo* enumeration = nullptr;
    // Records. Listing one that is none lists nothing and answers false; renewing gives defaults, or none if it can.
    bool (*listMembers)(void* value, Members& members) = nullptr;
    void (*renew)(void* value, bool present) = nullptr;
    // For the names and types alone: the values are gone when it returns.
    void (*listPattern)(Members& members) = nullptr;
    // Lists.
    const ValueType* element = nullptr;
    std::size_t (*size)(void* value) = nullptr;
    void (*resize)(void* value, std::size_t size) = nullptr;
    void* (*at)(void* value, std::size_t index) = nullptr;
};

template <class T>
const ValueType& TypeOf();

// A reference to a number, text, curve, enumeration, record, shared record or list of those.
struct ValueRef {
    const ValueType* type = nullptr;
    void* address = nullptr;

    template <class T>
    static ValueRef To(T& value) {
        return {&TypeOf<T>(), &value};
    }
    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
    int EnumNumber() const;
    void SetEnumNumber(int number) const;
    ValueRef Element(std::size_t index) const { return {type->element, type->at(address, index)}; }
};

// The members of one record, in their stored order.
class Members {
public:
    // How a record file holds an empty text or list. Usually an empty text is stored as none, and an empty list is
    // stored.
    enum class Empty { Usual, Stored, None };
    struct Member {
        std::string_view name;
        ValueRef value;
        Empty empty;
    };

    template <class T>
    void Add(std::string_view name, T& value, Empty empty = Empty::Usual) {
        all.push_back({name, ValueRef::To(value), empty});
    }
    const Member* Find(std::string_view name) const;

    std::vector<Member> all;
};

namespace record_detail {

template <class R>
constexpr StoredName StoredNameOf() {
    if constexpr (requires { R::kStoredName; }) return R::kStoredName;
    return {};
}

template <class R>
void ListPattern(Members& members) {
    R().ListMembers(members);
}

template <class T>
ValueType MakeType(std::type_identity<T>) {
    using Kind = ValueType::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        return {.kind = Kind::Bool};
    } else if constexpr (std::is_same_v<T, int>) {
        return {.kind = Kind::Int};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return {.kind = Kind::Long};
    } else if constexpr (std::is_same_v<T, float>) {
        return {.kind = Kind::Float};
    } else if constexpr (std::is_same_v<T, double>) {
        return {.kind = Kind::Double};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {.kind = Kind::Text};
    } else if constexpr (std::is_same_v<T, Curve>) {
        return {.kind = Kind::Curve};
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int));
        const EnumInfo& info = Describe(T{});
        return {.kind = Kind::Enum, .stored = info.stored, .enumeration = &info};
    } else {
        return {.kind = Kind::Record,
                .stored = StoredNameOf<T>(),
                .listMembers =
                    [](void* value, Members& members) {
                        static_cast<T*>(value)->ListMembers(members);
                        return true;
                    },
                .renew = [](void* value, bool) { *static_cast<T*>(value) = T(); },
                .listPattern = ListPattern<T>};
    }
}

template <class R>
ValueType MakeType(std::type_identity<std::shared_ptr<R>>) {
    using Shared = std::shared_ptr<R>;
    return {.kind = ValueType::Kind::Record,
            .stored = StoredNameOf<R>(),
            .listMembers =
                [](void* value, Members& members) {
                    const Shared& record = *static_cast<Shared*>(value);
                    if (record) record->ListMembers(members);
                    return record != nullptr;
                },
            .renew = [](void* value,
                        bool present) { *static_cast<Shared*>(value) = present ? std::make_shared<R>() : nullptr; },
            .listPattern = ListPattern<R>};
}

template <class E>
ValueType MakeType(std::type_identity<std::vector<E>>) {
    using List = std::vector<E>;
    return {.kind = ValueType::Kind::List,
            .element = &TypeOf<E>(),
            .size = [](void* value) { return static_cast<List*>(value)->size(); },
            .resize = [](void* value, std::size_t size) { *static_cast<List*>(value) = List(size); },
            .at = [](void* value, std::size_t index) -> void* { return &(*static_cast<List*>(value))[index]; }};
}

}  // namespace record_detail

template <class T>
const ValueType& TypeOf() {
    static const ValueType type = record_detail::MakeType(std::type_identity<T>());
    return type;
}

}  // namespace kb
