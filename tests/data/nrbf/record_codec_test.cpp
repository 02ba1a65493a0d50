/*
 * Checks the mapping between stored streams and records in both directions. Each fixture exists as
 * a stream and as JSON, and the JSON gives the expected record: decoding the stream must produce
 * it, and encoding it must produce the stream's exact bytes unless the fixture holds something a
 * record cannot. Records built in code are sent through encode and decode as well. The last test
 * damages a graph in memory, skipping the bytes, so that each error can be tied to one member and
 * its path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "data/nrbf/nrbf_fixtures.h"
#include "data/nrbf/nrbf_reader.h"
#include "data/nrbf/nrbf_writer.h"
#include "data/nrbf/record_codec.h"
#include "data/record_json.h"

using nrbf::RecordCodec;
using namespace nrbf_test;

namespace {

// The fixture's content as a record; RecordJson resolves "sameAs" to a copy and drops "tail".
template <typename Record>
Record Expected(const std::string& name)
{
    // Throws instead of returning an error, so that unreadable expected data ends the test rather
    // than passing for a wrong decode.
    std::string error;
    auto record = RecordJson::FromJson<Record>(FixtureJson(name), &error);
    if (!record) throw std::runtime_error(name + ": " + error);
    return *record;
}

PlayerStatistics SamplePlayer()
{
    PlayerStatistics p;
    for (int c = 0; c < 8; ++c) {
        p._countryDifficulty.Add(c == 0 ? Enums::DifficultyState::Master : Enums::DifficultyState::None);
        p._countryFoundTier.Add(c * 3);
        RecordList<int32_t> reward;
        // The inner lists have 13 to 20 entries, a different length for each country, so lists
        // that change places would not compare equal.
        for (int j = 0; j < 13 + c; ++j) reward.Add(j < 3 ? 1 : 0);
        p._countryFoundTierReward.Add(reward);
    }
    // A ninth, null inner list after the eight real ones: null has to survive the round trip as
    // something other than an empty list.
    p._countryFoundTierReward.Add(std::nullopt);
    p._countryFoundTier.Set(2, 11);
    p._selectedCountry = WorldManager::Country::Japan;
    p._selectedDifficulty = Enums::DifficultyState::Master;
    p._undoItemCount = 7;
    p._cleanerItemCount = -3;
    p._isShowSortAd = true;
    return p;
}

}  // namespace

TEST(RecordCodec, EveryPlayerFixtureDecodesToItsJsonContent)
{
    for (const std::string& name : kPlayerFixtures) {
        std::string error;
        auto record = RecordCodec::DecodePlayerStatistics(FixtureBytes(name), &error);
        ASSERT_TRUE(record) << name << ": " << error;
        EXPECT_EQ(*record, Expected<PlayerStatistics>(name)) << name;
        // The JSON of a lossy fixture still says "sameAs" or "tail", which the record has dropped,
        // so it could not be produced from the record again.
        if (!IsLossy(name)) {
            EXPECT_EQ(RecordJson::ToJson(*record), FixtureJson(name)) << name;
        }
    }
}

TEST(RecordCodec, EveryPrevFixtureDecodesToItsJsonContent)
{
    for (const std::string& name : kPrevFixtures) {
        std::string error;
        auto record = RecordCodec::DecodePrevData(FixtureBytes(name), &error);
        ASSERT_TRUE(record) << name << ": " << error;
        EXPECT_EQ(*record, Expected<PrevData>(name)) << name;
        EXPECT_EQ(RecordJson::ToJson(*record), FixtureJson(name)) << name;
    }
}

TEST(RecordCodec, SharedListIsReadAsTwoEqualLists)
{
    auto record = RecordCodec::DecodePlayerStatistics(FixtureBytes("player_shared_ref"));
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->_countryFoundTierReward[3].has_value());
    // The stream holds one list with two references to it; the record holds two separate values
    // that are equal.
    EXPECT_EQ(*record->_countryFoundTierReward[3], record->_countryFoundTier);
    EXPECT_EQ(record->_countryFoundTier[0], 5);
    EXPECT_EQ(record->_countryFoundTier.Version(), 9);
}

TEST(RecordCodec, EncoderWritesTheRuntimesBytesForEveryFixtureItCanHold)
{
    for (const std::string& name : kPlayerFixtures) {
        if (IsLossy(name)) continue;
        // Compared through Difference so that a failure names the first offset that differs.
        EXPECT_EQ(Difference(RecordCodec::EncodePlayerStatistics(Expected<PlayerStatistics>(name)), FixtureBytes(name)),
                  "")
            << name;
    }
    for (const std::string& name : kPrevFixtures) {
        EXPECT_EQ(Difference(RecordCodec::EncodePrevData(Expected<PrevData>(name)), FixtureBytes(name)), "") << name;
    }
}

TEST(RecordCodec, LossyFixturesEncodeToStreamsThatReadBackToTheSameRecord)
{
    for (const std::string& name : kPlayerFixtures) {
        if (!IsLossy(name)) continue;
        const PlayerStatistics record = Expected<PlayerStatistics>(name);
        const auto bytes = RecordCodec::EncodePlayerStatistics(record);
        // Guards the list in IsLossy: a fixture that came out byte for byte would not belong
        // there.
        EXPECT_NE(bytes, FixtureBytes(name)) << name;
        EXPECT_EQ(RecordCodec::DecodePlayerStatistics(bytes), record) << name;
    }
    // The unshared form of player_shared_ref is player_new's layout with one more inner list of 8 entries.
    const auto bytes = RecordCodec::EncodePlayerStatistics(Expected<PlayerStatistics>("player_shared_ref"));
    // Both inner lists cost 22 bytes for their own record: 9 for type, id and metadata id, 5 for
    // the _items reference, 4 each for _size and _version. The entries shrink from 64 bytes to 8 *
    // 4 = 32, so the stream is 32 bytes shorter.
    EXPECT_EQ(bytes.size(), FixtureBytes("player_new").size() - 22 - 64 + 22 + 32);
}

// The generic writer numbers and orders objects the runtime's way: a graph read from any fixture (even one that
// shares a list) is written back byte for byte.
TEST(RecordCodec, GraphsOfEveryFixtureAreWrittenBackByteForByte)
{
    for (const auto* list : {&kPlayerFixtures, &kPrevFixtures}) {
        for (const std::string& name : *list) {
            const auto bytes = FixtureBytes(name);
            std::string error;
            auto graph = nrbf::NrbfReader().Read(bytes, &error);
            ASSERT_TRUE(graph) << name << ": " << error;
            auto written = nrbf::NrbfWriter::Write(*graph, &error);
            ASSERT_TRUE(written) << name << ": " << error;
            EXPECT_EQ(Difference(*written, bytes), "") << name;
        }
    }
}

TEST(RecordCodec, WrittenRecordsReadBackUnchanged)
{
    const PlayerStatistics player = SamplePlayer();
    EXPECT_EQ(RecordCodec::DecodePlayerStatistics(RecordCodec::EncodePlayerStatistics(player)), player);
    EXPECT_EQ(RecordCodec::DecodePlayerStatistics(RecordCodec::EncodePlayerStatistics(PlayerStatistics{})),
              PlayerStatistics{});

    PrevData prev;
    prev._prevSelectedCountry = WorldManager::Country::None;
    // The cast puts a negative number into the enumeration; the comparison below demands that it
    // come back unchanged.
    prev._prevCountryDifficulty = static_cast<Enums::DifficultyState>(-9);
    for (int s = 0; s < 300; ++s) {
        // True for 7, 57, 107, 157, 207 and 257, so six single nulls stand among the boards.
        if (s % 50 == 7) {
            prev._prevRideIndexList.Add(std::nullopt);
        } else {
            RecordList<int32_t> board;
            for (int t = 0; t < 25; ++t) board.Add(s * t - 100);
            prev._prevRideIndexList.Add(board);
        }
        prev._prevScoreList.Add(s * 1000);
    }
    // Leaves 299 boards beside 300 scores and moves the first null from index 7 to 6, so the two
    // lists cannot share one count.
    prev._prevRideIndexList.RemoveAt(3);
    EXPECT_EQ(RecordCodec::DecodePrevData(RecordCodec::EncodePrevData(prev)), prev);
    EXPECT_EQ(RecordCodec::DecodePrevData(RecordCodec::EncodePrevData(PrevData{})), PrevData{});
}

TEST(RecordCodec, ARecordOfTheOtherKindIsRefused)
{
    std::string error;
    EXPECT_FALSE(RecordCodec::DecodePrevData(FixtureBytes("player_new"), &error));
    // The message must name the class found in the stream, which tells the caller what was passed
    // by mistake.
    EXPECT_NE(error.find("PlayerStatistics"), std::string::npos) << error;
    EXPECT_FALSE(RecordCodec::DecodePlayerStatistics(FixtureBytes("prev_game"), &error));
    EXPECT_NE(error.find("PrevData"), std::string::npos) << error;
}

namespace {
using nrbf::NrbfGraph;
using nrbf::Object;
using nrbf::Value;

// Finds the position by name and uses it in the values, which run parallel to the names. An
// unknown name gives the position past the last one, and at() then throws instead of touching a
// wrong member.
Value& MemberOf(Object& object, std::string_view name)
{
    const auto& names = object.classInfo->memberNames;
    return object.members.at(static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin()));
}
// A value holds the index of its object in the graph, not a pointer; at() throws if the index is
// out of range.
Object& Target(NrbfGraph& graph, const Value& value) { return graph.objects.at(value.object); }
// Gives the object its own copy of the class description, so other objects that share the old one
// keep their names.
void Rename(Object& object, size_t member, std::string name)
{
    auto info = std::make_shared<nrbf::ClassInfo>(*object.classInfo);
    info->memberNames.at(member) = std::move(name);
    object.classInfo = info;
}
}  // namespace

// A damaged record is refused with the place of the damage; a member it does not know is skipped.
TEST(RecordCodec, DamagedMembersAreRefusedWithTheirPlace)
{
    struct Case {
        const char* name;
        std::function<void(NrbfGraph&, Object& root)> damage;
        const char* error;  // nullptr: the record reads, without the damaged member
    };
    const Case cases[] = {
        {"a count that is a Boolean", [](NrbfGraph&, Object& root) { root.members[5] = Value::Boolean(true); },
         "record: _undoItemCount: not an Int32"},
        {"a country that is a number", [](NrbfGraph&, Object& root) { root.members[3] = Value::Int32(2); },
         "record: _selectedCountry: not a class object"},
        {"a member twice", [](NrbfGraph&, Object& root) { Rename(root, 6, "_undoItemCount"); },
         "record: _undoItemCount: duplicate member"},
        {"a difficulty that is a number",
         [](NrbfGraph& g, Object& root) {
             // From the list object by way of its _items member to the backing array, where the
             // elements are.
             Object& items = Target(g, MemberOf(Target(g, root.members[0]), "_items"));
             items.elements[1] = Value::Int32(1);
         },
         "record: _countryDifficulty[1]: not a class object"},
        {"an inner list longer than its array",
         [](NrbfGraph& g, Object& root) {
             Object& items = Target(g, MemberOf(Target(g, root.members[2]), "_items"));
             // Inner list 4 was filled with 13 + 4 = 17 entries, so 1000 is well past its
             // capacity.
             MemberOf(Target(g, items.elements[4]), "_size") = Value::Int32(1000);
         },
         "record: _countryFoundTierReward[4]._size: 1000 exceeds the capacity"},
        {"a member of a later version", [](NrbfGraph&, Object& root) { Rename(root, 9, "_isShowNewAd"); }, nullptr},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since the damage changes the graph in place.
        NrbfGraph graph = RecordCodec::ToGraph(SamplePlayer());
        c.damage(graph, graph.objects[graph.root]);
        std::string error;
        const auto record = RecordCodec::PlayerStatisticsFromGraph(graph, &error);
        if (c.error) {
            EXPECT_FALSE(record) << c.name;
            // Position 0 means that the message must begin with the expected path, not merely
            // contain it.
            EXPECT_EQ(error.find(c.error), 0u) << c.name << ": " << error;
        } else {
            PlayerStatistics expected = SamplePlayer();
            // The sample sets this flag to true; once its member is renamed, nothing in the graph
            // supplies it, and it keeps the constructed value.
            expected._isShowSortAd = false;
            EXPECT_EQ(record, expected) << c.name << ": " << error;
        }
    }
}
