#include "data/nrbf/record_codec.h"

#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "data/nrbf/nrbf_writer.h"
#include "data/record_fields.h"

namespace nrbf {

namespace {

// --- the names of the stored format (fixtures/nrbf/README.md)
constexpr std::string_view kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kCountry = "WorldManager+Country";
constexpr std::string_view kDifficulty = "Enums+DifficultyState";
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1";
#define BRICKMERE_MSCORLIB "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089"
#define BRICKMERE_LIST_INT "System.Collections.Generic.List`1[[System.Int32, " BRICKMERE_MSCORLIB "]]"
constexpr std::string_view kListInt = BRICKMERE_LIST_INT;
constexpr std::string_view kListListInt =
    "System.Collections.Generic.List`1[[" BRICKMERE_LIST_INT ", " BRICKMERE_MSCORLIB "]]";
constexpr std::string_view kListIntArray = BRICKMERE_LIST_INT "[]";
constexpr std::string_view kListDifficulty =
    "System.Collections.Generic.List`1[[Enums+DifficultyState, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
#undef BRICKMERE_LIST_INT
#undef BRICKMERE_MSCORLIB

TypeInfo Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, {}}; }
TypeInfo SystemClass(std::string_view name)
{
    return {BinaryType::SystemClass, PrimitiveType::None, std::string(name), {}};
}
TypeInfo Class(std::string_view name)
{
    return {BinaryType::Class, PrimitiveType::None, std::string(name), std::string(kLibrary)};
}

// Our own classes name the game's assembly; system classes (the lists) name none, as the runtime writes them.
std::shared_ptr<const ClassInfo> MakeClass(std::string_view name, bool system,
                                           std::vector<std::pair<std::string_view, TypeInfo>> members)
{
    auto info = std::make_shared<ClassInfo>();
    info->name = name;
    info->system = system;
    if (!system) info->library = kLibrary;
    for (auto& [memberName, type] : members) {
        info->memberNames.emplace_back(memberName);
        info->memberTypes.push_back(std::move(type));
    }
    return info;
}

// The declared type of a stored member, by the member's C++ type.
TypeInfo StoredType(const int32_t*) { return Primitive(PrimitiveType::Int32); }
TypeInfo StoredType(const bool*) { return Primitive(PrimitiveType::Boolean); }
TypeInfo StoredType(const WorldManager::Country*) { return Class(kCountry); }
TypeInfo StoredType(const Enums::DifficultyState*) { return Class(kDifficulty); }
TypeInfo StoredType(const RecordList<int32_t>*) { return SystemClass(kListInt); }
TypeInfo StoredType(const RecordList<Enums::DifficultyState>*) { return SystemClass(kListDifficulty); }
TypeInfo StoredType(const RecordList<std::optional<RecordList<int32_t>>>*) { return SystemClass(kListListInt); }

// A record's class: its stored members with their declared types.
template <typename Record>
std::shared_ptr<const ClassInfo> RecordClass()
{
    std::vector<std::pair<std::string_view, TypeInfo>> members;
    ForEachRecordField<Record>([&members](const auto& field) {
        using Member = std::remove_cvref_t<decltype(std::declval<Record&>().*(field.pointer))>;
        members.emplace_back(field.name, StoredType(static_cast<const Member*>(nullptr)));
    });
    return MakeClass(RecordFields<Record>::CLASS_NAME, false, std::move(members));
}

// The classes and array element types of the two records, made once.
struct Schema {
    std::shared_ptr<const ClassInfo> playerStatistics, prevData, country, difficulty, listDifficulty, listInt,
        listListInt;
    std::shared_ptr<const TypeInfo> difficultyElement, int32Element, listIntElement;

