// A stream is first parsed into a graph of plain values, whatever its classes are, and only then are the wanted records
// filled from that graph. So nothing in a file can choose what gets built.

#include <fmt/core.h>

#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>
#include <variant>

#include "foundation/records/nrbf.h"
#include "foundation/records/nrbf_format.h"

namespace kb::Nrbf {
namespace {

using Kind = ValueType::Kind;

// Bounds the recursion of both passes, ReadObject and Fill: depths 0 to 63 are accepted and 64
// throws. A record that refers back to itself ends here too, when it is filled.
constexpr int kDeepestNesting = 64;
// Shared texts and records are copied for each holder, so the result may outgrow the stream, but only this many times.
constexpr std::size_t kMostGrowth = 32;
// Charged for each list element before the list is resized, since a run of nulls lets a few bytes
// claim a huge array. A list of 1000 numbers costs 1 + 8000 + 1000, so its stream must have at
// least 282 bytes.
constexpr std::size_t kCostOfAnElement = 8;

void Require(bool condition, std::string_view problem) {
    if (!condition) throw std::runtime_error(std::string(problem));
}

// An id rather than a pointer, because a stream may refer to an object that comes later.
struct Reference {
    int id;
};
// A primitive that was read to keep the position but that no typed value can take. It differs from
// monostate, which is null: filling anything from it throws.
struct UnusedPrimitive {};
using Value = std::variant<std::monostate, bool, std::int64_t, double, Reference, UnusedPrimitive>;
// How a value is laid out: as a bare primitive, or else as a record of its own.
using Layout = std::optional<Primitive>;

// A class description, shared by the objects that name its id. The names are views into the
// stream, so the stream's bytes must outlive the graph.
struct Class {
    std::string_view name;
    std::map<std::string_view, std::size_t> positions;
    std::vector<Layout> layouts;
};

// Any object of the stream. `text` belongs to Text and `type` to Instance, whose values follow the
// order of the class's members; arrays of several dimensions are flattened.
struct Object {
    enum class Shape { Text, Instance, Array } shape = Shape::Text;
    std::string_view text = {};
    const Class* type = nullptr;
    std::size_t length = 0;
    // Nulls are left out: a run of two thousand million takes five bytes.
    std::map<std::size_t, Value> values = {};

    Value At(std::size_t position) const {
        const auto found = values.find(position);
        return found == values.end() ? Value() : found->second;
    }
    // Nullopt means that the class has no such member, while an empty Value inside the optional is
    // a member that is null. Needs `type`, so callers first check that the object is an instance.
    std::optional<Value> Member(std::string_view name) const {
        const auto found = type->positions.find(name);
        return found == type->positions.end() ? std::nullopt : std::optional(At(found->second));
    }
};

// Parses the whole stream in one pass from the constructor, with `rest` as the cursor. The maps
// also matter for their stable addresses: ReadObject holds an Object& and objects point to a Class
// while nested reads insert more.
class Graph {
public:
    Graph(std::span<const std::uint8_t> stream, const ValueType& rootType) : rest(stream) {
        LearnLayouts(rootType);
        Require(Take<Tag>() == Tag::Header, "not a record file");
        if (const int rootId = Take<int>(); rootId != 0) root = Reference{rootId};
        Take<int>();
        Require(Take<int>() == 1 && Take<int>() == 0, "unknown format version");
        for (Tag tag = TakeTag(); tag != Tag::MessageEnd; tag = TakeTag()) ReadObject(tag, 0);
        Require(root.index() != 0 || objects.empty(), "the stream names no root");
        // Checked after the last record, because forward references are allowed.
        for (const int id : references) Require(objects.contains(id), "a reference leads nowhere");
    }

    const Object& Follow(const Value& value) const {
        const auto* reference = std::get_if<Reference>(&value);
        Require(reference && objects.contains(reference->id), "expected an object");
        return objects.at(reference->id);
    }

    Value root;

private:
    // Every read comes down to this one, so its check is what stops them at the end of the stream.
    // Returns the next `count` bytes and moves `rest` past them.
    std::span<const std::uint8_t> TakeBytes(std::size_t count) {
        Require(count <= rest.size(), "the stream ends early");
        return std::exchange(rest, rest.subspan(count)).first(count);
    }

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    std::size_t TakeCount() {
        const int count = Take<int>();
        Require(count >= 0, "a count is negative");
        return static_cast<std::size_t>(count);
    }

    std::string_view TakeText() {
        std::size_t length = 0;
        // Seven bits a byte, lowest first, and the high bit says that more follow. The bytes AC 02
        // give 0x2C + (2 << 7) = 300. The shifts 0 to 28 allow five bytes.
        for (int shift = 0;; shift += 7) {
            Require(shift <= 28, "a text's length is malformed");
            const auto byte = Take<std::uint8_t>();
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return AsText(TakeBytes(length));
        }
    }

