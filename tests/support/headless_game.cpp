/*
 * Puts the game's global state into a known start for each test and gives tests a way to play and
 * inspect the board. SetUp must run first, since it loads the player data and registers the scene
 * that StartPlayScene then loads. The board helpers work on the PlayBoardController instance, so
 * they need a started play scene. Boards travel as flat arrays of sixteen tiers, which SetBoard
 * writes and BoardTiers reads with the same index rule.
 */
#include "support/headless_game.h"

#include "board/block_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "data/world_constans.h"
#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "progress/game_manager.h"
#include "scenes/in_game_scene.h"

using engine::Engine;

void HeadlessGame::SetUp()
{
    HeadlessEngine::SetUp();
    engine::Log::Clear();
    engine::PlayerPrefs::UseStore(nullptr);
    // The constants are static and outlast a test, so they are filled only when an earlier test
    // has not done it.
    if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
    // Both objects are static too. They are dropped before the loads below, so that no object of
    // the previous test is still held there.
    GameData::_playerStat.reset();
    GameData::_prevData.reset();
    GameData::LoadData();
    GameData::LoadPrevData();
    engine::Random::InitState(7);
    engine::Resources::SetRoot(BRICKMERE_BUILD_ASSETS);
    engine::AudioLog::Clear();
    GameManager::GetSharedInstance();  // start-up: registers the music
    InGameScene::Register();
}

void HeadlessGame::StartPlayScene()
{
    Engine::Instance().LoadSceneAsync(SceneNames::IN_GAME_SCENE);
    Step();
}

void HeadlessGame::Swipe(glm::vec2 from, glm::vec2 to, int steps)
{
    Press(from);
    // Counting starts at 1 because Press already covers the starting point. With 4 steps the moves
    // land at 25, 50, 75 and 100 % of the way, so the last move and the release share one point.
    for (int i = 1; i <= steps; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Release(to);
}

glm::vec2 HeadlessGame::ScreenPointOfTile(int32_t x, int32_t z) const
{
    const glm::vec3 p = engine::Camera::main()->WorldToScreenPoint(Board().GetTile(x, z)->transform()->position());
    return {p.x, p.y};
}

PlayBoardController& HeadlessGame::Board() const
{
    PlayBoardController* board = PlayBoardController::_instance;
    EXPECT_NE(board, nullptr);
    return *board;
}

void HeadlessGame::SetBoard(const Tiers& tiers)
{
    PlayBoardController& board = Board();
    for (const auto& column : board.GetTileList()) {
        for (TileController* tile : column) {
            if (BlockController* b = tile->GetBlock()) board.DestroyBlock(b);
        }
    }
    for (int32_t k = 0; k < 16; ++k) {
        // k / 4 is x and k % 4 is z, so k = 6 fills tile (1, 2). Tier 0 rents no block and leaves
        // the tile empty.
        if (tiers[static_cast<size_t>(k)] > 0)
            board.GetTile(k / 4, k % 4)->SetBlock(board.RentBlock(tiers[static_cast<size_t>(k)]), true);
    }
    // The history is emptied before the save, otherwise snapshots of the replaced board would
    // remain in it.
    GameData::_prevData->_prevRideIndexList.Clear();
    GameData::_prevData->_prevScoreList.Clear();
    board.SaveCurrentBlockState();
}

Tiers HeadlessGame::BoardTiers() const
{
    Tiers tiers{};
    for (int32_t k = 0; k < 16; ++k) {
        const BlockController* b = Board().GetTile(k / 4, k % 4)->GetBlock();
        tiers[static_cast<size_t>(k)] = b ? b->GetTier() : 0;
    }
    return tiers;
}

void HeadlessGame::SetCountry(WorldManager::Country country, Enums::DifficultyState difficulty)
{
    GameData::_playerStat->_selectedCountry = country;
    GameData::_playerStat->_selectedDifficulty = difficulty;
}

Tiers FromRows(const std::array<std::array<int32_t, 4>, 4>& rows)
{
    Tiers tiers{};
    for (int32_t row = 0; row < 4; ++row) {
        // Rows are written from the far side, so z runs against the row number: rows[0][1] is x =
        // 1, z = 3 and lands at index 7.
        const int32_t z = 3 - row;
        for (int32_t x = 0; x < 4; ++x)
            tiers[static_cast<size_t>(x * 4 + z)] = rows[static_cast<size_t>(row)][static_cast<size_t>(x)];
    }
    return tiers;
}