    Schema()
    {
        country = MakeClass(kCountry, false, {{"value__", Primitive(PrimitiveType::Int32)}});
        difficulty = MakeClass(kDifficulty, false, {{"value__", Primitive(PrimitiveType::Int32)}});
        auto listOf = [](std::string_view name, TypeInfo items) {
            return MakeClass(name, true,
                             {{"_items", std::move(items)},
                              {"_size", Primitive(PrimitiveType::Int32)},
                              {"_version", Primitive(PrimitiveType::Int32)}});
        };
        listDifficulty = listOf(kListDifficulty, Class(std::string(kDifficulty) + "[]"));
        listInt = listOf(kListInt, TypeInfo{BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, {}});
        listListInt = listOf(kListListInt, SystemClass(kListIntArray));
        playerStatistics = RecordClass<PlayerStatistics>();
        prevData = RecordClass<PrevData>();
        difficultyElement = std::make_shared<TypeInfo>(Class(kDifficulty));
        int32Element = std::make_shared<TypeInfo>(Primitive(PrimitiveType::Int32));
        listIntElement = std::make_shared<TypeInfo>(SystemClass(kListInt));
    }
};

const Schema& TheSchema()
{
    static const Schema schema;
    return schema;
}

// ---------------------------------------------------------------- record -> graph

class GraphBuilder {
public:
    GraphBuilder() : _schema(TheSchema()) {}

    uint32_t Class(const std::shared_ptr<const ClassInfo>& info, std::vector<Value> members)
    {
        Object object;
        object.kind = ObjectKind::Class;
        object.classInfo = info;
        object.members = std::move(members);
        return _graph.Add(std::move(object));
    }

    // Boxed enum values are written inline with a fresh id at every use, so one object per value suffices.
    Value Enum(const std::shared_ptr<const ClassInfo>& info, int32_t value)
    {
        for (const auto& [known, v, index] : _boxes) {
            if (known == info.get() && v == value) return Value::Object(index);
        }
        const uint32_t index = Class(info, {Value::Int32(value)});
        _graph.objects[index].valueType = true;
        _boxes.emplace_back(info.get(), value, index);
        return Value::Object(index);
    }

    Value List(const std::shared_ptr<const ClassInfo>& info, uint32_t items, int32_t size, int32_t version)
    {
        return Value::Object(Class(info, {Value::Object(items), Value::Int32(size), Value::Int32(version)}));
    }

    // The runtime's lists of capacity 0 all share one static empty array per element type; so do ours, which
    // gives the same references (and ids) as the runtime's output.
    uint32_t BinaryArray(const std::shared_ptr<const TypeInfo>& element, std::vector<Value> elements)
    {
        uint32_t* empty = nullptr;
        if (elements.empty()) {
            empty = element == _schema.difficultyElement ? &_emptyDifficulties : &_emptyLists;
            if (*empty != kNone) return *empty;
        }
        Object array;
        array.kind = ObjectKind::Array;
        array.arrayRecord = ArrayRecord::Binary;
        array.binaryArrayType = BinaryArrayType::Single;
        array.lengths = {static_cast<int32_t>(elements.size())};
        array.elementType = element;
        array.elements = std::move(elements);
        const uint32_t index = _graph.Add(std::move(array));
        if (empty) *empty = index;
        return index;
    }

    // --- a member's value by the member's type
    Value Make(int32_t value) { return Value::Int32(value); }
    Value Make(bool value) { return Value::Boolean(value); }
    Value Make(WorldManager::Country country) { return Enum(_schema.country, static_cast<int32_t>(country)); }
    Value Make(Enums::DifficultyState state) { return Enum(_schema.difficulty, static_cast<int32_t>(state)); }

    Value Make(const RecordList<int32_t>& list)
    {
        if (list.IsNull()) return Value::Null();
        if (list.Capacity() == 0) {
            if (_emptyInts == kNone) _emptyInts = _graph.Add(IntArray(list));
            return List(_schema.listInt, _emptyInts, 0, list.Version());
        }
        return List(_schema.listInt, _graph.Add(IntArray(list)), list.Count(), list.Version());
    }

