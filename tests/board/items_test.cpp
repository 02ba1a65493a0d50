/*
 * Checks the board items: which of them can be used, and what clearing, sorting and raising tiers
 * do to the board. Each test sets a known layout, calls the item's method on the board, and
 * compares the resulting tiers. Some also look at the undo snapshots, the input lock, the effects
 * played or the block tints.
 */
#include <gtest/gtest.h>

#include "board/block_controller.h"
#include "board/effect_manager.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "play/play_scene_manager.h"
#include "support/headless_game.h"

namespace {
class BoardItems : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        StartPlayScene();
    }
    // Each tier has its own model, so the colour is read from the Body of the tier the block has
    // now.
    static glm::vec4 Tint(const BlockController* b)
    {
        return b->GetTierAnchor(b->GetTier())
            ->FindChild("Body")
            ->GetComponent<engine::MeshRenderer>()
            ->material.GetColor("_Color");
    }
};
}  // namespace

TEST_F(BoardItems, AvailabilityRules)
{
    struct Case {
        Tiers board;
        bool cleaner, clearLowTier;
    };
    // The cleaner needs more than one block. Clearing low tiers needs a tier 1 or 2 block together
    // with a higher one, so something is removed and something remains.
    const Case cases[] = {
        {FromRows({{{1, 2, 0, 0}, {2, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}), true, false},  // only tiers 1 and 2
        {FromRows({{{3, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}), true, false},  // no tier 1 or 2
        {FromRows({{{1, 3, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}), true, true},
        {FromRows({{{5, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}), false, false},  // one block
    };
    for (const Case& c : cases) {
        SetBoard(c.board);
        EXPECT_EQ(Board().CheckPossibleCleanerItem(), c.cleaner);
        EXPECT_EQ(Board().CheckPossibleClearLowTierItem(), c.clearLowTier);
        EXPECT_TRUE(Board().CheckPossibleTierUpItem());
    }
}

TEST_F(BoardItems, ClearLowTierLeavesTheHighBlocksAndTakesOneSnapshot)
{
    SetBoard(FromRows({{{1, 0, 0, 1}, {0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 5, 0}}}));
    Board().ClearTier1_Tier2();
    EXPECT_EQ(BoardTiers(), FromRows({{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 5, 0}}}));
    // One state from setting the board and one for the whole clear, although three blocks go.
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    EXPECT_EQ(Board().GetLendBlockList().size(), 1u);
    // Plays are spread over several effects, so they are added up: one for each of the two tier 1
    // blocks and the tier 2 block.
    uint32_t played = 0;
    for (const engine::ParticleSystem* p : EffectManager::_instance->_clearLowTierEffect) played += p->playCount();
    EXPECT_EQ(played, 3u);
    EXPECT_FALSE(PlaySceneManager::_instance->_isInputEnable);  // locked for half a second
    // Half a second is 30 frames: still locked after 29, open after the next.
    Step(29);
    EXPECT_FALSE(PlaySceneManager::_instance->_isInputEnable);
    Step(1);
    EXPECT_TRUE(PlaySceneManager::_instance->_isInputEnable);
}

TEST_F(BoardItems, SortSnakesFromTheFarCorner)
{
    Tiers full{};
    // 7 and 16 share no factor, so each tier from 1 to 16 appears once: 1, 8, 15, 6 and so on.
    for (int32_t k = 0; k < 16; ++k) full[static_cast<size_t>(k)] = 1 + (k * 7) % 16;  // tiers 1..16 shuffled
    SetBoard(full);
    Board().SortBuilding();
    // The highest tier goes to the end of the first row and the order runs back along it, then
    // forward along the second, turning at each row. Empty cells come last, as the second board
    // shows.
    EXPECT_EQ(BoardTiers(), FromRows({{{13, 14, 15, 16}, {12, 11, 10, 9}, {5, 6, 7, 8}, {4, 3, 2, 1}}}));
    EXPECT_EQ(Board().GetPrevStateCount(), 2);

    SetBoard(FromRows({{{0, 3, 0, 0}, {0, 0, 9, 0}, {1, 0, 0, 0}, {0, 2, 0, 6}}}));
    Board().SortBuilding();
    EXPECT_EQ(BoardTiers(), FromRows({{{2, 3, 6, 9}, {1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
}

TEST_F(BoardItems, TierUpDarkensWhatATapWouldNotChange)
{
    GameData::_playerStat->_countryFoundTier.Set(0, 6);  // Egypt at Normal: landmark 8
    SetBoard(FromRows({{{1, 2, 3, 4}, {5, 6, 7, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Board().SetOnPlusItemBoard();
    for (const BlockController* b : Board().GetLendBlockList()) {
        // The line falls at the found tier, 6, and not at the landmark's 8: tier 5 keeps its
        // colour, while 6 and 7 go dark.
        const bool dark = b->GetTier() >= 6;
        EXPECT_EQ(Tint(b), dark ? World_Constans::_tileDisabledColor : b->_originColor) << "tier " << b->GetTier();
    }
    Board().SetOffMode();
    for (const BlockController* b : Board().GetLendBlockList()) EXPECT_EQ(Tint(b), b->_originColor);
}

TEST_F(BoardItems, ClearAllRideEmptiesTheBoard)
{
    SetBoard(FromRows({{{1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Board().ClearAllRide();
    EXPECT_EQ(BoardTiers(), Tiers{});
    // An empty board is not enough: the 16 blocks must also be back in the pool, ready to be
    // rented again.
    EXPECT_EQ(Board().GetBlockList().size(), 16u);
}
