#pragma once
// The board of the play scene: tiles, the pool of blocks, moves and merges, snapshots and undo,
// and the board side of the items. One per play scene, reachable through _instance.
#include <array>
#include <cstdint>
#include <vector>

#include "board/merge_feedback.h"
#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "world/world_manager.h"

class BlockController;
class TileController;

class PlayBoardController : public engine::Behaviour {
public:
    enum class Direction : int32_t { Upper = 0, Left = 1, Right = 2, Lower = 3, None = 4 };

    static PlayBoardController* _instance;

    // --- timings and thresholds of the board (the play driver waits on the same settle time)
    static constexpr float MOVE_DURATION = 0.1f;         // a block's linear slide to its tile
    static constexpr float MOVE_SETTLE_TIME = 0.15f;     // the slides have landed: merges pop, the next block spawns
    static constexpr float POP_SWELL = 1.15f;            // a merged block swells this much and settles back
    static constexpr float POP_STEP_DURATION = 0.05f;    // each half of the pop, over before the next swipe can start
    static constexpr float APPEAR_DURATION = 0.1f;       // a new block grows in within the move's quarter second
    static constexpr float SORT_APPEAR_DURATION = 0.2f;  // a sorted board regrows more slowly: every block moved
    static constexpr float INPUT_LOCK_TIME = 0.5f;       // swipes wait until an item's sweep of the board is over
    static constexpr int32_t MAX_SNAPSHOTS = 25;         // the undo depth; older boards are dropped
    // --- a swipe that moves nothing: the blocks nudge against the wall and come back
    static constexpr float BUMP_DISTANCE = 0.07f;      // of a tile: felt as a knock, never read as a move
    static constexpr float BUMP_OUT_DURATION = 0.05f;  // both halves end before a move swaps any model (0.15 s)
    static constexpr float BUMP_BACK_DURATION = 0.07f;
    static constexpr float BUMP_VOLUME = 0.5f;  // a soft knock under the merges and slides, not a warning

    // The last feedback the board gave, for the state dump and tests.
    struct Feedback {
        enum class Effect { None, Merge, Bump };
        Effect effect = Effect::None;
        MergeFeedback merge;                    // of a merge
        Direction direction = Direction::None;  // of a bump
    };

    // --- set by the scene
    engine::GameObject* _tileAnchor = nullptr;
    engine::Prefab _tilePrefab;
    std::array<engine::Prefab, 8> _blockPrefabs;  // by WorldManager::Country

    // --- state
    std::vector<std::vector<TileController*>> _tileList;
    std::vector<BlockController*> _blockList;
    std::vector<BlockController*> _lendBlockList;
    static constexpr float _tileWidth = 1.0f;
    static constexpr float _tileHeight = 1.0f;
    int32_t _mapSize = 0;
    int32_t _moveCount = 0;
    int32_t _score = 0;
    bool _isMoveSound = false;
    bool _isMergeSound = false;
    // --- feedback of the move in progress: its highest merge and the block that made it (first of equals)
    int32_t _moveTopMergeTier = 0;
    BlockController* _moveTopMergeBlock = nullptr;
    bool _isBumping = false;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // --- construction and the pool
    void InitBoard(int32_t size);
    BlockController* RentBlock(int32_t tier);
    void TurnInBlock(BlockController* block);
    void DestroyBlock(BlockController* block);
    int32_t GetCurrentMaxTier() const;
    BlockController* FindBlockByTier(int32_t tier) const;
    TileController* GetTile(int32_t x, int32_t z) const;

    const std::vector<BlockController*>& GetBlockList() const { return _blockList; }
    const std::vector<BlockController*>& GetLendBlockList() const { return _lendBlockList; }
    const std::vector<std::vector<TileController*>>& GetTileList() const { return _tileList; }
    int32_t GetMoveCount() const { return _moveCount; }
    void SetMoveCount(int32_t count) { _moveCount = count; }
    int32_t GetCurrentScore() const { return _score; }

    // --- moving and merging
    void MoveTileDirection(Direction dir);
    void MoveTile(Direction dir, TileController* tile);
    void PlusOneTier(BlockController* block);
    engine::Routine TransferCoroutine(BlockController* block, bool isMerged);
    void BlockPopAnimation(BlockController* block);
    engine::Routine BlockPopAnimationCoroutine(BlockController* block);
    // The same pop on any object, on the game's clock or the real one (a board pictured on a panel).
    static engine::Routine PopCoroutine(engine::Transform* t, bool realtime);
    bool CheckMovable(Direction dir) const;
    void Respawn(int32_t respawnTier);
    void RandomConstructBlock(int32_t tier);
    void FixedConstructBlock(int32_t row, int32_t column, int32_t tier);
    void FixedConstructBlock(TileController* tile, int32_t tier);
    // A swipe that moved nothing: the blocks knock against the board's edge in dir and settle back, with a
    // soft sound. Only the shown models move: no block, tile or snapshot changes. False while a bump runs.
    bool BumpBlocks(Direction dir);
    const Feedback& GetLastFeedback() const { return _lastFeedback; }

    // --- snapshots
    void SaveCurrentBlockState();
    int32_t GetPrevStateCount() const;
    bool CheckPossibleUndoItem() const { return GetPrevStateCount() > 1; }
    void UndoPlayBoard();
    void RegenerateBoard();
    void SavePrevTileData();

    // --- items
    bool CheckPossibleCleanerItem() const;
    bool CheckPossibleClearLowTierItem() const;
    bool CheckPossibleTierUpItem() const { return true; }
    void SetOnCleanerItemBoard();
    void SetOnPlusItemBoard();
    void SetOffMode();
    // The blocks an armed item may act on, and the choice of one by keys: the highest tier nearest the centre
    // first, then the nearest one in a board direction (null: none that way).
    bool IsItemTarget(Enums::ItemType itemType, const BlockController& block) const;
    TileController* FirstItemTarget(Enums::ItemType itemType) const;
    TileController* NextItemTarget(Enums::ItemType itemType, const TileController& from, Direction dir) const;
    void ClearTier1_Tier2();
    void SortBuilding();
    void ClearAllRide();
    engine::Routine DelayOnInput();

private:
    Feedback _lastFeedback;

    engine::Routine BumpCoroutine(Direction dir);
    void PlayMergeFeedback(BlockController* block);
    static void RaiseFoundTier(int32_t country, int32_t tier);
    int32_t LandmarkTier() const;
    void PlaceRestored(const std::vector<int32_t>& tiers);
    void ReturnAllLent();
    void PlayAppearAnimation(BlockController* block, float duration);
    template <typename Fn>
    void ForEachBlockOnTiles(Fn fn) const;
    template <typename Fn>
    void ForEachItemTarget(Enums::ItemType itemType, Fn fn) const;
};