    Object IntArray(const RecordList<int32_t>& list)
    {
        Object array;
        array.kind = ObjectKind::Array;
        array.arrayRecord = ArrayRecord::SinglePrimitive;
        array.lengths = {list.Capacity()};
        array.elementType = _schema.int32Element;
        array.raw.assign(static_cast<size_t>(list.Capacity()) * 4, 0);  // the unused tail is written as zeros
        if (!list.Empty()) std::memcpy(array.raw.data(), list.Items().data(), list.Items().size() * 4);
        return array;
    }

    Value Make(const RecordList<Enums::DifficultyState>& list)
    {
        if (list.IsNull()) return Value::Null();
        std::vector<Value> elements;
        elements.reserve(static_cast<size_t>(list.Capacity()));
        for (Enums::DifficultyState state : list.Items())
            elements.push_back(Enum(_schema.difficulty, static_cast<int32_t>(state)));
        while (elements.size() < static_cast<size_t>(list.Capacity())) elements.push_back(Enum(_schema.difficulty, 0));
        return List(_schema.listDifficulty, BinaryArray(_schema.difficultyElement, std::move(elements)), list.Count(),
                    list.Version());
    }

    Value Make(const RecordList<std::optional<RecordList<int32_t>>>& list)
    {
        if (list.IsNull()) return Value::Null();
        std::vector<Value> elements(static_cast<size_t>(list.Capacity()));  // nulls beyond the size
        for (size_t i = 0; i < list.Items().size(); ++i) {
            if (list.Items()[i]) elements[i] = Make(*list.Items()[i]);
        }
        return List(_schema.listListInt, BinaryArray(_schema.listIntElement, std::move(elements)), list.Count(),
                    list.Version());
    }

    NrbfGraph Finish(uint32_t root)
    {
        _graph.root = root;
        return std::move(_graph);
    }

private:
    const Schema& _schema;
    static constexpr uint32_t kNone = 0xFFFFFFFF;
    NrbfGraph _graph;
    std::vector<std::tuple<const ClassInfo*, int32_t, uint32_t>> _boxes;
    uint32_t _emptyInts = kNone, _emptyDifficulties = kNone, _emptyLists = kNone;
};

// ---------------------------------------------------------------- graph -> record

struct MapError {
    std::string message;
};

// Where a value sits in the record ("_countryFoundTierReward[3]._size"); formatted only when a read fails.
struct Where {
    const Where* parent = nullptr;
    std::string_view name;  // a member's name; empty for an element
    int32_t index = -1;

    Where Member(std::string_view member) const { return {this, member, -1}; }
    Where At(int32_t element) const { return {this, {}, element}; }
    std::string Text() const
    {
        std::string text = parent ? parent->Text() : std::string();
        if (name.empty()) return text + "[" + std::to_string(index) + "]";
        return text.empty() ? std::string(name) : text + "." + std::string(name);
    }
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw MapError{where + ": " + what}; }
[[noreturn]] void Fail(const Where& where, const std::string& what) { Fail(where.Text(), what); }

// Bounds the entries a record may hold: a list the stream references many times is read as many copies, and a
// small stream could otherwise ask for a huge record.
struct Budget {
    size_t left = size_t{1} << 22;

    void Spend(size_t entries, const Where& where)
    {
        if (entries > left) Fail(where, "record too large (more than 4194304 list entries in all)");
        left -= entries;
    }
};

// Every member that must be an object is checked before it is read, with its place in the record.
const Object* ClassObject(const NrbfGraph& graph, const Value& value, const Where& where)
{
    const Object* object = graph.Deref(value);
    if (!object || object->kind != ObjectKind::Class || !object->classInfo) Fail(where, "not a class object");
    return object;
}

int32_t ReadInt32(const Value& value, const Where& where)
{
    if (!value.IsPrimitive(PrimitiveType::Int32)) Fail(where, "not an Int32");
    return value.AsInt32();
}

bool ReadBoolean(const Value& value, const Where& where)
{
    if (!value.IsPrimitive(PrimitiveType::Boolean)) Fail(where, "not a Boolean");
    return value.AsBoolean();
}

