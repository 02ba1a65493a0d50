#include "board/play_board_controller.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "audio/audio_manager.h"
#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/effect_manager.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "play/play_scene_manager.h"
#include "play_ui/new_building_card_ui_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "progress/game_manager.h"

using engine::GameObject;
using engine::Routine;
using engine::Tween;

PlayBoardController* PlayBoardController::_instance = nullptr;

namespace {
const glm::vec3 POOL_POSITION(20.0f, 0.0f, 0.0f);

int32_t Opposite(PlayBoardController::Direction dir) { return 3 - static_cast<int32_t>(dir); }

// A board direction in the tile anchor's space, where blocks and their models stand.
glm::vec3 BoardStep(PlayBoardController::Direction dir)
{
    using D = PlayBoardController::Direction;
    switch (dir) {
        case D::Upper:
            return {0.0f, 0.0f, 1.0f};
        case D::Left:
            return {-1.0f, 0.0f, 0.0f};
        case D::Right:
            return {1.0f, 0.0f, 0.0f};
        case D::Lower:
            return {0.0f, 0.0f, -1.0f};
        case D::None:
            break;
    }
    return glm::vec3(0.0f);
}

}  // namespace

void PlayBoardController::Awake() { _instance = this; }

void PlayBoardController::OnDestroy()
{
    if (_instance == this) _instance = nullptr;
}

void PlayBoardController::OnApplicationPause(bool paused)
{
    if (paused) GameData::SavePrevData();
}

void PlayBoardController::SavePrevTileData() { GameData::SavePrevData(); }

int32_t PlayBoardController::LandmarkTier() const
{
    const PlayerStatistics& stat = *GameData::_playerStat;
    return World_Constans::GetCountryLandmarkTier(stat._selectedCountry, stat._selectedDifficulty);
}

template <typename Fn>
void PlayBoardController::ForEachBlockOnTiles(Fn fn) const
{
    for (const auto& column : _tileList) {
        for (TileController* tile : column) {
            if (tile->GetBlock()) fn(*tile, *tile->GetBlock());
        }
    }
}

// --- construction and the pool

void PlayBoardController::InitBoard(int32_t size)
{
    _mapSize = size;
    const float origin = static_cast<float>(size - 1) * -0.5f;
    engine::Transform* anchor = &_tileAnchor->transform();
    for (int32_t x = 0; x < size; ++x) {
        std::vector<TileController*> column;
        for (int32_t z = 0; z < size; ++z) {
            GameObject* tileObject = engine::Instantiate(_tilePrefab, anchor);
            tileObject->SetName("Tile_" + std::to_string(x) + "_" + std::to_string(z));
            tileObject->transform().SetLocalPosition(
                {origin + static_cast<float>(x) * _tileWidth, 0.0f, origin + static_cast<float>(z) * _tileHeight});
            column.push_back(tileObject->GetComponent<TileController>());
        }
        _tileList.push_back(std::move(column));
    }
    for (int32_t x = 0; x < size; ++x) {
        for (int32_t z = 0; z < size; ++z) {
            TileController* tile = GetTile(x, z);
            if (z + 1 < size) tile->SetNearbyTile(static_cast<int32_t>(Direction::Upper), GetTile(x, z + 1));
            if (x > 0) tile->SetNearbyTile(static_cast<int32_t>(Direction::Left), GetTile(x - 1, z));
            if (x + 1 < size) tile->SetNearbyTile(static_cast<int32_t>(Direction::Right), GetTile(x + 1, z));
            if (z > 0) tile->SetNearbyTile(static_cast<int32_t>(Direction::Lower), GetTile(x, z - 1));
        }
    }
    const auto country = static_cast<size_t>(GameData::_playerStat->_selectedCountry);
    const engine::Prefab& blockPrefab = _blockPrefabs.at(std::min<size_t>(country, _blockPrefabs.size() - 1));
    for (int32_t i = 0; i < size * size; ++i) {
        GameObject* blockObject = engine::Instantiate(blockPrefab, anchor);
        blockObject->transform().SetLocalPosition(POOL_POSITION);
        auto* block = blockObject->GetComponent<BlockController>();
        block->InitTierAnchor();
        _blockList.push_back(block);
    }
}

