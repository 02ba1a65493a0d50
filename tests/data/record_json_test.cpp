/*
 * Checks the conversion between saved records and their JSON form, in both directions. Fixture
 * JSON goes through FromJson into a PlayerStatistics or PrevData and back through ToJson, and the
 * text has to match again. Other tests feed hand-written JSON to pin down what is filled in when
 * left out, what is refused, and how shared and null lists behave. A refusal comes back as an
 * empty result with a message in the error string, not as an exception.
 */
#include <gtest/gtest.h>

#include "data/nrbf/nrbf_fixtures.h"
#include "data/record_json.h"

using Json = nlohmann::ordered_json;
using namespace nrbf_test;

namespace {

// Wraps the text of some fields into a complete record, so a test spells out just what it is
// about. The text goes between the braces unchanged: "_undoItemCount": 3 becomes a record with
// that single field. Json::parse throws if the result is not valid JSON, so this suits well-formed
// input whose meaning is wrong, not broken syntax.
Json PlayerJson(const std::string& fields)
{
    return Json::parse(R"({"type": "PlayerStatistics", "fields": {)" + fields + "}}");
}

}  // namespace

TEST(RecordJson, FixtureContentRoundTripsThroughTheRecords)
{
    for (const std::string& name : kPlayerFixtures) {
        // Fixtures that IsLossy names are not held to an exact round trip.
        if (IsLossy(name)) continue;
        std::string error;
        auto record = RecordJson::FromJson<PlayerStatistics>(FixtureJson(name), &error);
        ASSERT_TRUE(record) << name << ": " << error;
        EXPECT_EQ(RecordJson::ToJson(*record), FixtureJson(name)) << name;
        EXPECT_EQ(RecordJson::ToJson(*record).dump(), FixtureJson(name).dump()) << name;  // key order too
    }
    for (const std::string& name : kPrevFixtures) {
        std::string error;
        auto record = RecordJson::FromJson<PrevData>(FixtureJson(name), &error);
        ASSERT_TRUE(record) << name << ": " << error;
        EXPECT_EQ(RecordJson::ToJson(*record).dump(), FixtureJson(name).dump()) << name;
    }
}

TEST(RecordJson, ToJsonListsFieldsInDeclarationOrder)
{
    const Json json = RecordJson::ToJson(PlayerStatistics{});
    std::vector<std::string> keys;
    for (const auto& [key, value] : json["fields"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"_countryDifficulty", "_countryFoundTier", "_countryFoundTierReward",
                                              "_selectedCountry", "_selectedDifficulty", "_undoItemCount",
                                              "_cleanerItemCount", "_clearLowTierItemCount", "_magicStickItemCount",
                                              "_isShowSortAd"}));
    // Even an empty list is written with its full shape, because capacity and version are part of
    // the stored state and not just the items.
    EXPECT_EQ(json["fields"]["_countryFoundTier"].dump(), R"({"capacity":0,"size":0,"version":0,"items":[]})");

    PrevData prev;
    // A missing ride index is an entry of its own: it is written as null and counts towards size
    // and version, and the first Add brings the capacity to 4.
    prev._prevRideIndexList.Add(std::nullopt);
    EXPECT_EQ(RecordJson::ToJson(prev).dump(),
              R"({"type":"PrevData","fields":{"_prevSelectedCountry":0,"_prevCountryDifficulty":1,)"
              R"("_prevRideIndexList":{"capacity":4,"size":1,"version":1,"items":[null]},)"
              R"("_prevScoreList":{"capacity":0,"size":0,"version":0,"items":[]}}})");
}

TEST(RecordJson, SameAsIsResolvedToACopyOfTheListMetBefore)
{
    auto record = RecordJson::FromJson<PlayerStatistics>(FixtureJson("player_shared_ref"));
    ASSERT_TRUE(record);
    // Entries of the reward list can be null, so this one is checked before it is dereferenced
    // below.
    ASSERT_TRUE(record->_countryFoundTierReward[3]);
    EXPECT_EQ(*record->_countryFoundTierReward[3], record->_countryFoundTier);

    std::string error;
    // Fields are resolved in order, and the reward list comes after _countryFoundTier, so the
    // reference points at something not met yet.
    EXPECT_FALSE(RecordJson::FromJson<PlayerStatistics>(
        PlayerJson(R"("_countryFoundTier": {"sameAs": "_countryFoundTierReward[0]"})"), &error));
    EXPECT_NE(error.find("sameAs"), std::string::npos) << error;
    // Being met earlier is not enough: _countryDifficulty comes first here, and a reference to it
    // from _countryFoundTier is still refused.
    EXPECT_FALSE(RecordJson::FromJson<PlayerStatistics>(
        PlayerJson(R"("_countryDifficulty": {"items": []}, "_countryFoundTier": {"sameAs": "_countryDifficulty"})"),
        &error));
}

