/*
 * Checks the rules of one move on the 4 x 4 board: where blocks slide, which pairs merge, when a
 * swipe counts as possible, and what spawning and the slide animation do afterwards. Most tests
 * set a board, call MoveTileDirection directly and read the tiers back at once, because the
 * logical board changes in the call while the blocks on screen follow over the next frames. Blocks
 * merged away stay lent until Respawn, so tests that make several moves call it in between.
 */
#include <gtest/gtest.h>

#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "support/headless_game.h"

using Direction = PlayBoardController::Direction;

namespace {
class MoveEngine : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        StartPlayScene();
    }

    // One row (z = 0) of the board, x = 0..3, the rest empty.
    void SetRow(std::array<int32_t, 4> row)
    {
        Tiers tiers{};
        // Tiers are stored column by column, index = x * 4 + z, so the row z = 0 occupies the
        // indices 0, 4, 8 and 12.
        for (int32_t x = 0; x < 4; ++x) tiers[static_cast<size_t>(x * 4)] = row[static_cast<size_t>(x)];
        SetBoard(tiers);
    }
    std::array<int32_t, 4> Row() const
    {
        const Tiers t = BoardTiers();
        return {t[0], t[4], t[8], t[12]};
    }
};

struct LineCase {
    std::array<int32_t, 4> before;
    Direction dir;
    std::array<int32_t, 4> after;
    // The sum of the tiles travelled by all blocks, merged ones included. For 1 1 2 0 to the
    // right, the 2 goes one tile, the nearer 1 goes one and the farther 1 goes two: 4 in all. Zero
    // means that nothing moved.
    int32_t moveCount;
};
}  // namespace

TEST_F(MoveEngine, LinesSlideAndMergeOncePerMove)
{
    const LineCase cases[] = {
        {{1, 1, 2, 0}, Direction::Right, {0, 0, 2, 2}, 4},  // the merged 2 does not merge again
        {{2, 2, 2, 2}, Direction::Right, {0, 0, 3, 3}, 4},  // the pair nearest the edge merges first
        {{2, 2, 2, 2}, Direction::Left, {3, 3, 0, 0}, 4},  {{0, 0, 0, 1}, Direction::Left, {1, 0, 0, 0}, 3},
        {{3, 0, 3, 0}, Direction::Left, {4, 0, 0, 0}, 2},  {{1, 2, 3, 4}, Direction::Right, {1, 2, 3, 4}, 0},
        {{8, 8, 0, 0}, Direction::Left, {8, 8, 0, 0}, 0},  // the landmark of Egypt at Normal never merges
        {{7, 7, 0, 0}, Direction::Right, {0, 0, 0, 8}, 5},
    };
    for (const LineCase& c : cases) {
        SetRow(c.before);
        // The count is checked as an absolute number, so each case starts from zero.
        Board().SetMoveCount(0);
        Board().MoveTileDirection(c.dir);
        EXPECT_EQ(Row(), c.after) << "from " << c.before[0] << c.before[1] << c.before[2] << c.before[3];
        EXPECT_EQ(Board().GetMoveCount(), c.moveCount);
        // Takes back the blocks merged away, then lets a third of a second of animation pass
        // before the next case lays out its own row.
        Board().Respawn(1);
        Step(20);
    }
}