TileController* PlayBoardController::GetTile(int32_t x, int32_t z) const
{
    return _tileList.at(static_cast<size_t>(x)).at(static_cast<size_t>(z));
}

// The pool is made at board creation with a block per tile; renting never allocates.
BlockController* PlayBoardController::RentBlock(int32_t tier)
{
    BlockController* block = _blockList.front();
    _blockList.erase(_blockList.begin());
    _lendBlockList.push_back(block);
    block->SetTierImmediate(tier);
    return block;
}

// Blocks are pooled, never destroyed mid-game: a returned block is parked off the board with its marks cleared.
void PlayBoardController::TurnInBlock(BlockController* block)
{
    block->SetTierImmediate(0);
    block->transform()->SetLocalPosition(POOL_POSITION);
    block->_isMerged = false;
    block->_targetTile = nullptr;
    std::erase(_lendBlockList, block);
    _blockList.push_back(block);
}

void PlayBoardController::DestroyBlock(BlockController* block)
{
    TurnInBlock(block);
    if (block->_tile && block->_tile->GetBlock() == block) block->_tile->SetBlock(nullptr, false);
}

int32_t PlayBoardController::GetCurrentMaxTier() const
{
    int32_t best = 0;
    for (const BlockController* b : _lendBlockList) best = std::max(best, b->GetTier());
    return best;
}

BlockController* PlayBoardController::FindBlockByTier(int32_t tier) const
{
    for (BlockController* b : _lendBlockList) {
        if (b->GetTier() == tier) return b;
    }
    return nullptr;
}

// --- moving and merging

void PlayBoardController::MoveTileDirection(Direction dir)
{
    _moveTopMergeTier = 0;
    _moveTopMergeBlock = nullptr;
    const int32_t n = _mapSize;
    for (int32_t i = 0; i < n; ++i) {
        switch (dir) {
            case Direction::Upper:
                MoveTile(dir, GetTile(i, n - 1));
                break;
            case Direction::Left:
                MoveTile(dir, GetTile(0, i));
                break;
            case Direction::Right:
                MoveTile(dir, GetTile(n - 1, i));
                break;
            case Direction::Lower:
                MoveTile(dir, GetTile(i, 0));
                break;
            case Direction::None:
                return;
        }
    }
}

// Walks one line from its front tile backwards, so each block slides only after the ones ahead of it have settled;
// the per-move marks stop a block from merging twice in one swipe.
void PlayBoardController::MoveTile(Direction dir, TileController* tile)
{
    const int32_t landmark = LandmarkTier();
    const int32_t forward = static_cast<int32_t>(dir);
    for (TileController* start = tile; start; start = start->GetNearbyTile(Opposite(dir))) {
        BlockController* b = start->GetBlock();
        if (!b) continue;
        bool merged = false;
        TileController* t = start;
        while (TileController* m = t->GetNearbyTile(forward)) {
            BlockController* c = m->GetBlock();
            if (!c) {
                ++_moveCount;
                b->_targetTile = m;
                t = m;
                continue;
            }
            if (b->GetTier() <= 0 || b->GetTier() != c->GetTier() || b->GetTier() >= landmark || b->_isMerged ||
                c->_isMerged) {
                break;
            }
            ++_moveCount;
            b->_isMerged = true;
            PlusOneTier(b);
            if (b->GetTier() > _moveTopMergeTier) {
                _moveTopMergeTier = b->GetTier();
                _moveTopMergeBlock = b;
            }
            b->_targetTile = m;
            c->SetTier(0);  // waits off the tiles until Respawn returns it
            merged = true;
            t = m;
        }
        if (b->_targetTile) {
            start->SetBlock(nullptr, false);
            b->_targetTile->SetBlock(b, false);
            StartRoutine(TransferCoroutine(b, merged));
        }
    }
}

