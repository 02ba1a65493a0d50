#pragma once
// The stored form of the two records: PlayerStatistics and PrevData to and from MS-NRBF streams, byte-identical
// to what the runtime's binary formatter writes for the same content and list shapes (capacity, version).
//
// Reading matches classes and members by name and ignores library names and versions; members the record does not
// define are skipped, members the stream lacks keep their freshly constructed values. A list field stored as null is
// read as a null list (RecordList::IsNull) and written back as null; an inner list of a list of lists stored as null
// is std::nullopt. The records are value types: a list object that the stream references twice is read as two equal
// lists, and is written back as two objects.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/nrbf/nrbf_graph.h"
#include "data/nrbf/nrbf_reader.h"
#include "data/player_statistics.h"
#include "data/prev_data.h"

namespace nrbf {

class RecordCodec {
public:
    // --- records <-> bytes
    static std::vector<uint8_t> EncodePlayerStatistics(const PlayerStatistics& record);
    static std::vector<uint8_t> EncodePrevData(const PrevData& record);
    static std::optional<PlayerStatistics> DecodePlayerStatistics(std::span<const uint8_t> bytes,
                                                                  std::string* error = nullptr);
    static std::optional<PrevData> DecodePrevData(std::span<const uint8_t> bytes, std::string* error = nullptr);

    // --- records <-> graphs (the steps of the above, for tools and tests)
    static NrbfGraph ToGraph(const PlayerStatistics& record);
    static NrbfGraph ToGraph(const PrevData& record);
    static std::optional<PlayerStatistics> PlayerStatisticsFromGraph(const NrbfGraph& graph,
                                                                     std::string* error = nullptr);
    static std::optional<PrevData> PrevDataFromGraph(const NrbfGraph& graph, std::string* error = nullptr);

    // Member types of the records' classes, for streams that use the untyped class records.
    static std::optional<TypeInfo> KnownMemberType(std::string_view className, std::string_view memberName);
    // The reader the decoders use.
    static const NrbfReader& Reader();
};

}  // namespace nrbf