TEST_F(MoveEngine, ColumnsFollowTheBoardAxes)
{
    SetBoard(FromRows({{{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 2, 0}}}));
    // Upper leads towards z = 3, the first row given to FromRows. In column 0 the 1s at z = 2 and
    // z = 0 meet across the gap and become one 2 at the top.
    Board().MoveTileDirection(Direction::Upper);
    EXPECT_EQ(BoardTiers(), FromRows({{{2, 0, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Board().Respawn(1);
    SetBoard(FromRows({{{0, 0, 0, 3}, {0, 0, 0, 0}, {0, 0, 0, 3}, {0, 0, 0, 0}}}));
    Board().MoveTileDirection(Direction::Lower);
    EXPECT_EQ(BoardTiers(), FromRows({{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 4}}}));
}

TEST_F(MoveEngine, SwipeThatMovesNothingChangesNothing)
{
    const Tiers full = FromRows({{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}}});
    SetBoard(full);
    // No cell is empty and no neighbours are equal, so neither sliding nor merging is possible;
    // None has to be accepted as well.
    for (Direction dir : {Direction::Upper, Direction::Left, Direction::Right, Direction::Lower, Direction::None}) {
        Board().MoveTileDirection(dir);
        EXPECT_EQ(Board().GetMoveCount(), 0);
    }
    EXPECT_EQ(BoardTiers(), full);
    // Still the one snapshot that SetBoard leaves: a swipe without effect must not give the player
    // an undo step.
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_FALSE(Board().CheckMovable(Direction::Upper));
    EXPECT_FALSE(Board().CheckMovable(Direction::Left));
}

TEST_F(MoveEngine, CheckMovableLooksAtOneAxisAndIgnoresLandmarkPairs)
{
    // Equal neighbours only vertically.
    SetBoard(FromRows({{{1, 2, 1, 2}, {1, 3, 4, 5}, {6, 7, 6, 7}, {5, 6, 5, 6}}}));
    // The only pair is the two 1s at x = 0, z = 3 and z = 2. Both directions of an axis give the
    // same answer.
    EXPECT_TRUE(Board().CheckMovable(Direction::Upper));
    EXPECT_TRUE(Board().CheckMovable(Direction::Lower));
    EXPECT_FALSE(Board().CheckMovable(Direction::Left));
    EXPECT_FALSE(Board().CheckMovable(Direction::Right));
    // A full board whose only equal neighbours are at the landmark tier has no move left.
    SetBoard(FromRows({{{8, 8, 1, 2}, {1, 2, 3, 4}, {5, 6, 5, 6}, {2, 1, 2, 1}}}));
    EXPECT_FALSE(Board().CheckMovable(Direction::Upper));
    EXPECT_FALSE(Board().CheckMovable(Direction::Left));
    EXPECT_FALSE(Board().CheckMovable(Direction::None));
}

TEST_F(MoveEngine, FoundTierRisesAndTheSparkStartsFromTierFour)
{
    // Starts at 2 so that the merge into 3 is a new find, which shows that a new find alone is not
    // enough for the spark.
    GameData::_playerStat->_countryFoundTier.Set(0, 2);
    engine::GameObject* spark = BlockMultipleController::Instance->_rewardFxObject;

    SetRow({2, 2, 0, 0});
    Board().MoveTileDirection(Direction::Left);
    EXPECT_EQ(GameData::_playerStat->_countryFoundTier[0], 3);
    EXPECT_FALSE(spark->activeSelf());
    Board().Respawn(1);

    SetRow({3, 3, 0, 0});
    Board().MoveTileDirection(Direction::Left);
    EXPECT_EQ(GameData::_playerStat->_countryFoundTier[0], 4);
    EXPECT_TRUE(spark->activeSelf());
    // Just past the flight time, so that the spark is off again and the last part can tell whether
    // it was restarted.
    StepSeconds(1.25);
    EXPECT_FALSE(spark->activeSelf());  // it lands and hides after 1.2 s
    Board().Respawn(1);

    SetRow({3, 3, 0, 0});  // tier 4 again: already found
    Board().MoveTileDirection(Direction::Left);
    EXPECT_EQ(GameData::_playerStat->_countryFoundTier[0], 4);
    EXPECT_FALSE(spark->activeSelf());
}

TEST_F(MoveEngine, RespawnReturnsMergedBlocksSpawnsOneAndSnapshots)
{
    SetRow({2, 2, 2, 2});
    Board().MoveTileDirection(Direction::Left);
    EXPECT_EQ(Board().GetLendBlockList().size(), 4u);  // the two merged away still wait off the tiles
    Board().Respawn(2);
    EXPECT_EQ(Board().GetLendBlockList().size(), 3u);
    // With the 3 lent blocks this makes 16, one for each tile: two came back and one went out.
    EXPECT_EQ(Board().GetBlockList().size(), 13u);
    int32_t spawned = 0;
    // Both merged blocks are tier 3 by now, so a tier 2 on the board can only be the spawned one.
    for (int32_t t : BoardTiers()) spawned += t == 2 ? 1 : 0;
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    EXPECT_EQ(GameData::_playerStat->_countryFoundTier[0], 3);
    // Lent blocks are used again in the next move, where a leftover merge mark or target would
    // count against them.
    for (const BlockController* b : Board().GetLendBlockList()) {
        EXPECT_FALSE(b->_isMerged);
        EXPECT_EQ(b->_targetTile, nullptr);
    }
}

TEST_F(MoveEngine, SpawnOfTierTwoRaisesTheFoundTier)
{
    GameData::_playerStat->_countryFoundTier.Set(0, 1);
    SetRow({1, 0, 0, 0});
    Board().RandomConstructBlock(2);
    EXPECT_EQ(GameData::_playerStat->_countryFoundTier[0], 2);
}

TEST_F(MoveEngine, SlidesLandOnTheirTilesAtATenthAndShowTheirTierAtFifteenHundredths)
{
    SetRow({1, 1, 0, 0});
    Board().MoveTileDirection(Direction::Right);
    BlockController* survivor = Board().GetTile(3, 0)->GetBlock();
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->GetTier(), 2);
    // Read before any frame has run: the block already belongs to the tile at x = 3 but still
    // stands where it started.
    const glm::vec3 from = survivor->transform()->position();
    const glm::vec3 target = Board().GetTile(3, 0)->transform()->position() + glm::vec3(0.0f, 0.2f, 0.0f);
    // Five frames of 1/60 s are 0.083 s of the 0.1 s slide.
    Step(5);  // a frame short of 0.1 s: five sixths of the way, at an even pace
    EXPECT_NEAR(glm::distance(survivor->transform()->position(), glm::mix(from, target, 5.0f / 6.0f)), 0.0f, 1e-4f);
    Step(1);
    EXPECT_NEAR(glm::distance(survivor->transform()->position(), target), 0.0f, 1e-4f);
    // Eight frames in all, 0.133 s. The ninth reaches 0.15 s and swaps the model, and the tenth
    // shows the scale growing.
    Step(2);  // a frame short of 0.15 s: the model changes only then
    EXPECT_TRUE(survivor->GetTierAnchor(1)->activeSelf());
    EXPECT_EQ(survivor->transform()->localScale().x, 1.0f);
    Step(1);
    EXPECT_TRUE(survivor->GetTierAnchor(2)->activeSelf());
    EXPECT_FALSE(survivor->GetTierAnchor(1)->activeSelf());
    Step(1);
    EXPECT_GT(survivor->transform()->localScale().x, 1.0f);  // popping
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(survivor->transform()->localScale().x, 1.0f);
}