// A merge's bookkeeping: missions count the tier, and a tier new to the country is recorded and announced.
void PlayBoardController::PlusOneTier(BlockController* block)
{
    const int32_t t = block->GetTier() + 1;
    block->SetTier(t);
    PlayerStatistics& stat = *GameData::_playerStat;
    const int32_t c = static_cast<int32_t>(stat._selectedCountry);
    if (GameManager* manager = GameManager::_instance) {
        manager->ProgressMission(Enums::MissionType::TierInCountry, c, t);
        manager->ProgressMission(Enums::MissionType::ConstructTier, t, 0);
    }
    if (stat._countryFoundTier[c] < t) {
        RaiseFoundTier(c, t);
        if (t >= World_Constans::FIRST_REWARD_TIER && BlockMultipleController::Instance) {
            BlockMultipleController::Instance->StartRewardFXFromPos(block->gameObject());
        }
    }
}

// The logical board already changed; this only animates it. One move and one merge sound per swipe, however many
// blocks take part; the merge sound's pitch and the burst follow the highest tier the move made.
Routine PlayBoardController::TransferCoroutine(BlockController* block, bool isMerged)
{
    const glm::vec3 lift(0.0f, TileController::BLOCK_LIFT, 0.0f);
    const glm::vec3 target = block->_targetTile->transform()->position() + lift;
    Tween::Move(block->transform(), target, MOVE_DURATION, engine::Ease::Linear);
    if (!_isMoveSound) {
        _isMoveSound = true;
        AudioManager::PlayEffect("Sounds/SFX/move");
    }
    co_await engine::WaitSeconds{MOVE_SETTLE_TIME};
    block->SetTierImmediate(block->GetTier());
    if (isMerged) {
        if (!_isMergeSound) {
            _isMergeSound = true;
            AudioManager::PlayEffect("Sounds/SFX/match", MergeFeedback::ForTier(_moveTopMergeTier).pitch);
        }
        if (block == _moveTopMergeBlock) PlayMergeFeedback(block);
        BlockPopAnimation(block);
    }
}

// The move's one celebration, over the block that made its highest tier.
void PlayBoardController::PlayMergeFeedback(BlockController* block)
{
    _lastFeedback = {Feedback::Effect::Merge, MergeFeedback::ForTier(_moveTopMergeTier), Direction::None};
    if (EffectManager::_instance)
        EffectManager::_instance->PlayMergeEffect(block->transform()->position(), _lastFeedback.merge);
}

void PlayBoardController::BlockPopAnimation(BlockController* block) { StartRoutine(BlockPopAnimationCoroutine(block)); }

Routine PlayBoardController::BlockPopAnimationCoroutine(BlockController* block)
{
    return PopCoroutine(block->transform(), false);
}

// The swell and settle of a merge, short enough to be over before the next swipe.
Routine PlayBoardController::PopCoroutine(engine::Transform* t, bool realtime)
{
    Tween::Scale(t, glm::vec3(POP_SWELL), POP_STEP_DURATION, engine::Ease::OutQuad).SetRealtime(realtime);
    if (realtime) {
        co_await engine::WaitRealtime{POP_STEP_DURATION};
    } else {
        co_await engine::WaitSeconds{POP_STEP_DURATION};
    }
    Tween::Scale(t, glm::vec3(1.0f), POP_STEP_DURATION, engine::Ease::InQuad).SetRealtime(realtime);
}

// A move exists along an axis when a line has a gap or two equal neighbours below the landmark (which never merges).
bool PlayBoardController::CheckMovable(Direction dir) const
{
    const bool vertical = dir == Direction::Upper || dir == Direction::Lower;
    const bool horizontal = dir == Direction::Left || dir == Direction::Right;
    if (!vertical && !horizontal) return false;
    const int32_t landmark = LandmarkTier();
    for (int32_t line = 0; line < _mapSize; ++line) {
        const BlockController* previous = nullptr;
        for (int32_t step = 0; step < _mapSize; ++step) {
            const TileController* tile = vertical ? GetTile(line, step) : GetTile(step, line);
            const BlockController* b = tile->GetBlock();
            if (!b) return true;
            if (previous && previous->GetTier() == b->GetTier() && b->GetTier() < landmark) return true;
            previous = b;
        }
    }
    return false;
}