// An enumeration value: an object of the enumeration's class with its Int32 member "value__".
int32_t ReadEnum(const NrbfGraph& graph, const Value& value, std::string_view className, const Where& where)
{
    const Object* object = ClassObject(graph, value, where);
    if (object->classInfo->name != className)
        Fail(where, "class " + object->classInfo->name + " is not " + std::string(className));
    const Value* inner = object->Member("value__");
    if (!inner) Fail(where, "enumeration value without value__");
    return ReadInt32(*inner, where.Member("value__"));
}

// The shape of a list object: its backing array (nullptr when missing or null), size and version.
struct ListShape {
    const Object* items = nullptr;
    int32_t size = 0;
    int32_t version = 0;
    int32_t capacity = 0;
};

// A List<T> is three members in any order; duplicates and wrong types are refused rather than guessed at.
ListShape ReadListShape(const NrbfGraph& graph, const Object& list, const Where& where)
{
    if (!list.classInfo->name.starts_with(kListPrefix)) Fail(where, "class " + list.classInfo->name + " is not a list");
    ListShape shape;
    bool seenItems = false, seenSize = false, seenVersion = false;
    for (size_t i = 0; i < list.members.size(); ++i) {
        const std::string& name = list.classInfo->memberNames[i];
        const Value& value = list.members[i];
        if (name == "_items") {
            if (seenItems) Fail(where, "duplicate member _items");
            seenItems = true;
            if (value.IsNull()) continue;
            shape.items = graph.Deref(value);
            if (!shape.items || shape.items->kind != ObjectKind::Array) Fail(where.Member("_items"), "not an array");
            if (shape.items->lengths.size() != 1) Fail(where.Member("_items"), "not a one-dimensional array");
        } else if (name == "_size") {
            if (seenSize) Fail(where, "duplicate member _size");
            seenSize = true;
            shape.size = ReadInt32(value, where.Member("_size"));
        } else if (name == "_version") {
            if (seenVersion) Fail(where, "duplicate member _version");
            seenVersion = true;
            shape.version = ReadInt32(value, where.Member("_version"));
        }
    }
    const size_t capacity = shape.items ? shape.items->ElementCount() : 0;
    if (shape.size < 0) Fail(where.Member("_size"), "negative");
    if (static_cast<size_t>(shape.size) > capacity)
        Fail(where.Member("_size"), std::to_string(shape.size) + " exceeds the capacity " + std::to_string(capacity));
    shape.capacity = static_cast<int32_t>(capacity);
    return shape;
}

// A list's shape with its entries paid for, or nullopt when the list is stored as null.
std::optional<ListShape> ReadPaidListShape(const NrbfGraph& graph, const Value& value, const Where& where,
                                           Budget& budget)
{
    if (value.IsNull()) return std::nullopt;
    const ListShape shape = ReadListShape(graph, *ClassObject(graph, value, where), where);
    budget.Spend(static_cast<size_t>(shape.size), where);
    return shape;
}

// A list of Int32, or nullopt when stored as null.
std::optional<RecordList<int32_t>> ReadIntList(const NrbfGraph& graph, const Value& value, const Where& where,
                                               Budget& budget)
{
    const std::optional<ListShape> shape = ReadPaidListShape(graph, value, where, budget);
    if (!shape) return std::nullopt;
    std::vector<int32_t> items;
    if (shape->items) {
        const TypeInfo* element = shape->items->elementType.get();
        if (!element || element->binaryType != BinaryType::Primitive || element->primitive != PrimitiveType::Int32)
            Fail(where.Member("_items"), "not an Int32 array");
        items.resize(static_cast<size_t>(shape->size));
        if (shape->size > 0) std::memcpy(items.data(), shape->items->raw.data(), items.size() * 4);
    }
    return RecordList<int32_t>(std::move(items), shape->capacity, shape->version);
}

