/*
 * Checks the play board as the scene builds it: the tile grid and its links, the block pool, block
 * colours, number labels and effects. Each test starts the play scene, sets a board of tiers where
 * it needs one, and looks at the objects directly. Blocks move between a pool list and a lent
 * list, and the labels follow the lent ones, which is why label checks run a frame after the board
 * changes. The effect tests count plays and live objects instead.
 */
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/effect_manager.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/engine.h"
#include "engine/core/fault_guard.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/label.h"
#include "support/headless_game.h"

using Direction = PlayBoardController::Direction;

namespace {
// The play scene has to be running before a test body starts, because the tests reach straight for
// the board and the label and effect singletons. The base set-up comes first, as the scene is
// started on top of it.
class BoardConstruction : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        StartPlayScene();
    }
};
}  // namespace

TEST_F(BoardConstruction, TilesAreNamedPlacedAndLinked)
{
    const auto& tiles = Board().GetTileList();
    ASSERT_EQ(tiles.size(), 4u);
    const std::set<float> coords = {-1.5f, -0.5f, 0.5f, 1.5f};
    for (int32_t x = 0; x < 4; ++x) {
        for (int32_t z = 0; z < 4; ++z) {
            // Tiles lie one unit apart and centred on the origin: index 0 is at -1.5 and index 3
            // at 1.5. Upper means z + 1 and Right means x + 1, and a side with no neighbour gives
            // null.
            TileController* tile = Board().GetTile(x, z);
            EXPECT_EQ(tile->gameObject()->name(), "Tile_" + std::to_string(x) + "_" + std::to_string(z));
            EXPECT_EQ(tile->gameObject()->tag(), "TileTag");
            const glm::vec3 p = tile->transform()->localPosition();
            EXPECT_FLOAT_EQ(p.x, -1.5f + static_cast<float>(x));
            EXPECT_FLOAT_EQ(p.z, -1.5f + static_cast<float>(z));
            EXPECT_EQ(tile->GetNearbyTile(static_cast<int32_t>(Direction::Upper)),
                      z < 3 ? Board().GetTile(x, z + 1) : nullptr);
            EXPECT_EQ(tile->GetNearbyTile(static_cast<int32_t>(Direction::Right)),
                      x < 3 ? Board().GetTile(x + 1, z) : nullptr);
            EXPECT_EQ(tile->GetNearbyTile(static_cast<int32_t>(Direction::Left)),
                      x > 0 ? Board().GetTile(x - 1, z) : nullptr);
            EXPECT_EQ(tile->GetNearbyTile(static_cast<int32_t>(Direction::Lower)),
                      z > 0 ? Board().GetTile(x, z - 1) : nullptr);
        }
    }
    // A block is either waiting in the pool or lent to the board, so the two lists add up to 16
    // whatever the opening board holds.
    EXPECT_EQ(Board().GetBlockList().size() + Board().GetLendBlockList().size(), 16u);
}

TEST_F(BoardConstruction, PoolRentsTheFirstAndTakesReturnsAtTheEnd)
{
    SetBoard({});
    // A copy, because renting and returning change the list itself.
    const std::vector<BlockController*> before = Board().GetBlockList();
    BlockController* rented = Board().RentBlock(3);
    EXPECT_EQ(rented, before.front());
    EXPECT_EQ(rented->GetTier(), 3);
    EXPECT_TRUE(rented->GetTierAnchor(3)->activeSelf());
    Board().TurnInBlock(rented);
    // The pool works as a queue: the block taken from the front comes back behind the other 15.
    std::vector<BlockController*> expected(before.begin() + 1, before.end());
    expected.push_back(rented);
    EXPECT_EQ(Board().GetBlockList(), expected);
    EXPECT_EQ(rented->GetTier(), 0);
    // A returned block goes back to tier 0 and is parked at x = 20, well away from the tiles.
    EXPECT_EQ(rented->transform()->localPosition(), glm::vec3(20.0f, 0.0f, 0.0f));
    EXPECT_TRUE(rented->GetTierAnchor(0)->activeSelf());
}

TEST_F(BoardConstruction, QueriesFindTheEarliestRentedBlock)
{
    SetBoard(FromRows({{{5, 0, 0, 0}, {0, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 0, 5}}}));
    EXPECT_EQ(Board().GetCurrentMaxTier(), 5);
    // Two blocks have tier 5, and the one lent first wins. A tier that is not on the board gives
    // null, and an empty board has a highest tier of 0.
    EXPECT_EQ(Board().FindBlockByTier(5), Board().GetLendBlockList().front());
    EXPECT_EQ(Board().FindBlockByTier(4), nullptr);
    SetBoard({});
    EXPECT_EQ(Board().GetCurrentMaxTier(), 0);
}

