#pragma once
// The JSON form of the two records (tests/fixtures/nrbf, README "JSON schema"):
//   {"type": "PlayerStatistics" | "PrevData", "fields": {<every field in declaration order>: <value>}}
// Enumerations and ints are JSON integers, bool true/false; a list is null (a list field the runtime stored as null,
// kept as null both ways) or {"capacity": C, "size": S, "version": V, "items": [S entries]}; an inner list may be null.
// Objects keep their keys in declaration order (nlohmann::ordered_json), as the schema lists them.
//
// Reading also accepts what the runtime's peer tool accepts: "capacity", "size" and "version" may be left out
// (natural growth 0, 4, 8, 16 ... and one change per entry), "tail" (the non-zero slots beyond the size) is
// checked and dropped (RecordList keeps no tail), and {"sameAs": "<path>"} stands for a copy of the int list first
// met at that path (our records are value types). Fields left out keep their constructed values; unknown fields
// and keys, wrong types and out-of-range integers are refused with a message, never an exception.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/player_statistics.h"
#include "data/prev_data.h"

class RecordJson {
public:
    // --- record -> JSON
    static nlohmann::ordered_json ToJson(const PlayerStatistics& record);
    static nlohmann::ordered_json ToJson(const PrevData& record);

    // --- JSON -> record: FromJson<PlayerStatistics>(json, &error), FromJson<PrevData>(json, &error)
    template <typename Record>
    static std::optional<Record> FromJson(const nlohmann::ordered_json& json, std::string* error = nullptr);

    // Parses JSON text without throwing; nullopt with a message when it is not JSON.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string* error = nullptr);
};

template <>
std::optional<PlayerStatistics> RecordJson::FromJson<PlayerStatistics>(const nlohmann::ordered_json& json,
                                                                       std::string* error);
template <>
std::optional<PrevData> RecordJson::FromJson<PrevData>(const nlohmann::ordered_json& json, std::string* error);
