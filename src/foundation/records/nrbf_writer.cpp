/*
 * Turns a value tree into one binary stream: a header, then the objects, then an end tag. Write
 * defers the root and drains a queue; writing an object puts plain members in place and defers
 * records and lists, which get their id at once and their bytes later. Declare turns a type into
 * what the stream says about it, and BeginObject writes that once per class. Objects, texts,
 * enumerations and libraries draw their ids from one counter, so the order of calls shapes the
 * output.
 */
#include <fmt/core.h>

#include <array>
#include <deque>
#include <map>
#include <stdexcept>

#include "foundation/records/nrbf.h"
#include "foundation/records/nrbf_format.h"

namespace kb::Nrbf {
namespace {

using Kind = ValueType::Kind;
using Empty = Members::Empty;

constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Gives the name that goes into a list's class name or a class record. A curve, a list or a record
// without kStoredName has no name and throws, so a list of lists is refused too.
StoredName NameOf(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool:
            return {"System.Boolean", kSystemLibrary};
        case Kind::Int:
            return {"System.Int32", kSystemLibrary};
        case Kind::Long:
            return {"System.Int64", kSystemLibrary};
        case Kind::Float:
            return {"System.Single", kSystemLibrary};
        case Kind::Double:
            return {"System.Double", kSystemLibrary};
        case Kind::Text:
            return {"System.String", kSystemLibrary};
        default:
            if (type.stored.name.empty()) throw std::runtime_error("the record holds a type that cannot be stored");
            return type.stored;
    }
}

// How a class record declares one member, or an array its elements.
struct Declaration {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    Primitive primitive = Primitive::Int32;
    std::string className = {};
    // Empty for anything but BinaryType::Class; BeginObject relies on that to tell a system class
    // from one that needs a library.
    std::string_view library = {};
};

Declaration Declare(std::string_view name, const ValueType& type) {
    if (const auto primitive = PrimitiveOf(type)) return {name, BinaryType::Primitive, *primitive};
    if (type.kind == Kind::Text) return {name, BinaryType::String};
    if (type.kind == Kind::List) {
        const StoredName element = NameOf(*type.element);
        // The element's library is spelled out inside the class name, as in "[[System.Int32,
        // mscorlib, ...]]", so the list itself needs no library id.
        return {
            name, BinaryType::SystemClass, {}, fmt::format("{}[[{}, {}]]", kListClass, element.name, element.library)};
    }
    return {name, BinaryType::Class, {}, std::string(NameOf(type).name), type.stored.library};
}

Declaration DeclareArray(std::string_view name, const ValueType& element) {
    Declaration array = Declare(name, element);
    if (array.type == BinaryType::Primitive) array.type = BinaryType::PrimitiveArray;
    if (array.type == BinaryType::String) array.type = BinaryType::StringArray;
    // Matters for class elements alone: PutTypeDetails writes no class name for primitive or text
    // arrays.
    array.className += "[]";
    return array;
}

// Texts and enumerations are written in place; records, lists and arrays follow, breadth first.
class Writer {
public:
    // The root must be a record or a list, as the queue has no writer for other kinds. A root that
    // is none gets id 0 and no object. The values must stay in place and unchanged until this
    // returns, because the queue holds only their addresses.
    Bytes Write(ValueRef root) {
        Put(Tag::Header);
        Put(IsNone(root, Empty::Usual) ? 0 : Defer(root, false));
        Put(-1);  // No header array.
        Put(1);   // Version 1.0.
        Put(0);
        for (; !deferred.empty(); deferred.pop_front()) {
            const Deferred next = deferred.front();
            if (next.isArray) {
                WriteArray(next.id, next.value);
            } else if (next.value.type->kind == Kind::List) {
                WriteList(next.id, next.value);
            } else {
                WriteRecord(next.id, next.value);
            }
        }
        Put(Tag::MessageEnd);
        return std::move(stream);
    }

private:
    struct Deferred {
        int id;
        ValueRef value;
        bool isArray;  // The array behind the list, not the list.
    };

    template <class T>
    void Put(T number) {
        // Bytes go out in the machine's own order, while the format is little-endian. The width is
        // that of T, so the argument's type is part of the format.
        for (const std::uint8_t byte : std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number)) {
            stream.push_back(byte);
        }
    }

    void PutText(std::string_view text) {
        std::size_t length = text.size();
        // Seven bits a byte, lowest first, with the high bit set on all but the last: a length of
        // 300 becomes 0xAC 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        stream.insert(stream.end(), text.begin(), text.end());
    }

    // Hands out the id before the object is written, so a reference can point forward. A value
    // deferred twice becomes two objects.
    int Defer(ValueRef value, bool isArray) {
        deferred.push_back({++lastId, value, isArray});
        return lastId;
    }

    // Writes a whole record of its own, so it must run before a class record begins, not in the
    // middle of one.
    void Introduce(std::string_view library) {
        if (library.empty() || libraries.contains(library)) return;
        Put(Tag::Library);
        Put(libraries[library] = ++lastId);
        PutText(library);
    }