// The end of a move: merged-away blocks go back to the pool before the spawn, so the pool never runs dry.
void PlayBoardController::Respawn(int32_t respawnTier)
{
    for (size_t i = _lendBlockList.size(); i-- > 0;) {
        BlockController* b = _lendBlockList[i];
        b->_isMerged = false;
        b->_targetTile = nullptr;
        if (b->GetTier() == 0) TurnInBlock(b);
    }
    RandomConstructBlock(respawnTier);
    _isMoveSound = false;
    _isMergeSound = false;
    SaveCurrentBlockState();
}

void PlayBoardController::PlayAppearAnimation(BlockController* block, float duration)
{
    block->transform()->SetLocalScale(glm::vec3(0.0f));
    Tween::Scale(block->transform(), glm::vec3(1.0f), duration, engine::Ease::OutBack);
}

// A spawn of a tier not yet found (tier 2 early on) counts as finding it, as a merge would.
void PlayBoardController::RandomConstructBlock(int32_t tier)
{
    const int32_t n = _mapSize;
    std::vector<int32_t> empty;
    for (int32_t x = 0; x < n; ++x) {
        for (int32_t z = 0; z < n; ++z) {
            if (!GetTile(x, z)->GetBlock()) empty.push_back(x + z * n);
        }
    }
    if (empty.empty()) return;
    const int32_t k = empty[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(empty.size())))];
    BlockController* block = RentBlock(tier);
    GetTile(k % n, k / n)->SetBlock(block, true);
    PlayAppearAnimation(block, APPEAR_DURATION);
    PlayerStatistics& stat = *GameData::_playerStat;
    const int32_t c = static_cast<int32_t>(stat._selectedCountry);
    if (stat._countryFoundTier[c] < tier) RaiseFoundTier(c, tier);
}

// A tier new to the country: the HUD shows it as the best found, the record keeps it (so it is announced once
// per country, also across restarts) and the card presents it.
void PlayBoardController::RaiseFoundTier(int32_t country, int32_t tier)
{
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->SetBuildingInfoButtonState(tier);
    GameData::_playerStat->_countryFoundTier.Set(country, tier);
    if (NewBuildingCardUIController* card = NewBuildingCardUIController::Instance) card->OnTierFound(tier);
}

bool PlayBoardController::BumpBlocks(Direction dir)
{
    if (_isBumping || dir == Direction::None) return false;
    _lastFeedback = {Feedback::Effect::Bump, {}, dir};
    AudioManager::GetSharedInstance()->PlaySimpleSound("Sounds/SFX/block_bump", BUMP_VOLUME, false);
    StartRoutine(BumpCoroutine(dir));
    return true;
}

// The shown model of each block leans out and back; the blocks themselves stay put, so a move started during
// the bump slides them as usual and the models are home before any of them is swapped (0.15 s in).
Routine PlayBoardController::BumpCoroutine(Direction dir)
{
    _isBumping = true;
    std::vector<engine::Transform*> models;
    ForEachBlockOnTiles([&models](TileController&, BlockController& block) {
        if (block.GetTier() > 0) models.push_back(&block.GetTierAnchor(block.GetTier())->transform());
    });
    const glm::vec3 out = BoardStep(dir) * BUMP_DISTANCE * _tileWidth;
    for (engine::Transform* model : models) Tween::MoveLocal(model, out, BUMP_OUT_DURATION, engine::Ease::OutQuad);
    co_await engine::WaitSeconds{BUMP_OUT_DURATION};
    for (engine::Transform* model : models)
        Tween::MoveLocal(model, glm::vec3(0.0f), BUMP_BACK_DURATION, engine::Ease::InOutQuad);
    co_await engine::WaitSeconds{BUMP_BACK_DURATION};
    _isBumping = false;
}

