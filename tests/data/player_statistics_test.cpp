/*
 * Checks the in-memory save data: item counters and the selected country's found tier on
 * PlayerStatistics, the landmark and power-of-two tables of World_Constans, and the growth of
 * RecordList. The tests write the public fields directly to set up states that are slow to reach
 * through the methods, then go through AddItem, UseItem or Add and compare the result.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/player_statistics.h"
#include "data/world_constans.h"

TEST(PlayerStatistics, ItemValuesOutsideTheEnumerationChangeNothing)
{
    PlayerStatistics stat;
    stat.AddItem(Enums::ItemType::Cleaner, 5);
    stat.UseItem(Enums::ItemType::Cleaner);
    EXPECT_EQ(stat.GetItemCount(Enums::ItemType::Cleaner), 4);

    // AddItem and UseItem must ignore such a value, and GetItemCount answers 0 for it.
    const auto outside = static_cast<Enums::ItemType>(4);
    stat.AddItem(outside, 7);
    stat.UseItem(outside);
    EXPECT_EQ(stat.GetItemCount(outside), 0);
    // Comparing whole records shows that no other counter took the 7; a 0 from GetItemCount alone
    // would not prove that.
    EXPECT_EQ(stat, [] {
        PlayerStatistics expected;
        expected._cleanerItemCount = 4;
        return expected;
    }());
}

// A record short of countries (or naming a country past its list) has found nothing there, rather than
// reading past the list.
TEST(PlayerStatistics, TheSelectedFoundTierIsZeroWithoutAnEntry)
{
    PlayerStatistics stat;
    stat._selectedCountry = WorldManager::Country::China;
    EXPECT_EQ(stat.SelectedFoundTier(), 0);
    for (int32_t tier : {5, 2, 7}) stat._countryFoundTier.Add(tier);  // Egypt, USA, China
    EXPECT_EQ(stat.SelectedFoundTier(), 7);
    stat._selectedCountry = WorldManager::Country::UK;  // the first country past the list
    EXPECT_EQ(stat.SelectedFoundTier(), 0);
    // A negative index has to be caught as well as one past the end.
    stat._selectedCountry = static_cast<WorldManager::Country>(-1);
    EXPECT_EQ(stat.SelectedFoundTier(), 0);
}

TEST(PlayerStatistics, UseItemHasNoLowerBound)
{
    PlayerStatistics stat;
    // From 0 the count goes to -1, so callers must check the stock themselves before using an
    // item.
    stat.UseItem(Enums::ItemType::TierUp);
    EXPECT_EQ(stat._magicStickItemCount, -1);
}

// Stored counts may sit at the ends of the Int32 range: they stop there instead of wrapping round.
TEST(PlayerStatistics, CountsStopAtTheEndsOfTheRange)
{
    constexpr int32_t top = std::numeric_limits<int32_t>::max();
    constexpr int32_t bottom = std::numeric_limits<int32_t>::min();
    PlayerStatistics stat;
    stat._undoItemCount = top - 3;
    stat.AddItem(Enums::ItemType::Undo, 3);
    EXPECT_EQ(stat._undoItemCount, top);
    stat.AddItem(Enums::ItemType::Undo, 1);
    EXPECT_EQ(stat._undoItemCount, top);
    stat.UseItem(Enums::ItemType::Undo);
    EXPECT_EQ(stat._undoItemCount, top - 1);

    // One use reaches the lowest value; the next use and the negative add of -5 must both leave it
    // there.
    stat._cleanerItemCount = bottom + 1;
    stat.UseItem(Enums::ItemType::Cleaner);
    EXPECT_EQ(stat._cleanerItemCount, bottom);
    stat.UseItem(Enums::ItemType::Cleaner);
    stat.AddItem(Enums::ItemType::Cleaner, -5);
    EXPECT_EQ(stat._cleanerItemCount, bottom);
}

TEST(World_Constans, LandmarkTiersAndNumbers)
{
    // The table is static and shared by the whole process, so it is filled only if nothing has
    // done so yet.
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    EXPECT_EQ(World_Constans::GetCountryLandmarkTier(WorldManager::Country::Egypt, Enums::DifficultyState::Normal), 8);
    EXPECT_EQ(World_Constans::GetCountryLandmarkTier(WorldManager::Country::Korea, Enums::DifficultyState::Master), 16);
    EXPECT_EQ(World_Constans::GetCountryLandmarkTier(WorldManager::Country::China, Enums::DifficultyState::Expert), 13);
    // Entry n holds 2 to the power n, so entry 10 is 1024.
    EXPECT_EQ(World_Constans::MULTIPLE_NUMBER[1], 2);
    EXPECT_EQ(World_Constans::MULTIPLE_NUMBER[10], 1024);
    EXPECT_EQ(World_Constans::MULTIPLE_NUMBER[16], 65536);
    EXPECT_EQ(World_Constans::MULTIPLE_NUMBER[20], 1048576);
}

TEST(RecordList, GrowsLikeTheRuntimeList)
{
    RecordList<int32_t> list;
    std::vector<int32_t> capacities;
    for (int i = 0; i < 9; ++i) {
        list.Add(i);
        capacities.push_back(list.Capacity());
    }
    // The first Add allocates 4 slots and a full list doubles: the fifth item brings 8, the ninth
    // 16.
    EXPECT_EQ(capacities, (std::vector<int32_t>{4, 4, 4, 4, 8, 8, 8, 8, 16}));
    list.Set(0, 5);
    // Nine Adds and one Set: replacing an item counts as a change too.
    EXPECT_EQ(list.Version(), 10);

    // A stored change counter at the top wraps like the runtime's.
    RecordList<int32_t> stored({1}, 4, std::numeric_limits<int32_t>::max());
    stored.Add(2);
    EXPECT_EQ(stored.Version(), std::numeric_limits<int32_t>::min());
}
