#pragma once
// The object graph of one MS-NRBF stream: what NrbfReader produces and NrbfWriter consumes.
// Objects live in one vector and refer to each other by index, so a graph may share objects and hold cycles
// exactly as a stream can. Stream ids are kept for reference only: the writer numbers objects anew, the way the
// runtime does.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/nrbf/nrbf_types.h"

namespace nrbf {

// A member's or an array element's declared type (MemberTypeInfo / AdditionalTypeInfo).
struct TypeInfo {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the library's name

    bool operator==(const TypeInfo& other) const = default;
};

// A class's metadata: written in full for the first object of the class, reused (ClassWithId) after that.
struct ClassInfo {
    std::string name;
    std::string library;  // empty for a class of the system library
    bool system = false;  // SystemClass... record (no library id)
    std::vector<std::string> memberNames;
    std::vector<TypeInfo> memberTypes;  // one per member name

    // Index of the member of that name, or -1.
    int32_t MemberIndex(std::string_view memberName) const;
};

enum class ValueKind : uint8_t { Null, Primitive, Object };

// A member value or an array element: null, a primitive, or an object of the graph.
struct Value {
    ValueKind kind = ValueKind::Null;
    PrimitiveType type = PrimitiveType::None;  // Primitive
    uint32_t object = 0;                       // Object: index into NrbfGraph::objects
    uint64_t bits = 0;  // Primitive: the little-endian bytes zero-extended; Char: its UTF-8 bytes; Decimal: index
                        // into NrbfGraph::decimals

    static Value Null() { return {}; }
    static Value Int32(int32_t v) { return {ValueKind::Primitive, PrimitiveType::Int32, 0, static_cast<uint32_t>(v)}; }
    static Value Boolean(bool v) { return {ValueKind::Primitive, PrimitiveType::Boolean, 0, v ? 1u : 0u}; }
    static Value Object(uint32_t index) { return {ValueKind::Object, PrimitiveType::None, index, 0}; }

    bool IsNull() const { return kind == ValueKind::Null; }
    bool IsObject() const { return kind == ValueKind::Object; }
    bool IsPrimitive(PrimitiveType t) const { return kind == ValueKind::Primitive && type == t; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    bool AsBoolean() const { return bits != 0; }
};

enum class ObjectKind : uint8_t { Class, String, Array };

// The record an array was (or is to be) written with.
enum class ArrayRecord : uint8_t { SinglePrimitive, SingleObject, SingleString, Binary };

struct Object {
    ObjectKind kind = ObjectKind::Class;
    int32_t id = 0;          // id in the stream it was read from (0 for a built graph)
    bool valueType = false;  // a boxed value: written inline where it is used, with a negative id

    // --- Class
    std::shared_ptr<const ClassInfo> classInfo;
    std::vector<Value> members;  // one per classInfo->memberNames

    // --- String
    std::string text;

    // --- Array
    ArrayRecord arrayRecord = ArrayRecord::SinglePrimitive;
    BinaryArrayType binaryArrayType = BinaryArrayType::Single;  // Binary
    std::vector<int32_t> lengths;                               // one per rank
    std::vector<int32_t> lowerBounds;                           // Binary with an ...Offset type
    std::shared_ptr<const TypeInfo> elementType;                // primitive for SinglePrimitive
    std::vector<uint8_t> raw;                                   // primitive elements, packed little-endian
    std::vector<Value> elements;                                // other elements

    bool IsPrimitiveArray() const
    {
        return kind == ObjectKind::Array && elementType && elementType->binaryType == BinaryType::Primitive;
    }
    size_t ElementCount() const;
    int32_t Int32At(size_t index) const;                     // a primitive Int32 array's element
    const Value* Member(std::string_view memberName) const;  // nullptr when the class lacks it
};

class NrbfGraph {
public:
    std::vector<Object> objects;
    uint32_t root = 0;                  // index of the root object
    std::vector<std::string> decimals;  // texts of Decimal values

    // --- access
    const Object* Deref(const Value& value) const
    {
        return value.IsObject() && value.object < objects.size() ? &objects[value.object] : nullptr;
    }
    uint32_t Add(Object object);
};

}  // namespace nrbf
