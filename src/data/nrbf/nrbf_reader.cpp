/*
 * Turns the bytes of one MS-NRBF stream into an object graph, or into an error text. A cursor
 * hands out bounds-checked fields, and a recursive parser consumes the records in stream order,
 * registering objects under their stream ids. References may point forward, so they are noted
 * while parsing and patched in a second pass, after the end record. Failures inside the parser
 * travel as an exception up to the public entry point, which drops the partial graph. Depth,
 * element and remaining-length checks keep small inputs from demanding unbounded recursion or
 * memory.
 */
#include "data/nrbf/nrbf_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>

namespace nrbf {

// Integers and primitive values are copied straight from the stream with memcpy, so a big-endian
// host would get their bytes reversed.
static_assert(std::endian::native == std::endian::little, "the stream's integers are read in place");

namespace {

// Thrown inside the parser only; Read turns it into an error message.
struct ParseError {
    std::string message;
};

// Being noreturn lets callers use it as the last statement of a branch that would otherwise have
// to produce a value.
[[noreturn]] void Fail(std::string message) { throw ParseError{std::move(message)}; }

std::string At(size_t offset) { return " at offset " + std::to_string(offset); }

// Bounds-checked little-endian reads over the stream.
class Cursor {
public:
    explicit Cursor(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    size_t Offset() const { return _pos; }
    size_t Left() const { return _bytes.size() - _pos; }

    void Need(size_t count, const char* what) const
    {
        // Compares with what is left instead of adding to the position, so a huge count cannot
        // wrap around and pass. Each read goes through this check before it moves the position.
        if (count > Left()) Fail(std::string("stream ends inside ") + what + At(_pos));
    }
    uint8_t U8(const char* what)
    {
        Need(1, what);
        return _bytes[_pos++];
    }
    int32_t I32(const char* what)
    {
        Need(4, what);
        int32_t v;
        std::memcpy(&v, _bytes.data() + _pos, 4);
        _pos += 4;
        return v;
    }
    // A count or length field: refused when negative.
    int32_t Count(const char* what)
    {
        // Remembers where the field starts, because I32 has already moved past it when the sign is
        // checked.
        const size_t at = _pos;
        const int32_t v = I32(what);
        if (v < 0) Fail(std::string("negative ") + what + At(at));
        return v;
    }
    // Returns a view into the caller's buffer, not a copy; whoever keeps the data must copy it, as
    // String and ReadPrimitiveElements do.
    std::span<const uint8_t> Bytes(size_t count, const char* what)
    {
        Need(count, what);
        auto span = _bytes.subspan(_pos, count);
        _pos += count;
        return span;
    }
    // LengthPrefixedString: a 7-bit variable-length length (at most 5 bytes, at most 2^31 - 1) and UTF-8 bytes.
    std::string String(const char* what)
    {
        const size_t at = _pos;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = U8(what);
            // Four bytes have supplied 28 bits, so the fifth may add only 3 more. The mask also
            // covers the continuation bit, which is what ends the loop here at the latest.
            if (i == 4 && (b & 0xF8) != 0) Fail(std::string("bad string length of ") + what + At(at));
            // The low seven bits come first: bytes 0xAC 0x02 give 0x2C + (2 << 7) = 44 + 256 =
            // 300.
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        // The length is checked against the remaining bytes before the string is allocated. The
        // bytes are taken over as they are, without checking that they form valid UTF-8.
        auto span = Bytes(length, what);
        return std::string(reinterpret_cast<const char*>(span.data()), span.size());
    }

private:
    std::span<const uint8_t> _bytes;
    size_t _pos = 0;
};

// Where a reference must be patched once every object is known.
struct Fixup {
    // Owner and slot are indices, not pointers, because the object vector may reallocate while
    // later records are read.
    uint32_t object;
    uint32_t slot;
    bool element;  // slot is in elements, else in members
    int32_t id;
    // Stream position of the reference, kept so that a missing target found in the second pass can
    // still be reported where it was used.
    size_t offset;
};

// One read element or member value: a value, or a run of nulls (array elements only).
struct Item {
    Value value;
    // Zero means an ordinary single item; an empty run in the stream is refused, so the two cannot
    // be confused.
    uint32_t nullRun = 0;
    bool reference = false;  // value is a reference to `id`, patched later
    int32_t id = 0;
};

class Parser {
public:
    // Keeps a reference to the options, which must outlive the parser. One parser serves one
    // stream, since Run moves the graph out at the end.
    Parser(std::span<const uint8_t> bytes, const ReaderOptions& options) : _in(bytes), _options(options)
    {
        // About one object per 40 bytes in the records' streams; the guess only saves reallocations.
        const size_t guess = std::min<size_t>(bytes.size() / 32 + 8, 4096);
        _graph.objects.reserve(guess);
        _ids.reserve(guess);
        _fixups.reserve(guess);
    }