void PlayBoardController::FixedConstructBlock(int32_t row, int32_t column, int32_t tier)
{
    FixedConstructBlock(GetTile(row, column), tier);
}

void PlayBoardController::FixedConstructBlock(TileController* tile, int32_t tier)
{
    BlockController* block = RentBlock(tier);
    tile->SetBlock(block, true);
    PlayAppearAnimation(block, APPEAR_DURATION);
}

// --- snapshots

void PlayBoardController::SaveCurrentBlockState()
{
    RecordList<int32_t> snapshot;
    for (int32_t x = 0; x < _mapSize; ++x) {
        for (int32_t z = 0; z < _mapSize; ++z) {
            const BlockController* b = GetTile(x, z)->GetBlock();
            snapshot.Add(b ? b->GetTier() : 0);
        }
    }
    PrevData& prev = *GameData::_prevData;
    prev._prevRideIndexList.Add(std::move(snapshot));
    prev._prevScoreList.Add(_score);
    if (prev._prevRideIndexList.Count() > MAX_SNAPSHOTS) {
        prev._prevRideIndexList.RemoveAt(0);
        prev._prevScoreList.RemoveAt(0);
    }
}

int32_t PlayBoardController::GetPrevStateCount() const { return GameData::_prevData->_prevRideIndexList.Count(); }

// Snapshots are stored column by column (x-major), the order SaveCurrentBlockState writes them.
void PlayBoardController::PlaceRestored(const std::vector<int32_t>& tiers)
{
    const int32_t n = _mapSize;
    const int32_t count = std::min<int32_t>(n * n, static_cast<int32_t>(tiers.size()));
    for (int32_t k = 0; k < count; ++k) {
        const int32_t t = tiers[static_cast<size_t>(k)];
        if (t > 0) GetTile(k / n, k % n)->SetBlock(RentBlock(t), true);
    }
}

// The last snapshot is the board as it is now: undo restores the one before and drops the last.
void PlayBoardController::UndoPlayBoard()
{
    if (GetPrevStateCount() < 2) return;
    ForEachBlockOnTiles([this](TileController& tile, BlockController& block) {
        TurnInBlock(&block);
        tile.SetBlock(nullptr, false);
    });
    PrevData& prev = *GameData::_prevData;
    const auto& previous = prev._prevRideIndexList[prev._prevRideIndexList.Count() - 2];
    if (previous) PlaceRestored(previous->Items());
    for (BlockController* b : _lendBlockList) BlockPopAnimation(b);
    prev._prevRideIndexList.RemoveAt(prev._prevRideIndexList.Count() - 1);
    prev._prevScoreList.RemoveAt(prev._prevScoreList.Count() - 1);
    AudioManager::PlayEffect("Sounds/SFX/item_rewind");
    if (EffectManager::_instance) EffectManager::_instance->PlayUndoEffect();
    if (PlaySceneManager::_instance) PlaySceneManager::_instance->RefreshItemButtons();
}

void PlayBoardController::ReturnAllLent()
{
    for (size_t i = _lendBlockList.size(); i-- > 0;) TurnInBlock(_lendBlockList[i]);
}

// A continued game comes back from its last snapshot; a new one starts with two tier-1 blocks.
void PlayBoardController::RegenerateBoard()
{
    ReturnAllLent();
    for (BlockController* b : _blockList) b->SetTierImmediate(0);
    for (const auto& column : _tileList) {
        for (TileController* tile : column) tile->SetBlock(nullptr, false);
    }
    const PrevData& prev = *GameData::_prevData;
    if (prev._prevRideIndexList.Empty()) {
        _score = 0;
        RandomConstructBlock(1);
        RandomConstructBlock(1);
        SaveCurrentBlockState();
        return;
    }
    const auto& last = prev._prevRideIndexList[prev._prevRideIndexList.Count() - 1];
    if (last) PlaceRestored(last->Items());
}

