/*
 * Checks how GameManager hands out, counts, replaces and saves missions, on a headless engine with
 * a fixed clock and seeded random numbers. The fixture clears the static records of GameData
 * before it asks for the manager, because creating the manager loads them again. The tests then
 * write mission slots straight into GameData, call the manager or step frames, and read the same
 * slots back. Where the outcome is random, a test loops over many seeds and compares the set of
 * results with the full set it expects.
 */
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/crash_reporter.h"
#include "engine/services/game_service.h"
#include "progress/game_manager.h"
#include "support/headless_engine.h"

using Mission = Enums::MissionType;
using engine::Engine;

namespace {
class Missions : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        engine::PlayerPrefs::UseStore(nullptr);
        // Both records are static and outlive a test. They are dropped before the manager is
        // created, so that what the tests find afterwards was loaded by it and not left by the
        // test before.
        GameData::_playerStat.reset();
        GameData::_prevData.reset();
        // Seeded before the manager exists, so that what it draws from the first frame on is the
        // same in each run.
        engine::Random::InitState(5);
        engine::Clock::SetFixedStart(engine::DateTime(2026, 12, 23, 10, 0, 0));
        _manager = GameManager::GetSharedInstance();
    }
    void TearDown() override
    {
        HeadlessEngine::TearDown();
        // The clock's fixed start is static too, so it is taken back here for whatever test runs
        // next.
        engine::Clock::SetFixedStart(std::nullopt);
    }
    // Writes a slot as a mission not yet begun: progress goes back to 0 whatever was counted
    // before. The refresh time and the reward keep their stored values, so a test that depends on
    // the wait has to set the time itself.
    static void SetSlot(int32_t slot, Mission type, int32_t p0, int32_t p1, int32_t maximum)
    {
        GameData::SetMissionType(slot, type);
        GameData::SetMissionParam(slot, 0, p0);
        GameData::SetMissionParam(slot, 1, p1);
        GameData::SetMissionProgress(slot, 0);
        GameData::SetMaxMissionProgress(slot, maximum);
    }
    GameManager* _manager = nullptr;
};
}  // namespace

TEST_F(Missions, StartUpLoadsTheRecordsAndANewPlayerGetsTheFirstMissions)
{
    ASSERT_NE(GameData::_playerStat, nullptr);
    ASSERT_NE(GameData::_prevData, nullptr);
    EXPECT_EQ(GameManager::GetSharedInstance(), _manager);
    Step(1);
    EXPECT_TRUE(engine::Log::Contains("First Mission Get"));
    EXPECT_EQ(GameData::GetMissionType(0), Mission::TierInCountry);
    EXPECT_EQ(GameData::GetMissionParams(0, 0), 0);
    EXPECT_EQ(GameData::GetMissionParams(0, 1), 5);
    EXPECT_EQ(GameData::GetMissionType(1), Mission::PlayOneTime);
    EXPECT_EQ(GameData::GetMissionType(2), Mission::Share);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(GameData::GetMaxMissionProgress(i), 1);
        EXPECT_GE(GameData::GetMissionRewardCount(i), 1);
        EXPECT_LE(GameData::GetMissionRewardCount(i), 3);
    }
    // Slot 0 holds country 0 and tier 5, so both parameters match and the progress goes from 0 to
    // 1.
    _manager->ProgressMission(Mission::TierInCountry, 0, 5);
    EXPECT_EQ(GameData::GetMissionProgress(0), 1);
    _manager->ProgressMission(Mission::TierInCountry, 1, 5);  // another country: no match
    EXPECT_EQ(GameData::GetMissionProgress(0), 1);
}

// Six matching calls bring both slots to 6 although their maximums are 5 and 3: counting neither
// stops at the maximum nor ends at the first slot that matches. The call for tier 6 changes
// nothing.
TEST_F(Missions, ProgressCountsPastTheMaximumAndInEverySlotOfTheKind)
{
    GameData::SetIsFirstMissionClear();
    SetSlot(0, Mission::ConstructTier, 7, 0, 5);
    SetSlot(1, Mission::ConstructTier, 7, 0, 3);
    SetSlot(2, Mission::PlayOneTime, 2, 0, 1);
    for (int i = 0; i < 6; ++i) _manager->ProgressMission(Mission::ConstructTier, 7, 0);
    _manager->ProgressMission(Mission::ConstructTier, 6, 0);
    EXPECT_EQ(GameData::GetMissionProgress(0), 6);
    EXPECT_EQ(GameData::GetMissionProgress(1), 6);
    _manager->ProgressMission(Mission::PlayOneTime, 2, 99);  // only parameter 0 matters here
    EXPECT_EQ(GameData::GetMissionProgress(2), 1);
    // No slot holds this kind, so the call must leave the slots alone even though a kind is given
    // that the game knows.
    _manager->ProgressMission(Mission::Adballoon, 0, 0);
    EXPECT_EQ(GameData::GetMissionProgress(2), 1);
}