TEST_F(BoardConstruction, BlockColoursTintEveryTierModelButItsLights)
{
    BlockController* block = Board().GetBlockList().front();
    block->SetGray();
    // The tint must reach the models of all 13 tiers, not just the one on show, or a block
    // changing tier would appear in the wrong colour.
    for (int32_t tier = 1; tier <= 13; ++tier) {
        auto* body = block->GetTierAnchor(tier)->FindChild("Body")->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(body->material.GetColor("_Color"), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    }
    // The windows sit under NIGHT_LIGHT and stay white while the body turns black.
    auto* windows = block->GetTierAnchor(5)->FindChild("NIGHT_LIGHT/Windows")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(windows->material.GetColor("_Color"), glm::vec4(1.0f));
    block->SetBlockOriginColor();
    EXPECT_EQ(
        block->GetTierAnchor(1)->FindChild("Body")->GetComponent<engine::MeshRenderer>()->material.GetColor("_Color"),
        block->_originColor);
    block->SetOnOffLightObject(true);
    EXPECT_TRUE(block->GetTierAnchor(7)->FindChild("NIGHT_LIGHT")->activeSelf());
}

TEST_F(BoardConstruction, NumberLabelsFollowLentBlocksAndObeyTheToggle)
{
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 5}}}));
    Step();
    const auto& labels = BlockMultipleController::Instance->_multipleTextList;
    ASSERT_EQ(labels.size(), 16u);
    // A multiset keeps repeats, so the same number shown twice would fail the comparison.
    std::multiset<std::string> shown;
    for (const engine::Label* label : labels) {
        if (!label->text.empty()) shown.insert(label->text);
        // A spare label draws no plate over an empty tile.
        EXPECT_EQ(label->gameObject()->activeSelf(), !label->text.empty()) << label->text;
    }
    // A label shows 2 to the power of the tier: tier 1 gives 2, tier 5 gives 32 and tier 10 gives
    // 1024.
    EXPECT_EQ(shown, (std::multiset<std::string>{"2", "1024", "32"}));

    GameData::SetNumixToggle(0);
    // The stored toggle is applied by this call. The step after it checks that the frame update
    // does not fill the texts in again.
    BlockMultipleController::Instance->SetOnDisplay();
    Step();
    EXPECT_FALSE(BlockMultipleController::Instance->BLOCK_MULTIPLE_TEXT_TRANSFORM->activeSelf());
    for (const engine::Label* label : labels) EXPECT_TRUE(label->text.empty());
}

TEST_F(BoardConstruction, ATierBeyondTheNumbersShowsTheLargestOne)
{
    // Read before the board is set, so that faults from earlier work do not count. An equal count
    // at the end means the huge tier was handled without one.
    const uint64_t faults = engine::FaultGuard::FaultCount();
    SetBoard(
        FromRows({{{1, 0, 0, 0}, {0, INT32_MAX, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));  // as a stored board may hold
    Step();
    std::multiset<std::string> shown;
    for (const engine::Label* label : BlockMultipleController::Instance->_multipleTextList) {
        if (!label->text.empty()) shown.insert(label->text);
    }
    EXPECT_EQ(shown, (std::multiset<std::string>{"2", std::to_string(World_Constans::MULTIPLE_NUMBER.back())}));
    EXPECT_EQ(engine::FaultGuard::FaultCount(), faults);
}

TEST_F(BoardConstruction, ClearLowTierEffectsTakeTurns)
{
    EffectManager* effects = EffectManager::_instance;
    // Both of the first two effects are indexed below. The second call must use the next one,
    // leaving the first with a single play.
    ASSERT_GE(effects->_clearLowTierEffect.size(), 2u);
    effects->PlayClearLowTierEffect({1, 0, 0});
    effects->PlayClearLowTierEffect({2, 0, 0});
    EXPECT_EQ(effects->_clearLowTierEffect[0]->playCount(), 1u);
    EXPECT_EQ(effects->_clearLowTierEffect[1]->playCount(), 1u);
    EXPECT_EQ(effects->_clearLowTierEffect[1]->transform()->position(), glm::vec3(2, 0, 0));
}

TEST_F(BoardConstruction, FingerFireworkIsGoneAfterFiveSeconds)
{
    const size_t objects = engine::Engine::Instance().ObjectCount();
    EffectManager::_instance->PlayFingerFireWork({0, 1, 0});
    EXPECT_EQ(engine::Engine::Instance().ObjectCount(), objects + 1);
    // Slightly over five seconds, so the check does not hang on the exact frame of removal.
    StepSeconds(5.05);
    EXPECT_EQ(engine::Engine::Instance().ObjectCount(), objects);
}