    // Classes are known by their names alone, so libraries are passed over.
    Tag TakeTag() {
        for (;;) {
            if (const Tag tag = Take<Tag>(); tag != Tag::Library) return tag;
            Take<int>();
            TakeText();
        }
    }

    template <class T>
    Value TakeWhole() {
        const T number = Take<T>();
        // Whole numbers of every width share int64, and Whole checks the target's range later. A
        // UInt64 from 2^63 up does not fit and becomes an UnusedPrimitive.
        return std::in_range<std::int64_t>(number) ? Value(static_cast<std::int64_t>(number)) : UnusedPrimitive();
    }

    Value TakePrimitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean:
                return Take<std::uint8_t>() != 0;
            case Primitive::Byte:
                return TakeWhole<std::uint8_t>();
            case Primitive::SByte:
                return TakeWhole<std::int8_t>();
            case Primitive::Int16:
                return TakeWhole<std::int16_t>();
            case Primitive::UInt16:
                return TakeWhole<std::uint16_t>();
            case Primitive::Int32:
                return TakeWhole<std::int32_t>();
            case Primitive::UInt32:
                return TakeWhole<std::uint32_t>();
            case Primitive::Int64:
                return TakeWhole<std::int64_t>();
            case Primitive::UInt64:
                return TakeWhole<std::uint64_t>();
            case Primitive::Single:
                return static_cast<double>(Take<float>());
            case Primitive::Double:
                return Take<double>();
            case Primitive::Decimal:
                TakeText();
                return UnusedPrimitive();
            case Primitive::TimeSpan:
            case Primitive::DateTime:
                TakeBytes(8);
                return UnusedPrimitive();
            // The leading ones of the first byte give the length: 0xE2 has three, so two more
            // bytes follow. An ASCII byte has none, and max keeps its count at 0 instead of -1.
            case Primitive::Char:
                // One UTF-8 sequence.
                TakeBytes(static_cast<std::size_t>(std::max(std::countl_one(Take<std::uint8_t>()) - 1, 0)));
                return UnusedPrimitive();
        }
        throw std::runtime_error("unknown primitive type");
    }

    // Consumes what follows a type code even where nothing needs it, since the next read starts
    // right behind. Answers a layout for primitives; the other types come as tagged records.
    Layout TakeTypeDetails(BinaryType type) {
        Require(type <= BinaryType::PrimitiveArray, "unknown member type");
        if (type == BinaryType::Primitive) return Take<Primitive>();
        if (type == BinaryType::PrimitiveArray) Take<Primitive>();
        if (type == BinaryType::SystemClass || type == BinaryType::Class) TakeText();
        if (type == BinaryType::Class) Take<int>();
        return std::nullopt;
    }

    // A writer may leave out the member types of classes that the reader knows.
    void LearnLayouts(const ValueType& type) {
        if (type.kind == Kind::List) return LearnLayouts(*type.element);
        if (type.kind != Kind::Record || knownLayouts.contains(type.stored.name)) return;
        // Entered before its members are visited, so a type that leads back to itself through a
        // list does not recurse for ever.
        auto& layouts = knownLayouts[type.stored.name];
        Members members;
        type.listPattern(members);
        for (const Members::Member& member : members.all) {
            layouts[member.name] = PrimitiveOf(*member.value.type);
            LearnLayouts(*member.value.type);
        }
    }

    // Covers the fields that enums and lists bring themselves, then the wanted types. A member
    // known to neither is taken to be a tagged record.
    Layout KnownLayout(std::string_view className, std::string_view member) const {
        if (member == kEnumMember) return Primitive::Int32;
        if (className.starts_with(kListClass) && (member == "_size" || member == "_version")) return Primitive::Int32;
        const auto known = knownLayouts.find(className);
        return known != knownLayouts.end() && known->second.contains(member) ? known->second.at(member) : Layout();
    }