TEST_F(Missions, RefillExcludesKindsHeldByAllThreeSlots)
{
    std::set<Mission> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::InitState(seed);
        SetSlot(0, Mission::TierInCountry, 0, 5, 1);
        SetSlot(1, Mission::PlayInCountry, 0, 1, 1);
        SetSlot(2, Mission::ConstructTier, 4, 0, 3);
        // The slot to refill goes round with the seed, for example seed 4 refills slot 1. Its old
        // kind still counts as held while the new one is drawn, so slot 1 cannot get PlayInCountry
        // again.
        _manager->RefillMission(static_cast<int32_t>(seed % 3));
        seen.insert(GameData::GetMissionType(static_cast<int32_t>(seed % 3)));
    }
    // Five kinds can be drawn and three are held, which leaves these two. Forty seeds are enough
    // for both to turn up, and Adballoon must not be among them.
    EXPECT_EQ(seen, (std::set<Mission>{Mission::PlayOneTime, Mission::Share}));
}

TEST_F(Missions, RefilledParametersFollowTheFoundTiers)
{
    PlayerStatistics& stat = *GameData::_playerStat;
    std::set<int32_t> tiers, constructs;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        stat._countryFoundTier.Set(0, 12);  // Egypt tops out at 13 at Master
        // With PlayOneTime and Share held by the other slots, the draw for slot 0 is left with the
        // kinds whose parameters depend on tiers or countries.
        SetSlot(1, Mission::PlayOneTime, 0, 0, 1);
        SetSlot(2, Mission::Share, 0, 0, 1);
        SetSlot(0, Mission::None, 0, 0, 0);
        _manager->RefillMission(0);
        if (GameData::GetMissionType(0) == Mission::TierInCountry) tiers.insert(GameData::GetMissionParams(0, 1));
        if (GameData::GetMissionType(0) == Mission::ConstructTier) {
            constructs.insert(GameData::GetMissionParams(0, 0));
            EXPECT_GE(GameData::GetMaxMissionProgress(0), 3);
            EXPECT_LE(GameData::GetMaxMissionProgress(0), 10);
        }
    }
    // The tier asked for lies from one below to one above the found tier: 12 gives 11, 12 or 13.
    EXPECT_EQ(tiers, (std::set<int32_t>{11, 12, 13}));
    EXPECT_EQ(*constructs.begin(), 4);
    // Buildings to construct stay below the best found tier, so with 12 found the highest is 11;
    // the lowest is 4.
    EXPECT_EQ(*constructs.rbegin(), 11);

    stat._countryFoundTier.Set(0, 3);
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        engine::Random::InitState(seed);
        SetSlot(1, Mission::PlayOneTime, 0, 0, 1);
        SetSlot(2, Mission::Share, 0, 0, 1);
        SetSlot(0, Mission::None, 0, 0, 0);
        _manager->RefillMission(0);
        const Mission kind = GameData::GetMissionType(0);
        if (kind == Mission::ConstructTier) {
            // With 3 found, the tier below it would be 2, so the lower bound of 4 is the one value
            // left.
            EXPECT_EQ(GameData::GetMissionParams(0, 0), 4);
        }
        if (kind == Mission::TierInCountry) {
            EXPECT_EQ(GameData::GetMissionParams(0, 1), 4);  // clamped up to 4
        }
    }
}

// Starting one below the largest int32_t, the first call reaches it and the second must stay
// there. A plain increment would overflow, which is undefined for signed integers.
TEST_F(Missions, ProgressStopsAtTheTopOfTheRange)
{
    GameData::SetIsFirstMissionClear();
    SetSlot(0, Mission::Share, 0, 0, 1);
    GameData::SetMissionProgress(0, std::numeric_limits<int32_t>::max() - 1);
    _manager->ProgressMission(Mission::Share, 0, 0);
    EXPECT_EQ(GameData::GetMissionProgress(0), std::numeric_limits<int32_t>::max());
    _manager->ProgressMission(Mission::Share, 0, 0);
    EXPECT_EQ(GameData::GetMissionProgress(0), std::numeric_limits<int32_t>::max());
}

