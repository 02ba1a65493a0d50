/*
 * Turns an NrbfGraph into a byte stream, or into an error message when the graph breaks one of the
 * format's rules. The root gets the first id and goes into a queue; each queued object is written
 * as a top-level record, and objects met for the first time on the way join the end of that queue.
 * Slots that hold a queued object carry only a reference, so a reference often precedes its
 * object. Strings are written in full at first use, and boxed class values are written in full in
 * every slot. One counter supplies the numbers for objects, boxed values and libraries, so the
 * order of calls that draw from it decides the ids in the output.
 */
#include "data/nrbf/nrbf_writer.h"

#include <bit>
#include <cstring>
#include <new>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace nrbf {

// WritePrimitive also relies on this: it copies the first bytes of value.bits in memory, which are
// the low ones only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "integers are written in place");

namespace {

// Thrown by Fail from any depth of the recursion and turned into the error text in Write, so it
// does not leave this file.
struct WriteError {
    std::string message;
};

[[noreturn]] void Fail(std::string message) { throw WriteError{std::move(message)}; }

// Each boxed class value inside another costs a level of recursion. The limit also ends the
// descent when a boxed value contains itself.
constexpr size_t kMaxInlineDepth = 64;
// Object indices are unsigned 32-bit and _previous is a signed 64-bit field, so neither of these
// negative markers can equal an index.
constexpr int64_t kNoObject = -1;
constexpr int64_t kLibraryKey = -2;  // the runtime looks libraries up by a key string: it is then "the previous object"

class Emitter {
public:
    // Keeps a reference to the graph, and later views and pointers into it, so the graph must stay
    // alive and unchanged until Run returns.
    explicit Emitter(const NrbfGraph& graph) : _graph(graph), _ids(graph.objects.size(), 0)
    {
        _out.reserve(4096);
        // A boxed value is written once per slot that holds it; a graph that shares boxed values among boxed values
        // could otherwise ask for exponentially many copies.
        for (const Object& object : graph.objects) _inlineBudget += object.members.size() + object.elements.size();
    }