// --- items

bool PlayBoardController::CheckPossibleCleanerItem() const { return _lendBlockList.size() > 1; }

// The broom is offered only when it would sweep something and leave something behind.
bool PlayBoardController::CheckPossibleClearLowTierItem() const
{
    bool low = false, high = false;
    for (const BlockController* b : _lendBlockList) {
        if (b->GetTier() == 1 || b->GetTier() == 2) low = true;
        if (b->GetTier() > 2) high = true;
    }
    return low && high;
}

// Greys out what the cleaner cannot pick, so the player sees the choice before touching.
void PlayBoardController::SetOnCleanerItemBoard()
{
    ForEachBlockOnTiles([this](TileController&, BlockController& block) {
        if (IsItemTarget(Enums::ItemType::Cleaner, block)) {
            block.SetBlockOriginColor();
        } else {
            block.SetBlockColor(World_Constans::_tileDisabledColor);
        }
    });
}

void PlayBoardController::SetOnPlusItemBoard()
{
    ForEachBlockOnTiles([this](TileController&, BlockController& block) {
        if (IsItemTarget(Enums::ItemType::TierUp, block)) {
            block.SetBlockOriginColor();
        } else {
            block.SetBlockColor(World_Constans::_tileDisabledColor);
        }
    });
}

// The hammer takes any block; the tier-up item may raise a block only to a tier already found and never make
// the landmark itself. The tint, the tap and the keys' choice all ask here, so they never disagree.
bool PlayBoardController::IsItemTarget(Enums::ItemType itemType, const BlockController& block) const
{
    const int32_t t = block.GetTier();
    if (t <= 0) return false;
    if (itemType == Enums::ItemType::Cleaner) return true;
    if (itemType != Enums::ItemType::TierUp) return false;
    return t < GameData::_playerStat->SelectedFoundTier() && t < LandmarkTier() - 1;
}

template <typename Fn>
void PlayBoardController::ForEachItemTarget(Enums::ItemType itemType, Fn fn) const
{
    for (int32_t x = 0; x < static_cast<int32_t>(_tileList.size()); ++x) {
        const auto& column = _tileList[static_cast<size_t>(x)];
        for (int32_t z = 0; z < static_cast<int32_t>(column.size()); ++z) {
            TileController* tile = column[static_cast<size_t>(z)];
            if (tile->GetBlock() && IsItemTarget(itemType, *tile->GetBlock())) fn(glm::ivec2(x, z), tile);
        }
    }
}

// The block the player most likely means: the highest tier, of equal ones the nearest to the centre.
TileController* PlayBoardController::FirstItemTarget(Enums::ItemType itemType) const
{
    const glm::vec2 centre(0.5f * static_cast<float>(_mapSize - 1));
    TileController* best = nullptr;
    int32_t bestTier = 0;
    float bestDistance = 0.0f;
    ForEachItemTarget(itemType, [&](glm::ivec2 at, TileController* tile) {
        const int32_t tier = tile->GetBlock()->GetTier();
        const float distance = glm::distance(glm::vec2(at), centre);
        if (!best || tier > bestTier || (tier == bestTier && distance < bestDistance)) {
            best = tile;
            bestTier = tier;
            bestDistance = distance;
        }
    });
    return best;
}