// A record may list more than eight countries: missions only ever name and count the eight that exist.
TEST_F(Missions, RefillsNameOnlyCountriesThatExist)
{
    PlayerStatistics& stat = *GameData::_playerStat;
    stat._countryDifficulty.Add(Enums::DifficultyState::Normal);
    stat._countryDifficulty.Add(Enums::DifficultyState::Master);
    stat._countryFoundTier.Set(0, 9);
    stat._countryFoundTier.Add(30);
    stat._countryFoundTier.Add(30);
    auto refill = [this](uint64_t seed) {
        engine::Random::InitState(seed);
        SetSlot(1, Mission::PlayOneTime, 0, 0, 1);
        SetSlot(2, Mission::Share, 0, 0, 1);
        // Slot 0 is emptied last and the other two kinds are held, so each seed starts from the
        // same state and its result does not depend on the seed before.
        SetSlot(0, Mission::None, 0, 0, 0);
        _manager->RefillMission(0);
        return GameData::GetMissionType(0);
    };
    std::set<int32_t> countries, constructs;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        const Mission kind = refill(seed);
        if (kind == Mission::TierInCountry || kind == Mission::PlayInCountry)
            countries.insert(GameData::GetMissionParams(0, 0));
        if (kind == Mission::ConstructTier) constructs.insert(GameData::GetMissionParams(0, 0));
    }
    EXPECT_EQ(countries, std::set<int32_t>{0});
    // Stops the test before the largest element is read, since a set without elements has none to
    // dereference.
    ASSERT_FALSE(constructs.empty());
    EXPECT_EQ(*constructs.rbegin(), 8);  // below Egypt's 9, not below the 30 of no country

    // A found tier at the top of the range (only ever in memory: loading reads it as 13) asks for the landmark.
    stat._countryFoundTier.Set(0, std::numeric_limits<int32_t>::max());
    std::set<int32_t> tiers;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        if (refill(seed) == Mission::TierInCountry) tiers.insert(GameData::GetMissionParams(0, 1));
    }
    // One above the largest int32_t cannot be represented, so the result shows that the tier is
    // limited to 13 without the sum wrapping round to a negative number.
    EXPECT_EQ(tiers, std::set<int32_t>{13});
}

TEST_F(Missions, CheckRefreshReplacesBalloonsAndRefillsDueSlots)
{
    // A player without this flag is given the first missions on the first frame, which would
    // overwrite the slots prepared below.
    GameData::SetIsFirstMissionClear();
    GameData::_playerStat->_countryFoundTier.Set(0, 6);
    SetSlot(0, Mission::Adballoon, 0, 0, 1);
    SetSlot(1, Mission::None, 0, 0, 100);
    GameData::SetMissionRefreshTime(1, engine::Clock::Now().AddSeconds(12 * 3600));  // claimed: waits 12 hours
    SetSlot(2, Mission::TierInCountry, 9, 5, 1);                                     // no such country
    Step(61);                                                                        // checks once a second
    EXPECT_NE(GameData::GetMissionType(0), Mission::Adballoon);
    EXPECT_NE(GameData::GetMissionType(0), Mission::None);
    EXPECT_EQ(GameData::GetMissionType(1), Mission::None);
    // Country 9 is outside 0 to 7, so the check has to replace the mission in this slot as well,
    // although its kind is a valid one.
    EXPECT_LT(GameData::GetMissionParams(2, 0), 8);
    // One second in the past makes the empty slot due, and the next check fills it.
    GameData::SetMissionRefreshTime(1, engine::Clock::Now().AddSeconds(-1));
    Step(61);
    EXPECT_NE(GameData::GetMissionType(1), Mission::None);
}

TEST_F(Missions, GoingToTheBackgroundSavesThePlayerRecord)
{
    // The key is removed first, so the text found after the pause must have been written by the
    // pause itself.
    engine::PlayerPrefs::DeleteKey("GameData");
    GameData::_playerStat->_cleanerItemCount = 42;
    Engine::Instance().SetApplicationPause(true);
    EXPECT_FALSE(engine::PlayerPrefs::GetString("GameData").empty());
    // Dropping the record in memory makes sure that the 42 read below comes out of the stored
    // text.
    GameData::_playerStat.reset();
    GameData::LoadData();
    EXPECT_EQ(GameData::_playerStat->_cleanerItemCount, 42);
}

TEST_F(Missions, TheAnalyticsCheckIsAnsweredOnALaterFrame)
{
    // Creating the manager is not enough: the answer arrives while a frame runs, and the crash
    // reporter and game service are expected to be set up by the end of that same frame.
    EXPECT_FALSE(_manager->_isEventAnalyticsReady);
    Step(1);
    EXPECT_TRUE(_manager->_isEventAnalyticsReady);
    EXPECT_TRUE(engine::CrashReporter::IsStarted());
    EXPECT_TRUE(engine::GameService::IsConfigured());
}