    // Reads the header, then records until MessageEnd, then resolves references and the root.
    // Objects nested in others are consumed by the recursion, so this loop sees only the records
    // that stand at top level.
    NrbfGraph Run()
    {
        ReadHeader();
        for (;;) {
            const size_t at = _in.Offset();
            const uint8_t type = _in.U8("record type");
            if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (type == static_cast<uint8_t>(RecordType::BinaryLibrary)) {
                ReadLibrary();
                continue;
            }
            if (!IsReferenceable(type))
                Fail("record type " + std::to_string(type) + " not allowed at top level" + At(at));
            ReadReferenceable(static_cast<RecordType>(type), at, 0);
        }
        // Anything after the end record is refused, so a stream with data appended does not pass
        // as valid.
        if (_in.Left() != 0) Fail(std::to_string(_in.Left()) + " bytes after MessageEnd" + At(_in.Offset()));

        // Only now are all ids known. A reference to an object defined later, or back to an object
        // that contains it, resolves the same way as any other; until here its slot holds a null
        // value.
        for (const Fixup& fixup : _fixups) {
            auto it = _ids.find(fixup.id);
            if (it == _ids.end()) Fail("reference to missing object " + std::to_string(fixup.id) + At(fixup.offset));
            Object& owner = _graph.objects[fixup.object];
            Value& slot = fixup.element ? owner.elements[fixup.slot] : owner.members[fixup.slot];
            slot = Value::Object(it->second);
        }
        // The header names the root by id before any object exists, so it can be looked up only
        // after the whole stream is read.
        auto root = _ids.find(_rootId);
        if (root == _ids.end()) Fail("root object " + std::to_string(_rootId) + " is missing");
        _graph.root = root->second;
        return std::move(_graph);
    }

private:
    // Picks the records that define an object with an id of its own. Nulls, references, typed
    // primitives, libraries and the end mark are excluded and are handled, or refused, by the
    // callers.
    static bool IsReferenceable(uint8_t type)
    {
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    void ReadHeader()
    {
        if (_in.U8("header") != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            Fail("stream does not start with a SerializedStreamHeader");
        _rootId = _in.I32("header");
        _in.I32("header");  // HeaderId: -1 when there are no headers; not used
        const int32_t major = _in.I32("header");
        const int32_t minor = _in.I32("header");
        if (major != 1 || minor != 0)
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    }

    // A library record must come before the first class or type that uses its id, because Library
    // looks it up at once; unlike object references, library ids are not patched later.
    void ReadLibrary()
    {
        const size_t at = _in.Offset();
        const int32_t id = _in.I32("BinaryLibrary");
        std::string name = _in.String("library name");
        if (!_libraries.emplace(id, std::move(name)).second)
            Fail("duplicate library id " + std::to_string(id) + At(at));
    }

    const std::string& Library(int32_t id, size_t at)
    {
        auto it = _libraries.find(id);
        if (it == _libraries.end()) Fail("unknown library id " + std::to_string(id) + At(at));
        return it->second;
    }

    // Registers a new object under its stream id; returns its index.
    uint32_t NewObject(Object object, size_t at)
    {
        // Id 0 is refused here and in references alike, so a valid reference has a nonzero id.
        if (object.id == 0) Fail("object id 0" + At(at));
        // The index is the position push_back is about to fill. Nothing may be added to the vector
        // between these lines, or the id would map to the wrong object.
        const auto index = static_cast<uint32_t>(_graph.objects.size());
        if (!_ids.emplace(object.id, index).second) Fail("duplicate object id " + std::to_string(object.id) + At(at));
        _graph.objects.push_back(std::move(object));
        return index;
    }

    PrimitiveType ReadPrimitiveType(bool forArray)
    {
        const size_t at = _in.Offset();
        const auto type = static_cast<PrimitiveType>(_in.U8("primitive type"));
        if (!IsMemberPrimitive(type)) Fail("bad primitive type " + std::to_string(static_cast<int>(type)) + At(at));
        // Char and Decimal vary in length in the stream, so their elements could not be kept as
        // packed bytes whose count follows from a fixed size.
        if (forArray && PrimitiveSize(type) == 0) Fail("unsupported primitive array of Char or Decimal" + At(at));
        return type;
    }

    // The additional type information that follows a BinaryTypeEnum.
    TypeInfo ReadTypeInfo(BinaryType binaryType, size_t at)
    {
        // How many bytes follow depends on the kind: one for a primitive, a string for a system
        // class, a string and an id for a library class, none for the rest. Reading the wrong
        // amount would shift everything after it.
        TypeInfo info;
        info.binaryType = binaryType;
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                info.primitive = ReadPrimitiveType(binaryType == BinaryType::PrimitiveArray);
                break;
            case BinaryType::SystemClass:
                info.className = _in.String("class name");
                break;
            case BinaryType::Class: {
                info.className = _in.String("class name");
                const size_t libraryAt = _in.Offset();
                info.library = Library(_in.I32("library id"), libraryAt);
                break;
            }
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                Fail("bad binary type " + std::to_string(static_cast<int>(binaryType)) + At(at));
        }
        return info;
    }

    Value ReadPrimitive(PrimitiveType type)
    {
        Value value;
        value.kind = ValueKind::Primitive;
        value.type = type;
        if (type == PrimitiveType::Decimal) {
            // The text does not fit in 64 bits, so it goes into the graph's list and the value
            // keeps its index, taken before the push.
            value.bits = _graph.decimals.size();
            _graph.decimals.push_back(_in.String("Decimal"));
            return value;
        }
        if (type == PrimitiveType::Char) {
            // One character in UTF-8: its lead byte says how many bytes follow.
            const size_t at = _in.Offset();
            const uint8_t lead = _in.U8("Char");
            const int extra = lead < 0x80             ? 0
                              : (lead & 0xE0) == 0xC0 ? 1
                              : (lead & 0xF0) == 0xE0 ? 2
                              : (lead & 0xF8) == 0xF0 ? 3
                                                      : -1;
            if (extra < 0) Fail("bad UTF-8 Char" + At(at));
            // The lead byte stays lowest and each continuation byte goes eight bits higher: C3 A9
            // becomes 0xA9C3.
            value.bits = lead;
            for (int i = 1; i <= extra; ++i) {
                const uint8_t next = _in.U8("Char");
                if ((next & 0xC0) != 0x80) Fail("bad UTF-8 Char" + At(at));
                value.bits |= static_cast<uint64_t>(next) << (8 * i);
            }
            return value;
        }
        const size_t size = PrimitiveSize(type);
        auto bytes = _in.Bytes(size, "primitive value");
        // Fills only the low bytes and leaves the rest zero, so an Int32 of -1 is stored as
        // 0x00000000FFFFFFFF and AsInt32 returns -1 again.
        std::memcpy(&value.bits, bytes.data(), size);
        return value;
    }

    void CheckDepth(size_t depth, size_t at) const
    {
        // Each nested object adds calls to the stack, and this limit bounds them. Top-level
        // objects have depth 0, so a limit of 2 admits an object, its child and its grandchild.
        if (depth > _options.maxDepth) Fail("records nested too deeply" + At(at));
    }

    void SpendElements(size_t count, size_t at)
    {
        // The budget is shared by the whole stream, not granted per array. The spent count never
        // exceeds the limit, so the subtraction cannot wrap.
        if (count > _options.maxElements - _elements) Fail("too many array elements" + At(at));
        _elements += count;
    }

    // A member value or array element written as a record. Null runs only where `inArray`.
    Item ReadItem(bool inArray, size_t depth)
    {
        // Loops because library records may stand in front of the value; they are registered and
        // skipped until a record that yields an item arrives.
        for (;;) {
            const size_t at = _in.Offset();
            const auto type = static_cast<RecordType>(_in.U8("record type"));
            switch (type) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::MemberReference: {
                    Item item;
                    item.reference = true;
                    item.id = _in.I32("MemberReference");
                    if (item.id == 0) Fail("reference to object id 0" + At(at));
                    return item;
                }
                case RecordType::ObjectNull:
                    // The default item holds a null value with no run and no reference, so a
                    // single null fills one slot like any other value.
                    return {};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) Fail("null run outside an array" + At(at));
                    Item item;
                    item.nullRun = type == RecordType::ObjectNullMultiple256
                                       ? _in.U8("null count")
                                       : static_cast<uint32_t>(_in.Count("null count"));
                    // An empty run would look like a single null to ReadRecordElements and wrongly
                    // fill one slot.
                    if (item.nullRun == 0) Fail("empty null run" + At(at));
                    return item;
                }
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType primitive = ReadPrimitiveType(false);
                    return Item{ReadPrimitive(primitive)};
                }
                default:
                    if (!IsReferenceable(static_cast<uint8_t>(type)))
                        Fail("record type " + std::to_string(static_cast<int>(type)) + " not allowed as a value" +
                             At(at));
                    // The record type byte is already consumed, so type and offset are passed on.
                    // This is the step that deepens the recursion.
                    return Item{Value::Object(ReadReferenceable(type, at, depth + 1))};
            }
        }
    }