// The nearest target on the pressed side, with the sideways offset counted twice so that a block straight
// ahead wins over a nearer one far off to the side (as the focus moves between buttons).
TileController* PlayBoardController::NextItemTarget(Enums::ItemType itemType, const TileController& from,
                                                    Direction dir) const
{
    static constexpr glm::ivec2 STEPS[] = {{0, 1}, {-1, 0}, {1, 0}, {0, -1}};  // by Direction
    const auto d = static_cast<size_t>(dir);
    if (d >= std::size(STEPS)) return nullptr;
    std::optional<glm::ivec2> origin;
    for (int32_t x = 0; x < _mapSize && !origin; ++x) {
        for (int32_t z = 0; z < _mapSize && !origin; ++z) {
            if (GetTile(x, z) == &from) origin = glm::ivec2(x, z);
        }
    }
    if (!origin) return nullptr;
    const glm::ivec2 step = STEPS[d];
    TileController* best = nullptr;
    int32_t bestScore = 0, bestAside = 0;
    ForEachItemTarget(itemType, [&](glm::ivec2 at, TileController* tile) {
        const glm::ivec2 offset = at - *origin;
        const int32_t ahead = offset.x * step.x + offset.y * step.y;
        const int32_t aside = std::abs(offset.x * step.y - offset.y * step.x);
        const int32_t score = ahead + 2 * aside;
        if (ahead > 0 && (!best || score < bestScore || (score == bestScore && aside < bestAside))) {
            best = tile;
            bestScore = score;
            bestAside = aside;
        }
    });
    return best;
}

void PlayBoardController::SetOffMode()
{
    ForEachBlockOnTiles([](TileController&, BlockController& block) { block.SetBlockOriginColor(); });
}

// Swipes wait out the sweep's effects; a snapshot keeps the undo from bringing the swept blocks back.
void PlayBoardController::ClearTier1_Tier2()
{
    StartRoutine(DelayOnInput());
    AudioManager::PlayEffect("Sounds/SFX/item_broom");
    for (size_t i = _lendBlockList.size(); i-- > 0;) {
        BlockController* b = _lendBlockList[i];
        if (b->GetTier() != 1 && b->GetTier() != 2) continue;
        if (EffectManager::_instance) EffectManager::_instance->PlayClearLowTierEffect(b->transform()->position());
        if (b->_tile && b->_tile->GetBlock() == b) b->_tile->SetBlock(nullptr, false);
        TurnInBlock(b);
    }
    SaveCurrentBlockState();
    if (PlaySceneManager::_instance) PlaySceneManager::_instance->RefreshItemButtons();
}

// A snake from the far corner: the highest tiers end up together, where merges are most likely to follow.
void PlayBoardController::SortBuilding()
{
    std::stable_sort(_lendBlockList.begin(), _lendBlockList.end(),
                     [](const BlockController* a, const BlockController* b) { return a->GetTier() < b->GetTier(); });
    for (BlockController* b : _lendBlockList) {
        if (b->_tile && b->_tile->GetBlock() == b) b->_tile->SetBlock(nullptr, false);
    }
    TileController* current = GetTile(_mapSize - 1, _mapSize - 1);
    Direction walk = Direction::Left;
    for (size_t i = _lendBlockList.size(); i-- > 0 && current;) {
        BlockController* b = _lendBlockList[i];
        current->SetBlock(b, true);
        b->transform()->SetLocalScale(glm::vec3(0.0f));
        Tween::Scale(b->transform(), glm::vec3(1.0f), SORT_APPEAR_DURATION, engine::Ease::OutBack);
        TileController* next = current->GetNearbyTile(static_cast<int32_t>(walk));
        if (!next) {
            next = current->GetNearbyTile(static_cast<int32_t>(Direction::Lower));
            walk = walk == Direction::Left ? Direction::Right : Direction::Left;
        }
        current = next;
    }
    SaveCurrentBlockState();
}

// Empties the board for a restart; input waits until the clearing is over.
void PlayBoardController::ClearAllRide()
{
    StartRoutine(DelayOnInput());
    for (size_t i = _lendBlockList.size(); i-- > 0;) {
        BlockController* b = _lendBlockList[i];
        if (b->_tile && b->_tile->GetBlock() == b) b->_tile->SetBlock(nullptr, false);
        TurnInBlock(b);
    }
}

// Swipes wait while an item's effects play over the board.
Routine PlayBoardController::DelayOnInput()
{
    if (PlaySceneManager::_instance) PlaySceneManager::_instance->_isInputEnable = false;
    co_await engine::WaitSeconds{INPUT_LOCK_TIME};
    if (PlaySceneManager::_instance) PlaySceneManager::_instance->_isInputEnable = true;
}