    const Class& TakeClass(Tag tag, int id) {
        if (tag == Tag::ClassWithId) {
            // The id read here is that of the earlier object whose record described the class.
            const auto described = classes.find(Take<int>());
            Require(described != classes.end(), "an object's class was never described");
            return described->second;
        }
        Class& type = classes[id];
        type.name = TakeText();
        std::vector<std::string_view> names;
        // Grows with the names actually read, so an exaggerated count runs into the end of the
        // stream instead of causing a huge allocation.
        for (std::size_t count = TakeCount(); names.size() < count;) {
            names.push_back(TakeText());
            type.positions.emplace(names.back(), names.size() - 1);
        }
        if (tag == Tag::ClassWithMembers || tag == Tag::SystemClassWithMembers) {
            for (const std::string_view name : names) type.layouts.push_back(KnownLayout(type.name, name));
        } else {
            // The codes of all members come as one block with their details after it, so the block
            // is taken whole before the loop reads any details.
            for (const auto code : TakeBytes(names.size())) type.layouts.push_back(TakeTypeDetails(BinaryType{code}));
        }
        if (tag == Tag::ClassWithMembers || tag == Tag::ClassWithMembersAndTypes) Take<int>();
        return type;
    }

    // Reads the lengths of an array of any rank, and answers the layout of its elements.
    Layout TakeArrayShape(Object& array) {
        const auto form = Take<std::uint8_t>();
        Require(form <= 5, "unknown array form");
        const std::size_t rank = TakeCount();
        array.length = 1;
        for (std::size_t i = 0; i < rank; ++i) {
            array.length *= TakeCount();
            // Tested after each factor, so the product of two lengths below 2^31 cannot overflow a
            // 64-bit size_t. A 3 by 4 array has length 12.
            Require(std::in_range<int>(array.length), "an array is too long");
        }
        if (const bool hasLowerBounds = form >= 3; hasLowerBounds) TakeBytes(rank * sizeof(int));
        return TakeTypeDetails(Take<BinaryType>());
    }

    Value ReadObject(Tag tag, int depth) {
        Require(depth < kDeepestNesting, "objects are nested too deeply");
        const int id = Take<int>();
        Require(!objects.contains(id), "two objects share an id");
        // Registered before its values are read, so that a nested object with the same id is
        // refused.
        Object& object = objects[id];
        object.shape = Object::Shape::Array;
        Layout elements;
        switch (tag) {
            case Tag::String:
                object.shape = Object::Shape::Text;
                object.text = TakeText();
                break;
            case Tag::ClassWithId:
            case Tag::SystemClassWithMembers:
            case Tag::ClassWithMembers:
            case Tag::SystemClassWithMembersAndTypes:
            case Tag::ClassWithMembersAndTypes:
                object.shape = Object::Shape::Instance;
                object.type = &TakeClass(tag, id);
                object.length = object.type->layouts.size();
                break;
            case Tag::BinaryArray:
                elements = TakeArrayShape(object);
                break;
            case Tag::PrimitiveArray:
                object.length = TakeCount();
                elements = Take<Primitive>();
                break;
            case Tag::ObjectArray:
            case Tag::StringArray:
                object.length = TakeCount();
                break;
            default:
                throw std::runtime_error(fmt::format("unexpected record type {}", static_cast<int>(tag)));
        }
        // A step can be longer than 1, as a run of nulls fills several positions. A run of zero
        // still uses up bytes, so the loop ends.
        for (std::size_t position = 0; position < object.length;) {
            position += ReadValues(object, position, object.type ? object.type->layouts[position] : elements, depth);
        }
        return Reference{id};
    }

    // Answers how many positions it filled.
    std::size_t ReadValues(Object& holder, std::size_t position, Layout layout, int depth) {
        // A bare primitive has no tag in front; looking for one would misplace the rest of the
        // stream.
        if (layout) {
            holder.values[position] = TakePrimitive(*layout);
            return 1;
        }
        switch (const Tag tag = TakeTag()) {
            case Tag::Null:
                break;
            case Tag::ShortNullRun:
            case Tag::NullRun: {
                const std::size_t count = tag == Tag::NullRun ? TakeCount() : Take<std::uint8_t>();
                // Keeps the position at or below the length: at position 40 of 100, a run may
                // cover 60. Nothing is stored, since At answers null for the gap.
                Require(count <= holder.length - position, "a run of nulls is too long");
                return count;
            }
            case Tag::TypedPrimitive:
                holder.values[position] = TakePrimitive(Take<Primitive>());
                break;
            case Tag::Reference:
                references.push_back(Take<int>());
                holder.values[position] = Reference{references.back()};
                break;
            default:
                // An object written in place becomes an entry of its own, and the holder keeps a
                // reference to it, as if it had been written elsewhere.
                holder.values[position] = ReadObject(tag, depth + 1);
        }
        return 1;
    }

    std::span<const std::uint8_t> rest;
    std::map<int, Object> objects;
    std::map<int, Class> classes;
    std::vector<int> references;
    std::map<std::string_view, std::map<std::string_view, Layout>> knownLayouts;
};

// Fills typed values from the graph.
class Filler {
public:
    Filler(const Graph& graph, std::size_t streamSize) : graph(graph), budget(streamSize * kMostGrowth) {}