    void Place(uint32_t owner, uint32_t slot, bool element, const Item& item, size_t at)
    {
        // Inline values and nulls are already final and need no entry; only references wait for
        // the second pass in Run.
        if (item.reference) _fixups.push_back({owner, slot, element, item.id, at});
    }

    // Reads the body of one object record, whose type byte the caller has consumed, and returns
    // the object's index in the graph. Nested objects come back here through ReadItem.
    uint32_t ReadReferenceable(RecordType type, size_t at, size_t depth)
    {
        CheckDepth(depth, at);
        switch (type) {
            case RecordType::ClassWithId: {
                Object object;
                object.id = _in.I32("ClassWithId");
                const size_t metaAt = _in.Offset();
                const int32_t metadataId = _in.I32("ClassWithId");
                // Metadata must come from a class object already registered, since its member
                // types are needed at once to read the values. That object may still be in the
                // middle of its own members, as it is registered before them.
                auto it = _ids.find(metadataId);
                if (it == _ids.end() || _graph.objects[it->second].kind != ObjectKind::Class)
                    Fail("ClassWithId refers to unknown class metadata " + std::to_string(metadataId) + At(metaAt));
                // Objects of the same class share one ClassInfo instead of each holding a copy.
                object.classInfo = _graph.objects[it->second].classInfo;
                return ReadClassMembers(std::move(object), at, depth);
            }
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembers: {
                const bool typed =
                    type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes;
                const bool system =
                    type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::SystemClassWithMembers;
                Object object;
                object.id = _in.I32("class record");
                auto info = std::make_shared<ClassInfo>();
                info->name = _in.String("class name");
                info->system = system;
                const int32_t count = _in.Count("member count");
                // Each member costs at least one byte of name, plus one byte of type when typed.
                _in.Need(static_cast<size_t>(count) * (typed ? 2 : 1), "member names");
                info->memberNames.reserve(static_cast<size_t>(count));
                for (int32_t i = 0; i < count; ++i) info->memberNames.push_back(_in.String("member name"));
                info->memberTypes.resize(static_cast<size_t>(count));
                if (typed) {
                    std::vector<uint8_t> binaryTypes(static_cast<size_t>(count));
                    // The stream lists the type bytes of all members first and their additional
                    // information afterwards, in the same order. The two loops therefore cannot be
                    // merged.
                    for (auto& b : binaryTypes) b = _in.U8("member types");
                    for (int32_t i = 0; i < count; ++i) {
                        info->memberTypes[static_cast<size_t>(i)] =
                            ReadTypeInfo(static_cast<BinaryType>(binaryTypes[static_cast<size_t>(i)]), _in.Offset());
                    }
                } else {
                    // A primitive member has no record byte of its own, so its width must be known
                    // in advance. Without a type from the resolver the rest of the stream could
                    // not be followed, hence the refusal.
                    for (int32_t i = 0; i < count; ++i) {
                        std::optional<TypeInfo> resolved;
                        if (_options.resolveMemberType)
                            resolved =
                                _options.resolveMemberType(info->name, info->memberNames[static_cast<size_t>(i)]);
                        if (!resolved)
                            Fail("untyped class record " + info->name + ": type of member " +
                                 info->memberNames[static_cast<size_t>(i)] + " unknown" + At(at));
                        info->memberTypes[static_cast<size_t>(i)] = std::move(*resolved);
                    }
                }
                // The library id comes after the member types, and system classes have none; their
                // library name stays empty.
                if (!system) {
                    const size_t libraryAt = _in.Offset();
                    info->library = Library(_in.I32("library id"), libraryAt);
                }
                object.classInfo = std::move(info);
                return ReadClassMembers(std::move(object), at, depth);
            }
            case RecordType::BinaryObjectString: {
                Object object;
                object.kind = ObjectKind::String;
                object.id = _in.I32("BinaryObjectString");
                object.text = _in.String("string value");
                return NewObject(std::move(object), at);
            }
            case RecordType::ArraySinglePrimitive: {
                Object object;
                object.kind = ObjectKind::Array;
                object.arrayRecord = ArrayRecord::SinglePrimitive;
                object.id = _in.I32("array record");
                const int32_t length = _in.Count("array length");
                object.lengths = {length};
                auto element = std::make_shared<TypeInfo>();
                element->binaryType = BinaryType::Primitive;
                element->primitive = ReadPrimitiveType(true);
                object.elementType = std::move(element);
                ReadPrimitiveElements(object, static_cast<size_t>(length));
                return NewObject(std::move(object), at);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                Object object;
                object.kind = ObjectKind::Array;
                object.arrayRecord =
                    type == RecordType::ArraySingleObject ? ArrayRecord::SingleObject : ArrayRecord::SingleString;
                object.id = _in.I32("array record");
                const int32_t length = _in.Count("array length");
                // Keeps the declared length; ReadRecordElements must then deliver exactly that
                // many elements, nulls included.
                object.lengths = {length};
                auto element = std::make_shared<TypeInfo>();
                element->binaryType = type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
                object.elementType = std::move(element);
                return ReadRecordElements(std::move(object), static_cast<size_t>(length), at, depth);
            }
            case RecordType::BinaryArray:
                return ReadBinaryArray(at, depth);
            default:
                Fail("record type " + std::to_string(static_cast<int>(type)) + " is not an object" + At(at));
        }
    }

