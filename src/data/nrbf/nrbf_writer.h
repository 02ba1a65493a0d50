#pragma once
// Writes an NrbfGraph as an MS-NRBF stream exactly the way the runtime's binary formatter lays it out, so that the
// same content gives the same bytes:
// - objects breadth first from the root: a reference-type value is a MemberReference and its object follows later
//   as a top-level record; boxed values (Object::valueType) are written inline where they are used;
// - one id counter shared with the library ids: root 1, each library when first needed, then each value in write
//   order (reference types positive, boxed values negative); every lookup of a reference-type value uses up one
//   number, even of an object already met, unless it is the object looked up just before;
// - the first object of a class gets a full class record, later ones ClassWithId;
// - strings inline (BinaryObjectString) where first met, referenced after that;
// - runs of null array elements as ObjectNull, ObjectNullMultiple256 (2..255) or ObjectNullMultiple.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/nrbf/nrbf_graph.h"

namespace nrbf {

class NrbfWriter {
public:
    // The stream of the graph, or nullopt with a message when the graph is inconsistent (a value that does not fit
    // its declared type, a dangling index, boxed values nested too deeply).
    static std::optional<std::vector<uint8_t>> Write(const NrbfGraph& graph, std::string* error = nullptr);
};

}  // namespace nrbf
