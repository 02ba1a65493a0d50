#pragma once
// Test helpers: the stored-record fixtures of tests/fixtures/nrbf (streams written by the real runtime).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/nrbf/base64.h"

namespace nrbf_test {

// Fixtures written by the runtime from the game's classes (README of the fixtures) and by its peer tool.
inline const std::vector<std::string> kPlayerFixtures = {
    "player_new",        "player_progress",          "player_seven", "player_empty_lists", "player_null_inner",
    "player_shared_ref", "extra_shared_consecutive", "extra_tail",   "extra_odd_values",   "extra_null_lists"};
inline const std::vector<std::string> kPrevFixtures = {"prev_empty", "prev_game", "prev_full", "extra_null_runs",
                                                       "extra_null_snapshots"};

// Fixtures whose content our value-type records cannot hold exactly (shared lists, non-zero tails).
inline bool IsLossy(const std::string& name)
{
    return name == "player_shared_ref" || name == "extra_shared_consecutive" || name == "extra_tail";
}

inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string FixturePath(const std::string& name, const char* extension)
{
    return std::string(BRICKMERE_FIXTURES) + "/nrbf/" + name + extension;
}

inline std::vector<uint8_t> FixtureBytes(const std::string& name)
{
    std::string error;
    auto bytes = nrbf::Base64::Decode(ReadText(FixturePath(name, ".b64")), &error);
    if (!bytes) throw std::runtime_error(name + ": " + error);
    return *bytes;
}

// "" when equal, else where two streams first differ (gtest's dump of two vectors of 3000 bytes says nothing).
inline std::string Difference(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected)
{
    if (actual == expected) return "";
    size_t i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i]) ++i;
    auto at = [i](const std::vector<uint8_t>& v) { return i < v.size() ? std::to_string(v[i]) : std::string("end"); };
    return "sizes " + std::to_string(actual.size()) + " vs " + std::to_string(expected.size()) +
           ", first difference at offset " + std::to_string(i) + ": " + at(actual) + " vs " + at(expected);
}

inline nlohmann::ordered_json FixtureJson(const std::string& name)
{
    return nlohmann::ordered_json::parse(ReadText(FixturePath(name, ".json")));
}

}  // namespace nrbf_test