    uint32_t ReadClassMembers(Object object, size_t at, size_t depth)
    {
        // Copied before the object is moved into the graph, which leaves its own pointer empty. It
        // also keeps the reference below valid while nested objects make the object vector
        // reallocate.
        const std::shared_ptr<const ClassInfo> keep = object.classInfo;
        const ClassInfo& info = *keep;
        const size_t count = info.memberNames.size();
        _in.Need(count, "member values");  // every member value takes at least one byte
        object.valueType = object.id < 0;  // the runtime gives boxed values (written inline) negative ids
        // Registered before its members are read, so children get higher indices and can already
        // use this object's metadata. A duplicate id is also refused before any member is parsed.
        const uint32_t index = NewObject(std::move(object), at);
        std::vector<Value> members(count);
        for (size_t i = 0; i < count; ++i) {
            const TypeInfo& type = info.memberTypes[i];
            // Members declared primitive are stored bare, without a record type byte; all others,
            // strings included, come as records.
            if (type.binaryType == BinaryType::Primitive) {
                members[i] = ReadPrimitive(type.primitive);
                continue;
            }
            const size_t itemAt = _in.Offset();
            const Item item = ReadItem(false, depth);
            members[i] = item.value;
            Place(index, static_cast<uint32_t>(i), false, item, itemAt);
        }
        // Members were collected locally and are attached by index, because reading them may have
        // moved the object. Patching in Run relies on this vector having its full size.
        _graph.objects[index].members = std::move(members);
        return index;
    }