// A list whose array holds records (not primitives), each read by readElement(value, where). Capacity and version
// are kept, so a record read and written back is byte for byte the same.
template <typename T, typename ReadElement>
RecordList<T> ReadRecordList(const NrbfGraph& graph, const Value& value, const Where& where, Budget& budget,
                             ReadElement readElement)
{
    const std::optional<ListShape> shape = ReadPaidListShape(graph, value, where, budget);
    if (!shape) return RecordList<T>::Null();
    std::vector<T> items;
    if (shape->items) {
        if (shape->items->IsPrimitiveArray()) Fail(where.Member("_items"), "an array of primitives");
        items.reserve(static_cast<size_t>(shape->size));
        for (int32_t i = 0; i < shape->size; ++i)
            items.push_back(readElement(shape->items->elements[static_cast<size_t>(i)], where.At(i)));
    }
    return RecordList<T>(std::move(items), shape->capacity, shape->version);
}

// One member of a record being read: its value and place, and reads of it by the type of the field it fills.
struct MemberReader {
    const NrbfGraph& graph;
    const Value& value;
    Where at;
    Budget& budget;

    void Read(int32_t& out) const { out = ReadInt32(value, at); }
    void Read(bool& out) const { out = ReadBoolean(value, at); }
    void Read(WorldManager::Country& out) const
    {
        out = static_cast<WorldManager::Country>(ReadEnum(graph, value, kCountry, at));
    }
    void Read(Enums::DifficultyState& out) const
    {
        out = static_cast<Enums::DifficultyState>(ReadEnum(graph, value, kDifficulty, at));
    }
    void Read(RecordList<int32_t>& out) const
    {
        out = ReadIntList(graph, value, at, budget).value_or(RecordList<int32_t>::Null());
    }
    void Read(RecordList<Enums::DifficultyState>& out) const
    {
        out = ReadRecordList<Enums::DifficultyState>(graph, value, at, budget, [this](const Value& v, const Where& w) {
            return static_cast<Enums::DifficultyState>(ReadEnum(graph, v, kDifficulty, w));
        });
    }
    // Inner lists may be null in the runtime's record; they stay null rather than become empty.
    void Read(RecordList<std::optional<RecordList<int32_t>>>& out) const
    {
        out = ReadRecordList<std::optional<RecordList<int32_t>>>(
            graph, value, at, budget,
            [this](const Value& v, const Where& w) { return ReadIntList(graph, v, w, budget); });
    }
};

// Calls read(name, value) for each member of the root object of class `className`; a member that appears twice is
// refused.
template <typename Read>
void ForEachRootMember(const NrbfGraph& graph, std::string_view className, Read read)
{
    if (graph.root >= graph.objects.size()) Fail("root", "missing");
    const Object& root = graph.objects[graph.root];
    if (root.kind != ObjectKind::Class || !root.classInfo) Fail("root", "not a class object");
    if (root.classInfo->name != className)
        Fail("root", "class " + root.classInfo->name + " is not " + std::string(className));
    uint32_t seen = 0;
    for (size_t i = 0; i < root.members.size(); ++i) {
        const std::string& name = root.classInfo->memberNames[i];
        const int bit = read(name, root.members[i]);  // the field's position
        if (bit < 0) continue;                        // a member the record does not define
        if (seen & (1u << bit)) Fail(name, "duplicate member");
        seen |= 1u << bit;
    }
}

// Runs a mapping, turning its failure into a message.
template <typename Record, typename Mapping>
std::optional<Record> Guarded(Mapping mapping, std::string* error)
{
    try {
        return mapping();
    } catch (const MapError& e) {
        if (error) *error = "record: " + e.message;
    } catch (const std::bad_alloc&) {
        if (error) *error = "record: out of memory";
    }
    return std::nullopt;
}

std::vector<uint8_t> WriteOrEmpty(const NrbfGraph& graph)
{
    // A graph made by GraphBuilder always fits its types; an empty result would be a bug of ours.
    auto bytes = NrbfWriter::Write(graph);
    return bytes ? std::move(*bytes) : std::vector<uint8_t>{};
}