    std::vector<uint8_t> Run()
    {
        // Checked here because WriteTopLevel indexes without a check; the other indices that reach
        // the queue have passed through At.
        if (_graph.root >= _graph.objects.size()) Fail("root index out of range");
        bool isNew = false;
        // Must be the first draw from the counter: the header names the root's id before the
        // root's record exists.
        const int32_t rootId = Lookup(_graph.root, isNew);
        U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        I32(rootId);
        I32(-1);  // HeaderId: no headers
        I32(1);
        I32(0);
        _queue.push_back(_graph.root);
        // Writing an object may append to the queue and move its storage, so the loop goes by
        // index and reads the size again each round.
        for (size_t head = 0; head < _queue.size(); ++head) WriteTopLevel(_queue[head]);
        U8(static_cast<uint8_t>(RecordType::MessageEnd));
        // Moves the buffer out, so an Emitter can run only once.
        return std::move(_out);
    }

private:
    // --- bytes
    void U8(uint8_t v) { _out.push_back(v); }
    void I32(int32_t v)
    {
        const size_t at = _out.size();
        _out.resize(at + 4);
        std::memcpy(_out.data() + at, &v, 4);
    }
    void Bytes(const void* data, size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        _out.insert(_out.end(), p, p + size);
    }
    void String(std::string_view text)
    {
        // The length has to fit a signed 32-bit integer; the check also makes the narrowing cast
        // below lossless.
        if (text.size() > 0x7FFFFFFF) Fail("string too long");
        auto length = static_cast<uint32_t>(text.size());
        // Seven bits per byte, lowest first, with the high bit set while more follow. Length 300
        // gives AC, then 300 >> 7 = 2 gives 02.
        while (length >= 0x80) {
            U8(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<uint8_t>(length));
        Bytes(text.data(), text.size());
    }
    void Record(RecordType type) { U8(static_cast<uint8_t>(type)); }

    // --- ids, the runtime's way
    int32_t Lookup(uint32_t index, bool& isNew)
    {
        // Asking twice in a row for the same object draws no number. A lookup after a different
        // object does, even when the object already has an id: for A, B, A, C the ids are 1, 2, 1,
        // 4, since the second A uses up 3.
        if (_previous == static_cast<int64_t>(index)) {
            isNew = false;
            return _previousId;
        }
        const int32_t number = _nextId++;
        // Ids start at 1, which leaves 0 free to mean unseen. This is true once per object, so an
        // object is queued at most once.
        isNew = _ids[index] == 0;
        if (isNew) _ids[index] = number;
        _previous = index;
        _previousId = _ids[index];
        return _previousId;
    }
    // Boxed values take a number from the shared counter and negate it: with the counter at 5 the
    // id is -5 and the next number is 6. _previous stays as it was.
    int32_t ValueTypeId() { return -(_nextId++); }

    // Id of the library; its BinaryLibrary record is written when it is first needed.
    int32_t Library(std::string_view name)
    {
        // A known library returns before the counter and _previous are touched, and writes
        // nothing. Callers use this to fetch an id in the middle of a record.
        if (auto it = _libraries.find(name); it != _libraries.end()) return it->second;
        const int32_t id = _nextId++;
        _previous = kLibraryKey;
        _libraries.emplace(name, id);
        Record(RecordType::BinaryLibrary);
        I32(id);
        String(name);
        return id;
    }

    const Object& At(uint32_t index) const
    {
        if (index >= _graph.objects.size()) Fail("object index out of range");
        return _graph.objects[index];
    }

    // --- records
    void WriteTopLevel(uint32_t index)
    {
        const Object& object = _graph.objects[index];
        const int32_t id = _ids[index];
        switch (object.kind) {
            case ObjectKind::Class:
                WriteClass(object, id, 0);
                break;
            case ObjectKind::String:
                Record(RecordType::BinaryObjectString);
                I32(id);
                String(object.text);
                break;
            case ObjectKind::Array:
                WriteArray(object, id);
                break;
        }
    }

    // Writes the full metadata for the first object of a ClassInfo and a short ClassWithId record
    // for later ones. The match is by address, so two equal ClassInfo objects at different
    // addresses each get full metadata.
    void WriteClass(const Object& object, int32_t id, size_t depth)
    {
        const ClassInfo* info = object.classInfo.get();
        if (!info) Fail("class object without class information");
        // Tested for every object, not just the first of its class, because the member loop below
        // indexes all three lists with one counter.
        if (info->memberTypes.size() != info->memberNames.size() || object.members.size() != info->memberNames.size()) {
            Fail("class " + info->name + ": member count does not match its metadata");
        }
        if (auto it = _classes.find(info); it != _classes.end()) {
            Record(RecordType::ClassWithId);
            I32(id);
            I32(it->second);
        } else {
            int32_t libraryId = 0;
            // Library may emit a whole BinaryLibrary record, so all libraries needed here come
            // before the class record begins. WriteTypeInfo then finds them registered and adds
            // only their ids.
            if (!info->system) libraryId = Library(info->library);
            for (const TypeInfo& type : info->memberTypes) {
                if (type.binaryType == BinaryType::Class) Library(type.library);
            }
            Record(info->system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
            I32(id);
            String(info->name);
            I32(static_cast<int32_t>(info->memberNames.size()));
            for (const std::string& name : info->memberNames) String(name);
            for (const TypeInfo& type : info->memberTypes) U8(static_cast<uint8_t>(type.binaryType));
            for (const TypeInfo& type : info->memberTypes) WriteTypeInfo(type);
            if (!info->system) I32(libraryId);
            // Registered before the members are written, so a boxed member of the same class can
            // already refer to this metadata.
            _classes.emplace(info, id);
        }
        for (size_t i = 0; i < object.members.size(); ++i) {
            const TypeInfo& type = info->memberTypes[i];
            const Value& value = object.members[i];
            if (type.binaryType == BinaryType::Primitive) {
                // Primitive members are written bare, with no type byte. A value of another size
                // would shift everything after it for whoever reads the stream.
                if (!value.IsPrimitive(type.primitive))
                    Fail("class " + info->name + ": member " + info->memberNames[i] +
                         " does not fit its primitive type");
                WritePrimitive(value);
            } else {
                WriteValue(value, depth);
            }
        }
    }

    void WriteTypeInfo(const TypeInfo& type)
    {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                String(type.className);
                // The library must already be registered, or its record would land inside the
                // current one.
                I32(Library(type.library));
                break;
            default:
                break;
        }
    }

    void WritePrimitive(const Value& value)
    {
        // For a Decimal, bits is an index into the graph's list of decimal texts, and the text is
        // written as a string.
        if (value.type == PrimitiveType::Decimal) {
            if (value.bits >= _graph.decimals.size()) Fail("Decimal value without text");
            String(_graph.decimals[value.bits]);
            return;
        }
        if (value.type == PrimitiveType::Char) {
            // A Char is held as its UTF-8 bytes, first byte lowest, and the lead byte gives the
            // length. For C3 A9, C3 & E0 is C0, so two bytes are written.
            const auto lead = static_cast<uint8_t>(value.bits);
            const size_t size = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 4;
            Bytes(&value.bits, size);
            return;
        }
        const size_t size = PrimitiveSize(value.type);
        if (size == 0) Fail("value of a type that is not a primitive");
        Bytes(&value.bits, size);
    }

    // A value written as a record (member of a non-primitive type, or element of a non-primitive array).
    void WriteValue(const Value& value, size_t depth)
    {
        switch (value.kind) {
            case ValueKind::Null:
                Record(RecordType::ObjectNull);
                return;
            case ValueKind::Primitive:
                Record(RecordType::MemberPrimitiveTyped);
                U8(static_cast<uint8_t>(value.type));
                WritePrimitive(value);
                return;
            case ValueKind::Object:
                break;
        }
        const Object& object = At(value.object);
        if (object.valueType && object.kind == ObjectKind::Class) {
            // Depth counts only boxed values within boxed values. Other objects go through the
            // queue, and their members and elements start again at 0.
            if (depth >= kMaxInlineDepth) Fail("boxed values nested too deeply");
            // The budget is the number of slots in the whole graph, enough when each boxed value
            // sits in one slot. Twenty boxed values whose two members both hold the next add 40
            // slots, yet the last would need 524,288 copies.
            if (_inlineBudget == 0) Fail("boxed values shared too often");
            --_inlineBudget;
            WriteClass(object, ValueTypeId(), depth + 1);
            return;
        }
        bool isNew = false;
        const int32_t id = Lookup(value.object, isNew);
        // A new string is written here instead of being queued; only a string that is the root
        // reaches WriteTopLevel.
        if (object.kind == ObjectKind::String && isNew) {
            Record(RecordType::BinaryObjectString);
            I32(id);
            String(object.text);
            return;
        }
        if (isNew) _queue.push_back(value.object);
        Record(RecordType::MemberReference);
        I32(id);
    }

    // Writes the pending run in its shortest form and resets it: 1 null takes one byte, 2 to 255
    // take two, and longer runs take five. A count of 0 writes nothing.
    void FlushNulls(uint32_t& nulls)
    {
        if (nulls == 1) {
            Record(RecordType::ObjectNull);
        } else if (nulls >= 2 && nulls < 256) {
            Record(RecordType::ObjectNullMultiple256);
            U8(static_cast<uint8_t>(nulls));
        } else if (nulls >= 256) {
            Record(RecordType::ObjectNullMultiple);
            I32(static_cast<int32_t>(nulls));
        }
        nulls = 0;
    }

    void WriteElements(const Object& array)
    {
        uint32_t nulls = 0;
        for (const Value& element : array.elements) {
            if (element.IsNull()) {
                ++nulls;
                continue;
            }
            // Pending nulls must come out before the next element to keep positions right: null,
            // null, x becomes a run of 2, then x.
            FlushNulls(nulls);
            WriteValue(element, 0);
        }
        // Covers nulls at the end of the array, which no later element would flush.
        FlushNulls(nulls);
    }

    void WriteArray(const Object& array, int32_t id)
    {
        if (!array.elementType) Fail("array without element type");
        const TypeInfo& element = *array.elementType;
        const bool primitive = element.binaryType == BinaryType::Primitive;
        // Elements of primitive arrays are kept as packed bytes in raw. PrimitiveSize is 0 for
        // Char and Decimal, so those arrays are refused, as are 10 bytes of Int32, since 10 % 4 is
        // 2.
        if (primitive &&
            (PrimitiveSize(element.primitive) == 0 || array.raw.size() % PrimitiveSize(element.primitive) != 0))
            Fail("bad primitive array");
        const size_t count = array.ElementCount();
        if (count > 0x7FFFFFFF) Fail("array too long");
        switch (array.arrayRecord) {
            case ArrayRecord::SinglePrimitive:
                if (!primitive) Fail("ArraySinglePrimitive of a type that is not a primitive");
                Record(RecordType::ArraySinglePrimitive);
                I32(id);
                I32(static_cast<int32_t>(count));
                U8(static_cast<uint8_t>(element.primitive));
                Bytes(array.raw.data(), array.raw.size());
                return;
            case ArrayRecord::SingleObject:
            case ArrayRecord::SingleString:
                if (primitive) Fail("ArraySingleObject of primitives");
                Record(array.arrayRecord == ArrayRecord::SingleObject ? RecordType::ArraySingleObject
                                                                      : RecordType::ArraySingleString);
                I32(id);
                I32(static_cast<int32_t>(count));
                WriteElements(array);
                return;
            case ArrayRecord::Binary:
                break;
        }
        const bool offset = array.binaryArrayType == BinaryArrayType::SingleOffset ||
                            array.binaryArrayType == BinaryArrayType::JaggedOffset ||
                            array.binaryArrayType == BinaryArrayType::RectangularOffset;
        if (array.lengths.empty() || (offset && array.lowerBounds.size() != array.lengths.size()))
            Fail("BinaryArray without lengths or bounds");
        uint64_t product = 1;
        for (int32_t length : array.lengths) {
            if (length < 0) Fail("negative array length");
            product *= static_cast<uint64_t>(length);
            // Checked after every factor, so the next product stays below 2^62 and cannot wrap.
            // Lengths 2 and 3 give 6, which must equal the element count.
            if (product > 0x7FFFFFFF) Fail("array too long");
        }
        if (product != count) Fail("BinaryArray lengths do not match its elements");
        // Has to precede the BinaryArray record, for the same reason as in WriteClass.
        if (element.binaryType == BinaryType::Class) Library(element.library);
        Record(RecordType::BinaryArray);
        I32(id);
        U8(static_cast<uint8_t>(array.binaryArrayType));
        I32(static_cast<int32_t>(array.lengths.size()));
        for (int32_t length : array.lengths) I32(length);
        if (offset) {
            for (int32_t bound : array.lowerBounds) I32(bound);
        }
        U8(static_cast<uint8_t>(element.binaryType));
        WriteTypeInfo(element);
        if (primitive)
            Bytes(array.raw.data(), array.raw.size());
        else
            WriteElements(array);
    }

    const NrbfGraph& _graph;
    std::vector<uint8_t> _out;
    std::vector<int32_t> _ids;  // per object index; 0 = not met yet
    std::vector<uint32_t> _queue;
    // The keys are views of strings owned by the graph.
    std::unordered_map<std::string_view, int32_t> _libraries;
    std::unordered_map<const ClassInfo*, int32_t> _classes;  // id of the first object of each class
    size_t _inlineBudget = 0;
    int32_t _nextId = 1;
    int64_t _previous = kNoObject;
    int32_t _previousId = 0;
};

}  // namespace

// A graph that cannot be written is reported, so a save never stores a truncated stream.
std::optional<std::vector<uint8_t>> NrbfWriter::Write(const NrbfGraph& graph, std::string* error)
{
    // The Emitter is built inside the try because its constructor already allocates. On failure
    // its partial output is destroyed with it, and the caller gets nullopt.
    try {
        Emitter emitter(graph);
        return emitter.Run();
    } catch (const WriteError& e) {
        if (error) *error = "NRBF writer: " + e.message;
    } catch (const std::bad_alloc&) {
        if (error) *error = "NRBF writer: out of memory";
    }
    return std::nullopt;
}

}  // namespace nrbf