    void ReadPrimitiveElements(Object& object, size_t count)
    {
        const size_t size = PrimitiveSize(object.elementType->primitive);
        // Dividing avoids an overflow in count * size: with 10 bytes left and 4-byte elements, 10
        // / 4 = 2, so a count of 3 is refused. Callers have excluded types of size 0. These arrays
        // are bounded by the stream's length and do not draw on the element budget.
        if (count > _in.Left() / size)
            Fail("array of " + std::to_string(count) + " elements is longer than the stream" + At(_in.Offset()));
        auto bytes = _in.Bytes(count * size, "array elements");
        object.raw.assign(bytes.begin(), bytes.end());
    }

    uint32_t ReadRecordElements(Object object, size_t count, size_t at, size_t depth)
    {
        const uint32_t index = NewObject(std::move(object), at);
        std::vector<Value> elements;
        // The declared length alone is not trusted with an allocation; an array made mostly of
        // null runs simply grows the vector later.
        elements.reserve(std::min(count, _in.Left()));  // every record but a null run takes at least one byte
        while (elements.size() < count) {
            const size_t itemAt = _in.Offset();
            const Item item = ReadItem(true, depth);
            if (item.nullRun > 0) {
                // A run may fill the array exactly but not pass its end. It is checked and charged
                // before the resize, since a run of a few bytes can stand for millions of
                // elements.
                if (item.nullRun > count - elements.size()) Fail("null run longer than the array" + At(itemAt));
                SpendElements(item.nullRun, itemAt);
                elements.resize(elements.size() + item.nullRun);
                continue;
            }
            // References and inline values cost one element each, the same as every null in a run.
            SpendElements(1, itemAt);
            Place(index, static_cast<uint32_t>(elements.size()), true, item, itemAt);
            elements.push_back(item.value);
        }
        _graph.objects[index].elements = std::move(elements);
        return index;
    }

