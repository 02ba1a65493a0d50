#pragma once
// Parses an MS-NRBF byte stream into an NrbfGraph. Meant for outside data: every length and count is checked
// against the bytes left before anything is allocated, nesting and the total number of array elements are bounded,
// and every malformed stream is refused with a message (never an exception, a crash or a hang).
//
// Handled: SerializedStreamHeader, BinaryLibrary, ClassWithId, ClassWithMembersAndTypes,
// SystemClassWithMembersAndTypes, ClassWithMembers and SystemClassWithMembers (only with a MemberTypeResolver),
// BinaryObjectString, MemberPrimitiveTyped, MemberReference (forward and backward), ObjectNull,
// ObjectNullMultiple256, ObjectNullMultiple (array elements only), ArraySinglePrimitive, ArraySingleObject,
// ArraySingleString, BinaryArray (any type; rank 1, or any rank for the rectangular types), MessageEnd.
// Refused: method call/return records, primitive arrays of Char or Decimal, bytes after MessageEnd.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/nrbf/nrbf_graph.h"

namespace nrbf {

// Supplies the member types that the untyped class records (ClassWithMembers, SystemClassWithMembers) leave out:
// the type of member `memberName` of class `className`, or nullopt when unknown (the stream is then refused).
using MemberTypeResolver =
    std::function<std::optional<TypeInfo>(std::string_view className, std::string_view memberName)>;

struct ReaderOptions {
    size_t maxElements = size_t{1} << 20;  // array elements of all arrays together (null runs cost no bytes)
    size_t maxDepth = 64;                  // nesting of records written inline in other records
    MemberTypeResolver resolveMemberType;  // for untyped class records; empty: refuse them
};

class NrbfReader {
public:
    explicit NrbfReader(ReaderOptions options = {});

    // The graph of the stream, or nullopt with a message in *error (when error is not null).
    std::optional<NrbfGraph> Read(std::span<const uint8_t> bytes, std::string* error = nullptr) const;

private:
    ReaderOptions _options;
};

}  // namespace nrbf
