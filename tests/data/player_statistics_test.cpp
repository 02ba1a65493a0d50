#include <gtest/gtest.h>

#include "data/player_statistics.h"
#include "data/world_constans.h"

TEST(PlayerStatistics, ItemValuesOutsideTheEnumerationChangeNothing)
{
    PlayerStatistics stat;
    stat.AddItem(Enums::ItemType::Cleaner, 5);
    stat.UseItem(Enums::ItemType::Cleaner);
    EXPECT_EQ(stat.GetItemCount(Enums::ItemType::Cleaner), 4);

    const auto outside = static_cast<Enums::ItemType>(4);
    stat.AddItem(outside, 7);
    stat.UseItem(outside);
    EXPECT_EQ(stat.GetItemCount(outside), 0);
    EXPECT_EQ(stat, [] {
        PlayerStatistics expected;
        expected._cleanerItemCount = 4;
        return expected;
    }());
}

TEST(PlayerStatistics, UseItemHasNoLowerBound)
{
    PlayerStatistics stat;
    stat.UseItem(Enums::ItemType::TierUp);
    EXPECT_EQ(stat._magicStickItemCount, -1);
}

TEST(World_Constans, LandmarkTiersAndNumbers)
{
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    EXPECT_EQ(World_Constans::GetCountryLandmarkTier(WorldManager::Country::Egypt, Enums::DifficultyState::Normal), 8);
    EXPECT_EQ(World_Constans::GetCountryLandmarkTier(WorldManager::Country::Korea, Enums::DifficultyState::Master), 16);
    EXPECT_EQ(World_Constans::GetCountryLandmarkTier(WorldManager::Country::China, Enums::DifficultyState::Expert), 13);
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
    EXPECT_EQ(capacities, (std::vector<int32_t>{4, 4, 4, 4, 8, 8, 8, 8, 16}));
    list.Set(0, 5);
    EXPECT_EQ(list.Version(), 10);
}