// The record as a graph: one class object whose members are the stored fields in declaration order.
template <typename Record>
NrbfGraph GraphOf(const Record& record, const std::shared_ptr<const ClassInfo>& info)
{
    GraphBuilder b;
    // The builder adds the objects in any order, the writer orders them.
    std::vector<Value> members;
    ForEachRecordField<Record>([&](const auto& field) { members.push_back(b.Make(record.*(field.pointer))); });
    return b.Finish(b.Class(info, std::move(members)));
}

// Members are read by name, unknown ones skipped; the budget caps what a forged size can make us allocate.
template <typename Record>
std::optional<Record> RecordOf(const NrbfGraph& graph, std::string* error)
{
    return Guarded<Record>(
        [&graph] {
            Record out;
            Budget budget;
            ForEachRootMember(graph, RecordFields<Record>::CLASS_NAME, [&](const std::string& name, const Value& v) {
                const MemberReader member{graph, v, Where{nullptr, name}, budget};
                return VisitRecordField<Record>(name, [&](const auto& field) { member.Read(out.*(field.pointer)); });
            });
            return out;
        },
        error);
}

}  // namespace

// ---------------------------------------------------------------- public

NrbfGraph RecordCodec::ToGraph(const PlayerStatistics& record) { return GraphOf(record, TheSchema().playerStatistics); }

NrbfGraph RecordCodec::ToGraph(const PrevData& record) { return GraphOf(record, TheSchema().prevData); }

std::optional<PlayerStatistics> RecordCodec::PlayerStatisticsFromGraph(const NrbfGraph& graph, std::string* error)
{
    return RecordOf<PlayerStatistics>(graph, error);
}

std::optional<PrevData> RecordCodec::PrevDataFromGraph(const NrbfGraph& graph, std::string* error)
{
    return RecordOf<PrevData>(graph, error);
}

std::vector<uint8_t> RecordCodec::EncodePlayerStatistics(const PlayerStatistics& record)
{
    return WriteOrEmpty(ToGraph(record));
}

std::vector<uint8_t> RecordCodec::EncodePrevData(const PrevData& record) { return WriteOrEmpty(ToGraph(record)); }

std::optional<PlayerStatistics> RecordCodec::DecodePlayerStatistics(std::span<const uint8_t> bytes, std::string* error)
{
    auto graph = Reader().Read(bytes, error);
    if (!graph) return std::nullopt;
    return PlayerStatisticsFromGraph(*graph, error);
}

std::optional<PrevData> RecordCodec::DecodePrevData(std::span<const uint8_t> bytes, std::string* error)
{
    auto graph = Reader().Read(bytes, error);
    if (!graph) return std::nullopt;
    return PrevDataFromGraph(*graph, error);
}

// Streams that leave member types out still read: the types come from our own schema.
std::optional<TypeInfo> RecordCodec::KnownMemberType(std::string_view className, std::string_view memberName)
{
    const Schema& s = TheSchema();
    for (const auto* info : {s.playerStatistics.get(), s.prevData.get(), s.country.get(), s.difficulty.get()}) {
        if (info->name != className) continue;
        const int32_t index = info->MemberIndex(memberName);
        if (index < 0) return std::nullopt;
        return info->memberTypes[static_cast<size_t>(index)];
    }
    if (className.starts_with(kListPrefix)) {
        if (memberName == "_size" || memberName == "_version") return Primitive(PrimitiveType::Int32);
        if (memberName == "_items") return TypeInfo{};  // an array record of any kind
    }
    return std::nullopt;
}

// One reader for both records, set up once with our schema.
const NrbfReader& RecordCodec::Reader()
{
    static const NrbfReader reader([] {
        ReaderOptions options;
        options.resolveMemberType = &RecordCodec::KnownMemberType;
        return options;
    }());
    return reader;
}

}  // namespace nrbf
