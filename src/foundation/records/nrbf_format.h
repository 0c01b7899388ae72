/*
 * Names the byte codes of the MS-NRBF record format and tells which primitive a value type is
 * stored as. The enumerators carry the numbers found in the stream, so their order and gaps are
 * part of the format. Where PrimitiveOf gives a code, the value stands bare in the stream; where
 * it gives none, the reader expects a tagged record.
 */
#pragma once

// The codes that the reader and the writer of MS-NRBF share.

#include <bit>
#include <cstdint>
#include <optional>

#include "foundation/records/record.h"

namespace kb::Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class Tag : std::uint8_t {
    Header,
    ClassWithId,
    SystemClassWithMembers,
    ClassWithMembers,
    SystemClassWithMembersAndTypes,
    ClassWithMembersAndTypes,
    String,
    BinaryArray,
    TypedPrimitive,
    Reference,
    Null,
    MessageEnd,
    Library,
    ShortNullRun,
    NullRun,
    PrimitiveArray,
    ObjectArray,
    StringArray
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

// Starts at 1 and skips 4, so Decimal is set by hand and the rest count on to UInt64 = 16.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte,
    Char,
    Decimal = 5,
    Double,
    Int16,
    Int32,
    Int64,
    SByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64
};

inline constexpr std::string_view kListClass = "System.Collections.Generic.List`1";
inline constexpr std::string_view kEnumMember = "value__";

inline std::optional<Primitive> PrimitiveOf(const ValueType& type) {
    switch (type.kind) {
        case ValueType::Kind::Bool:
            return Primitive::Boolean;
        case ValueType::Kind::Int:
            return Primitive::Int32;
        case ValueType::Kind::Long:
            return Primitive::Int64;
        case ValueType::Kind::Float:
            return Primitive::Single;
        case ValueType::Kind::Double:
            return Primitive::Double;
        // Texts, enums, records, lists and curves have no bare form.
        default:
            return std::nullopt;
    }
}

}  // namespace kb::Nrbf
