/*
 * Writes a saved game straight into a preferences database, without playing one. The tiers become
 * JSON text, then a PrevData object, then serialized bytes, which are stored as Base64 beside the
 * tutorial flag.
 */
#include "support/near_clear_board.h"

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/nrbf/base64.h"
#include "data/record_json.h"
#include "engine/prefs/sqlite_prefs_store.h"

void StoreSavedEgyptBoard(const std::string& prefsFile, const std::array<int32_t, 16>& tiers)
{
    std::string items;
    // The separator goes before every item but the first, so 7 and 0 give "7, 0".
    for (const int32_t tier : tiers) items += (items.empty() ? "" : ", ") + std::to_string(tier);
    const auto json = RecordJson::Parse(R"({"type": "PrevData", "fields": {
        "_prevSelectedCountry": 0, "_prevCountryDifficulty": 1,
        "_prevRideIndexList": {"capacity": 4, "size": 1, "version": 1, "items": [
            {"capacity": 16, "size": 16, "version": 16, "items": [)" +
                                            items + R"(]}]},
        "_prevScoreList": {"capacity": 4, "size": 1, "version": 1, "items": [0]}}})",
                                        nullptr);
    // A failed ASSERT leaves only this function: nothing is stored and the calling test runs on.
    ASSERT_TRUE(json);
    const auto board = RecordJson::FromJson<PrevData>(*json, nullptr);
    ASSERT_TRUE(board);
    engine::SqlitePrefsStore store(prefsFile);
    store.Set("PrevData", nrbf::Base64::Encode(GameData::ObjectToByteArray(*board)));
    store.Set("IsTutorialClear", 1);
}

void StoreNearClearBoard(const std::string& prefsFile)
{
    // Index 4 is x = 1, z = 0, the neighbour of index 0 along x.
    StoreSavedEgyptBoard(prefsFile, {7, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}
