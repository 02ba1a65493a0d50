/*
 * Checks the history behind undo and continue: a list of boards and a list of scores in GameData
 * that must grow and shrink together. The newest entry describes the current board, so undo drops
 * it and rebuilds from the one before, and a single entry leaves nothing to undo. Entries are
 * added by Respawn at the end of a move or by calling SaveCurrentBlockState.
 */
#include <gtest/gtest.h>

#include "board/block_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "engine/tween/tween.h"
#include "support/headless_game.h"

using Direction = PlayBoardController::Direction;

namespace {
class Snapshots : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        StartPlayScene();
    }
    std::vector<int32_t> LastSnapshot() const
    {
        const auto& list = GameData::_prevData->_prevRideIndexList;
        // The list must not be empty. The values come in the order of BoardTiers, index = x * 4 +
        // z, so the two can be compared directly.
        return list[list.Count() - 1]->Items();
    }
    // One whole move as the driver does it.
    void Move(Direction dir)
    {
        Board().MoveTileDirection(dir);
        // A swipe that moved nothing ends here, without a new block and without a snapshot.
        if (Board().GetMoveCount() == 0) return;
        Board().SetMoveCount(0);
        StepSeconds(0.15);
        Board().Respawn(1);
        StepSeconds(0.15);
    }
};
}  // namespace

TEST_F(Snapshots, NewGameHasOneSnapshotOfTwoTierOneBlocks)
{
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_FALSE(Board().CheckPossibleUndoItem());
    int32_t blocks = 0;
    for (int32_t t : LastSnapshot()) {
        EXPECT_TRUE(t == 0 || t == 1);
        // The values are only 0 or 1, so their sum is the number of blocks.
        blocks += t;
    }
    EXPECT_EQ(blocks, 2);
    EXPECT_EQ(GameData::_prevData->_prevScoreList.Items(), std::vector<int32_t>{0});
}

TEST_F(Snapshots, UndoReturnsToThePreviousSnapshotExactly)
{
    const Tiers start = FromRows({{{1, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 0, 0}, {1, 0, 0, 3}}});
    SetBoard(start);
    Move(Direction::Right);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    EXPECT_TRUE(Board().CheckPossibleUndoItem());
    // The spawned block lands on a random tile, so the snapshot is compared with the live board
    // and not with a fixed one.
    const Tiers current = BoardTiers();
    EXPECT_EQ(LastSnapshot(), std::vector<int32_t>(current.begin(), current.end()));

    Board().UndoPlayBoard();
    EXPECT_EQ(BoardTiers(), start);
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_EQ(GameData::_prevData->_prevScoreList.Count(), 1);
    EXPECT_FALSE(Board().CheckPossibleUndoItem());
    for (BlockController* b : Board().GetLendBlockList())
        EXPECT_TRUE(engine::Tween::IsTweening(b->gameObject()));  // popping
    Board().UndoPlayBoard();                                      // a single snapshot cannot be undone
    EXPECT_EQ(BoardTiers(), start);
}

TEST_F(Snapshots, AtMostTwentyFiveAreKept)
{
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    const Direction dirs[] = {Direction::Right, Direction::Lower, Direction::Left, Direction::Upper};
    for (int i = 0; i < 30; ++i) {
        Board().MoveTileDirection(dirs[i % 4]);
        Board().SetMoveCount(0);
        Board().Respawn(1);
        SetBoard(FromRows({{{1, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    }
    auto& list = GameData::_prevData->_prevRideIndexList;
    // These 30 saves exceed the limit by themselves. The board does not change in between, so
    // equal boards are stored too and not skipped.
    for (int i = 0; i < 30; ++i) Board().SaveCurrentBlockState();
    EXPECT_EQ(list.Count(), 25);
    EXPECT_EQ(GameData::_prevData->_prevScoreList.Count(), 25);
    int undos = 0;
    while (Board().CheckPossibleUndoItem()) {
        Board().UndoPlayBoard();
        ++undos;
    }
    // One less than the 25 kept, because the oldest entry has nothing before it to return to.
    EXPECT_EQ(undos, 24);
}

TEST_F(Snapshots, UndoAfterACleanerBringsTheBlockBack)
{
    const Tiers start = FromRows({{{4, 0, 0, 0}, {0, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 1}}});
    SetBoard(start);
    Board().DestroyBlock(Board().GetTile(0, 3)->GetBlock());
    // Needed before the undo: it records the board without the tier 4 block, so that the entry
    // dropped is this one and the start board is what remains.
    Board().SaveCurrentBlockState();
    Board().UndoPlayBoard();
    EXPECT_EQ(BoardTiers(), start);
}

TEST_F(Snapshots, ContinuingRestoresTheLastSnapshotWithoutAnimation)
{
    RecordList<int32_t> saved;
    const std::vector<int32_t> tiers = {0, 3, 0, 0, 5, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 7};
    // Index 1 puts the 3 at x = 0, z = 1, and index 4 puts the 5 at x = 1, z = 0.
    for (int32_t t : tiers) saved.Add(t);
    GameData::_prevData->_prevRideIndexList.Clear();
    GameData::_prevData->_prevRideIndexList.Add(saved);
    GameData::_prevData->_prevScoreList.Clear();
    GameData::_prevData->_prevScoreList.Add(0);
    Board().RegenerateBoard();
    const Tiers restored = BoardTiers();
    EXPECT_EQ(std::vector<int32_t>(restored.begin(), restored.end()), tiers);
    EXPECT_EQ(Board().GetPrevStateCount(), 1);  // no new snapshot
    // Undo makes the blocks pop; a continued game must show them at full size at once.
    for (BlockController* b : Board().GetLendBlockList()) {
        EXPECT_FALSE(engine::Tween::IsTweening(b->gameObject()));
        EXPECT_EQ(b->transform()->localScale(), glm::vec3(1.0f));
    }
}