    uint32_t ReadBinaryArray(size_t at, size_t depth)
    {
        Object object;
        object.kind = ObjectKind::Array;
        object.arrayRecord = ArrayRecord::Binary;
        object.id = _in.I32("BinaryArray");
        const size_t typeAt = _in.Offset();
        const uint8_t arrayType = _in.U8("BinaryArray type");
        if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
            Fail("bad BinaryArray type" + At(typeAt));
        object.binaryArrayType = static_cast<BinaryArrayType>(arrayType);
        // Two independent traits of the type: whether several dimensions are allowed, and whether
        // lower bounds follow the lengths.
        const bool rectangular = object.binaryArrayType == BinaryArrayType::Rectangular ||
                                 object.binaryArrayType == BinaryArrayType::RectangularOffset;
        const bool offset = object.binaryArrayType == BinaryArrayType::SingleOffset ||
                            object.binaryArrayType == BinaryArrayType::JaggedOffset ||
                            object.binaryArrayType == BinaryArrayType::RectangularOffset;
        const size_t rankAt = _in.Offset();
        const int32_t rank = _in.Count("array rank");
        // Single and jagged arrays have exactly one dimension; rectangular ones may have 1 to 32.
        if (rank < 1 || rank > 32 || (!rectangular && rank != 1))
            Fail("bad array rank " + std::to_string(rank) + At(rankAt));
        size_t count = 1;
        for (int32_t i = 0; i < rank; ++i) {
            const int32_t length = _in.Count("array length");
            object.lengths.push_back(length);
            // Tests the product before multiplying. With a limit of 1000 and lengths 40 and 30,
            // the second step finds 40 > 1000 / 30 = 33 and stops before reaching 1200. A zero
            // length skips the division and makes the total 0.
            if (length != 0 && count > _options.maxElements / static_cast<size_t>(length))
                Fail("array too large" + At(rankAt));
            count *= static_cast<size_t>(length);
        }
        if (offset) {
            // Lower bounds follow only after all the lengths, one per dimension, and may be
            // negative, so they are read without the sign check.
            for (int32_t i = 0; i < rank; ++i) object.lowerBounds.push_back(_in.I32("array lower bound"));
        }
        const size_t elementAt = _in.Offset();
        const auto binaryType = static_cast<BinaryType>(_in.U8("array element type"));
        object.elementType = std::make_shared<TypeInfo>(ReadTypeInfo(binaryType, elementAt));
        if (binaryType == BinaryType::Primitive) {
            // ReadTypeInfo accepts Char and Decimal here because it applies the array restriction
            // only to PrimitiveArray, so the check is made again before the size is used as a
            // divisor.
            if (PrimitiveSize(object.elementType->primitive) == 0)
                Fail("unsupported primitive array of Char or Decimal" + At(elementAt));
            ReadPrimitiveElements(object, count);
            return NewObject(std::move(object), at);
        }
        // Elements of all dimensions are read as one flat sequence in stream order; only the
        // lengths record the shape.
        return ReadRecordElements(std::move(object), count, at, depth);
    }