TEST(RecordJson, LeftOutShapeFollowsNaturalGrowthAndMissingFieldsKeepDefaults)
{
    // With capacity and version left out, the list looks as if its five items had been added one
    // by one: capacity 4, then 8 at the fifth, and version 5.
    auto record = RecordJson::FromJson<PlayerStatistics>(
        PlayerJson(R"("_countryFoundTier": {"items": [1, 2, 3, 4, 5]}, "_undoItemCount": 3)"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->_countryFoundTier.Capacity(), 8);
    EXPECT_EQ(record->_countryFoundTier.Version(), 5);
    EXPECT_EQ(record->_undoItemCount, 3);
    EXPECT_EQ(record->_selectedDifficulty, Enums::DifficultyState::None);
    EXPECT_TRUE(record->_countryDifficulty.Empty());

    // A stored capacity wins over natural growth, which would give 4 for these four items.
    auto tail = RecordJson::FromJson<PlayerStatistics>(FixtureJson("extra_tail"));
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->_countryFoundTier.Capacity(), 8);
    EXPECT_EQ(tail->_countryFoundTier.Count(), 4);
}

TEST(RecordJson, MalformedJsonIsRefusedWithAMessage)
{
    // Each text is valid JSON but no valid record. The integers sit just past both ends of the
    // Int32 range, and the largest unsigned 64-bit value is there because it would turn into -1 if
    // it were simply narrowed. The list shapes contradict themselves: a size of 1 without items, a
    // capacity of 1 for two items, and one item plus a tail of one in a capacity of 4.
    const std::string bad[] = {
        R"([])",
        R"({"type": "PrevData", "fields": {}})",
        R"({"type": "PlayerStatistics"})",
        R"({"type": "PlayerStatistics", "fields": [], "x": 1})",
        R"({"type": "PlayerStatistics", "fields": {"_unknown": 1}})",
        R"({"type": "PlayerStatistics", "fields": {"_undoItemCount": "3"}})",
        R"({"type": "PlayerStatistics", "fields": {"_undoItemCount": 3.5}})",
        R"({"type": "PlayerStatistics", "fields": {"_undoItemCount": 2147483648}})",
        R"({"type": "PlayerStatistics", "fields": {"_undoItemCount": -2147483649}})",
        R"({"type": "PlayerStatistics", "fields": {"_undoItemCount": 18446744073709551615}})",
        R"({"type": "PlayerStatistics", "fields": {"_isShowSortAd": 1}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTier": [1, 2]}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTier": {"items": [1, "2"]}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTier": {"size": 1, "items": []}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTier": {"capacity": 1, "items": [1, 2]}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTier": {"capacity": 4, "items": [1], "tail": [0]}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTier": {"items": [], "extra": 0}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTierReward": {"items": [[1]]}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTierReward": {"items": [{"sameAs": 3}]}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryFoundTierReward": {"items": [{"sameAs": "_nothing"}]}}})",
        R"({"type": "PlayerStatistics", "fields": {"_countryDifficulty": {"items": [null]}}})",
    };
    for (const std::string& text : bad) {
        std::string error;
        auto json = RecordJson::Parse(text, &error);
        // Parsing has to succeed, otherwise the refusal below would say nothing about the checks
        // in FromJson.
        ASSERT_TRUE(json) << text;
        EXPECT_FALSE(RecordJson::FromJson<PlayerStatistics>(*json, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Text cut off in the middle is reported through the error string, where a plain Json::parse
    // would throw.
    EXPECT_FALSE(RecordJson::Parse(R"({"type": )", &error));
    EXPECT_FALSE(error.empty());
    // Null is a legal entry in _prevRideIndexList but not in _prevScoreList.
    EXPECT_FALSE(RecordJson::FromJson<PrevData>(
        Json::parse(R"({"type": "PrevData", "fields": {"_prevScoreList": {"items": [null]}}})"), &error));
}

// A list field stored as null stays null both ways, reads as empty, and is a list again once changed.
TEST(RecordJson, NullListsStayNull)
{
    auto record = RecordJson::FromJson<PrevData>(
        Json::parse(R"({"type": "PrevData", "fields": {"_prevRideIndexList": null, "_prevScoreList": null}})"));
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->_prevRideIndexList.IsNull());
    EXPECT_TRUE(record->_prevScoreList.IsNull());
    EXPECT_TRUE(record->_prevScoreList.Empty());
    // A null list and an empty one both read as empty, yet they compare as different; otherwise
    // the distinction could get lost unnoticed.
    EXPECT_NE(*record, PrevData{});
    EXPECT_TRUE(RecordJson::ToJson(*record)["fields"]["_prevRideIndexList"].is_null());
    EXPECT_TRUE(RecordJson::ToJson(*record)["fields"]["_prevScoreList"].is_null());

    // The first Add starts from a fresh list, so capacity and version are those of an empty list
    // after one addition.
    record->_prevScoreList.Add(7);
    EXPECT_FALSE(record->_prevScoreList.IsNull());
    EXPECT_EQ(RecordJson::ToJson(*record)["fields"]["_prevScoreList"].dump(),
              R"({"capacity":4,"size":1,"version":1,"items":[7]})");
}