    void Fill(ValueRef into, const Value& value, int depth) {
        Require(depth < kDeepestNesting, "records are nested too deeply");
        // A shared object is filled again for each holder, so the cost is counted per visit and
        // not per object.
        Spend(1);
        const bool isNull = std::holds_alternative<std::monostate>(value);
        switch (into.type->kind) {
            case Kind::Bool:
                Require(std::holds_alternative<bool>(value), "expected true or false");
                into.As<bool>() = std::get<bool>(value);
                break;
            case Kind::Int:
                into.As<int>() = Whole<int>(value);
                break;
            case Kind::Long:
                into.As<std::int64_t>() = Whole<std::int64_t>(value);
                break;
            case Kind::Float:
                into.As<float>() = static_cast<float>(Real(value));
                break;
            case Kind::Double:
                into.As<double>() = Real(value);
                break;
            case Kind::Text:
                into.As<std::string>() = isNull ? std::string_view() : Text(value);
                break;
            case Kind::Enum:
                // An enum may be an object that holds value__ or a bare number.
                into.SetEnumNumber(Whole<int>(std::holds_alternative<Reference>(value)
                                                  ? Needed(Instance(value, *into.type), kEnumMember)
                                                  : value));
                break;
            case Kind::Record:
                // Starts afresh, so that members the stream lacks show their defaults and not what
                // `into` held before.
                into.type->renew(into.address, !isNull);
                if (!isNull) FillRecord(into, Instance(value, *into.type), depth);
                break;
            case Kind::List:
                into.type->resize(into.address, 0);
                if (!isNull) FillList(into, graph.Follow(value), depth);
                break;
            case Kind::Curve:
                throw std::runtime_error("a curve cannot be stored");
        }
    }

private:
    void Spend(std::size_t cost) {
        // Compared before subtracting, as the unsigned budget would wrap round.
        Require(cost <= budget, "the stream describes far more than its size can hold");
        budget -= cost;
    }

    template <class T>
    static T Whole(const Value& value) {
        const auto* number = std::get_if<std::int64_t>(&value);
        // 3000000000 passes for a Long but throws for an Int; a null or a real already fails at
        // get_if.
        Require(number && std::in_range<T>(*number), "expected a whole number in range");
        return static_cast<T>(*number);
    }

    static double Real(const Value& value) {
        const auto* number = std::get_if<double>(&value);
        return number ? *number : static_cast<double>(Whole<std::int64_t>(value));
    }

    static Value Needed(const Object& object, std::string_view name) {
        const auto value = object.Member(name);
        if (!value) throw std::runtime_error(fmt::format("the member {} is missing", name));
        return *value;
    }

    std::string_view Text(const Value& value) {
        const Object& object = graph.Follow(value);
        Require(object.shape == Object::Shape::Text, "expected a text");
        Spend(object.text.size());
        return object.text;
    }

    const Object& Instance(const Value& value, const ValueType& type) const {
        const Object& object = graph.Follow(value);
        // The expected name comes from the wanted type and must match exactly; the stream's name
        // is compared, not used to pick a type.
        if (object.type && object.type->name == type.stored.name) return object;
        throw std::runtime_error(fmt::format("expected a {}", type.stored.name));
    }

    void FillRecord(ValueRef into, const Object& object, int depth) {
        Members members;
        into.type->listMembers(into.address, members);
        for (const Members::Member& member : members.all) {
            if (const auto value = object.Member(member.name)) Fill(member.value, *value, depth + 1);
        }
    }

    void FillList(ValueRef into, const Object& list, int depth) {
        Require(list.type && list.type->name.starts_with(kListClass), "expected a list");
        const Object& items = graph.Follow(Needed(list, "_items"));
        const auto size = Whole<std::uint32_t>(Needed(list, "_size"));
        // The array may have spare room: _size 3 with 4 items fills 3 elements. A negative _size
        // has already failed as a uint32.
        Require(items.shape == Object::Shape::Array && size <= items.length, "a list is longer than its array");
        Spend(size * kCostOfAnElement);
        into.type->resize(into.address, size);
        for (std::size_t i = 0; i < size; ++i) Fill(into.Element(i), items.At(i), depth + 1);
    }

    const Graph& graph;
    std::size_t budget;
};

}  // namespace

void Read(std::span<const std::uint8_t> stream, ValueRef root) {
    // The graph is complete before anything is filled, so a malformed stream leaves `root`
    // untouched, while an error in Fill can leave it partly filled.
    const Graph graph(stream, *root.type);
    Filler(graph, stream.size()).Fill(root, graph.root, 0);
}

}  // namespace kb::Nrbf