    Cursor _in;
    const ReaderOptions& _options;
    NrbfGraph _graph;
    int32_t _rootId = 0;
    size_t _elements = 0;
    // Stream object id to index in the graph; ids may be negative and need not be consecutive.
    std::unordered_map<int32_t, uint32_t> _ids;
    std::unordered_map<int32_t, std::string> _libraries;
    std::vector<Fixup> _fixups;
};

}  // namespace

NrbfReader::NrbfReader(ReaderOptions options) : _options(std::move(options)) {}

// Every failure of a hostile stream, running out of memory included, becomes an error text rather than a crash.
std::optional<NrbfGraph> NrbfReader::Read(std::span<const uint8_t> bytes, std::string* error) const
{
    // The parser lives only inside this block, so a failure releases everything read so far and
    // the caller gets no partial graph. The bad_alloc handler must precede the general one, which
    // would otherwise catch it as its base class.
    try {
        Parser parser(bytes, _options);
        return parser.Run();
    } catch (const ParseError& e) {
        if (error) *error = "NRBF: " + e.message;
    } catch (const std::bad_alloc&) {
        if (error) *error = "NRBF: out of memory";
    } catch (const std::exception& e) {  // a resolver's failure
        if (error) *error = std::string("NRBF: ") + e.what();
    }
    return std::nullopt;
}

}  // namespace nrbf