    void PutTypeDetails(const Declaration& declared) {
        if (declared.type == BinaryType::Primitive || declared.type == BinaryType::PrimitiveArray) {
            Put(declared.primitive);
        }
        if (declared.type == BinaryType::SystemClass || declared.type == BinaryType::Class) PutText(declared.className);
        // Throws if the library was not introduced. For an array's elements the list did that,
        // since its "_items" declaration carries the same library and a list is written before its
        // array.
        if (declared.type == BinaryType::Class) Put(libraries.at(declared.library));
    }

    // The first object of a class describes it, and later ones refer to that one.
    void BeginObject(int id, const ValueType& type, const std::vector<Declaration>& members) {
        const Declaration self = Declare({}, type);
        // Later objects carry no member names or types, so their values must come in the same
        // order and with the same types as in the first.
        if (const auto [first, isNew] = classes.emplace(self.className, id); !isNew) {
            Put(Tag::ClassWithId);
            Put(id);
            return Put(first->second);
        }
        Introduce(self.library);
        for (const Declaration& member : members) Introduce(member.library);
        Put(self.library.empty() ? Tag::SystemClassWithMembersAndTypes : Tag::ClassWithMembersAndTypes);
        Put(id);
        PutText(self.className);
        Put(static_cast<int>(members.size()));
        for (const Declaration& member : members) PutText(member.name);
        for (const Declaration& member : members) Put(member.type);
        for (const Declaration& member : members) PutTypeDetails(member);
        if (!self.library.empty()) Put(libraries.at(self.library));
    }

    // Decides between a null and a stored value. An empty text is null unless Empty::Stored asks
    // for it, an empty list only with Empty::None, and a record when its shared pointer is empty.
    // Numbers and enumerations are never null.
    static bool IsNone(ValueRef value, Empty empty) {
        Members unused;
        switch (value.type->kind) {
            case Kind::Text:
                return empty != Empty::Stored && value.As<std::string>().empty();
            case Kind::List:
                return empty == Empty::None && value.type->size(value.address) == 0;
            case Kind::Record:
                return !value.type->listMembers(value.address, unused);
            default:
                return false;
        }
    }

    // Numbers go out bare, without a tag, because the class or array before them has already
    // declared their type.
    void WriteValue(ValueRef value, Empty empty) {
        if (IsNone(value, empty)) return Put(Tag::Null);
        switch (value.type->kind) {
            case Kind::Bool:
                return Put(value.As<bool>());
            case Kind::Int:
                return Put(value.As<int>());
            case Kind::Long:
                return Put(value.As<std::int64_t>());
            case Kind::Float:
                return Put(value.As<float>());
            case Kind::Double:
                return Put(value.As<double>());
            case Kind::Text:
                Put(Tag::String);
                Put(++lastId);
                return PutText(value.As<std::string>());
            case Kind::Enum:
                // Nothing can refer to a value, so its id is negative.
                BeginObject(-++lastId, *value.type, {{kEnumMember}});
                return Put(value.EnumNumber());
            default:
                Put(Tag::Reference);
                return Put(Defer(value, false));
        }
    }

    void WriteRecord(int id, ValueRef record) {
        Members members;
        record.type->listMembers(record.address, members);
        std::vector<Declaration> declared;
        for (const Members::Member& member : members.all) declared.push_back(Declare(member.name, *member.value.type));
        BeginObject(id, *record.type, declared);
        for (const Members::Member& member : members.all) WriteValue(member.value, member.empty);
    }

    void WriteList(int id, ValueRef list) {
        // The two names without a type fall back to the defaults of Declaration, a primitive
        // Int32, which is what the size and the zero below are written as.
        BeginObject(id, *list.type, {DeclareArray("_items", *list.type->element), {"_size"}, {"_version"}});
        Put(Tag::Reference);
        Put(Defer(list, true));
        Put(static_cast<int>(list.type->size(list.address)));
        Put(0);
    }

    void WriteArray(int id, ValueRef list) {
        const Declaration element = Declare({}, *list.type->element);
        const std::size_t size = list.type->size(list.address);
        // Enumerations and records both land here, as each of their elements is an object, a
        // reference or a null.
        if (element.type == BinaryType::Class) {
            Put(Tag::BinaryArray);
            Put(id);
            Put(std::uint8_t{0});  // One dimension, from index 0.
            Put(1);
            Put(static_cast<int>(size));
            Put(element.type);
        } else {
            Put(element.type == BinaryType::String ? Tag::StringArray : Tag::PrimitiveArray);
            Put(id);
            Put(static_cast<int>(size));
        }
        PutTypeDetails(element);
        // Empty::Stored keeps an empty text in an array as a text, where a member would by default
        // become null.
        for (std::size_t i = 0; i < size; ++i) WriteValue(list.Element(i), Empty::Stored);
    }

    Bytes stream;
    std::deque<Deferred> deferred;
    std::map<std::string_view, int> libraries;
    std::map<std::string, int> classes;
    // For a record with a text and a list of numbers: record 1, its library 2, the text 3, the
    // list 4, the array behind it 5.
    int lastId = 0;
};

}  // namespace

Bytes Write(ValueRef root) { return Writer().Write(root); }

}  // namespace kb::Nrbf
