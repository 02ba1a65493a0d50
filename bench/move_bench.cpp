// The cost of one logical move of the board against a minimal table-driven move with the same rules,
// and of one headless frame of the play scene with its tweens and routines running.
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "board/block_controller.h"
#include "board/play_board_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "data/scene_names.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "play/play_scene_manager.h"

using Direction = PlayBoardController::Direction;

namespace {
constexpr int LANDMARK = 8;  // Egypt at Normal
// Written by BM_ReferenceTableMove and read by BM_LogicalMove, which runs after it. It stays 0
// when a filter leaves the reference out, and then no ratio is reported.
double g_referenceNsPerMove = 0;

// A row of four 5-bit tiers moved towards its first entry, for every possible row.
class RowTable {
public:
    // Four tiers of 5 bits make 2^20 possible rows, so the table takes 4 MB and Move is a single
    // lookup.
    RowTable() : _result(1u << 20)
    {
        for (uint32_t row = 0; row < _result.size(); ++row) {
            uint32_t placed[4] = {0, 0, 0, 0};
            bool merged[4] = {false, false, false, false};
            int count = 0;
            for (int s = 0; s < 4; ++s) {
                const uint32_t t = (row >> (5 * s)) & 31u;
                if (t == 0) continue;
                // A tile made by a merge may not merge again in the same move, and tiers from
                // LANDMARK up do not merge at all. The row 1, 1, 2, 0 becomes 2, 2, 0, 0 and not
                // 3; the row 8, 8, 0, 0 stays as it is.
                if (count > 0 && placed[count - 1] == t && !merged[count - 1] && t < LANDMARK) {
                    placed[count - 1] = t + 1;
                    merged[count - 1] = true;
                } else {
                    placed[count++] = t;
                }
            }
            // The first entry sits in the lowest 5 bits: 2, 2, 0, 0 is stored as 2 + 2 * 32 = 66.
            _result[row] = placed[0] | placed[1] << 5 | placed[2] << 10 | placed[3] << 15;
        }
    }
    uint32_t Move(uint32_t row) const { return _result[row]; }

private:
    std::vector<uint32_t> _result;
};

// Board as tiers[x][z]; a move gathers each line from the edge it moves to, looks it up, writes it back.
using Grid = std::array<std::array<uint32_t, 4>, 4>;

// Returns whether a line changed. cells[0] is the cell at the edge the tiles move to: z = 3 for
// Upper, z = 0 for Lower, x = 3 for Right, and x = 0 for Left, which takes the default case.
// Holding pointers lets one piece of code read the line and write it back in each direction.
bool TableMove(const RowTable& table, Grid& g, Direction dir)
{
    bool changed = false;
    for (int line = 0; line < 4; ++line) {
        uint32_t* cells[4];
        for (int s = 0; s < 4; ++s) {
            switch (dir) {
                case Direction::Upper:
                    cells[s] = &g[line][3 - s];
                    break;
                case Direction::Lower:
                    cells[s] = &g[line][s];
                    break;
                case Direction::Right:
                    cells[s] = &g[3 - s][line];
                    break;
                default:
                    cells[s] = &g[s][line];
                    break;
            }
        }
        const uint32_t row = *cells[0] | *cells[1] << 5 | *cells[2] << 10 | *cells[3] << 15;
        const uint32_t moved = table.Move(row);
        changed |= moved != row;
        for (int s = 0; s < 4; ++s) *cells[s] = (moved >> (5 * s)) & 31u;
    }
    return changed;
}

// Puts the tier on a random empty cell and leaves a full board alone. A cell is numbered x + z *
// 4, so number 6 unpacks to x = 2, z = 1.
void Spawn(Grid& g, uint32_t tier)
{
    int empty[16], n = 0;
    for (int x = 0; x < 4; ++x) {
        for (int z = 0; z < 4; ++z) {
            if (!g[x][z]) empty[n++] = x + z * 4;
        }
    }
    if (n == 0) return;
    const int k = empty[engine::Random::Range(0, n)];
    g[k % 4][k / 4] = tier;
}

void BM_ReferenceTableMove(benchmark::State& state)
{
    // Static, so the table is built once and before the clock starts, even when the library calls
    // this function again with more iterations.
    static const RowTable table;
    engine::Random::InitState(3);
    Grid g{};
    Spawn(g, 1);
    Spawn(g, 1);
    const Direction dirs[4] = {Direction::Upper, Direction::Left, Direction::Lower, Direction::Right};
    uint32_t i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (TableMove(table, g, dirs[i++ & 3])) {
            Spawn(g, 1);
        } else if (i % 4 == 0) {
            // i has already moved on, so this runs when a Right move changed nothing. A stuck
            // board gets here within four iterations, without a search for possible moves.
            g = Grid{};
            Spawn(g, 1);
        }
        benchmark::DoNotOptimize(g);
    }
    // The mean takes in the spawns and restarts along with the moves. When the library repeats the
    // function, the last run's value stays.
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    g_referenceNsPerMove = ns / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReferenceTableMove);

// The play scene built headless, as the game runs it.
class HeadlessPlay {
public:
    HeadlessPlay() : _game(11)
    {
        engine::Engine::Instance().LoadSceneAsync(SceneNames::IN_GAME_SCENE);
        // The requested scene is built during this tick, so the controllers' _instance pointers
        // are used only after it.
        engine::Engine::Instance().Tick();
    }
    static void Restart()
    {
        GameData::_prevData->_prevRideIndexList.Clear();
        GameData::_prevData->_prevScoreList.Clear();
        PlayBoardController::_instance->RegenerateBoard();
    }

private:
    BenchGame _game;
};

void BM_LogicalMove(benchmark::State& state)
{
    HeadlessPlay play;
    PlayBoardController& board = *PlayBoardController::_instance;
    const Direction dirs[4] = {Direction::Upper, Direction::Left, Direction::Lower, Direction::Right};
    uint32_t i = 0;
    double movingNs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        board.MoveTileDirection(dirs[i++ & 3]);
        const bool moved = board.GetMoveCount() > 0;
        if (moved) {
            // Set back to 0 so that the next GetMoveCount tells of the next move alone.
            board.SetMoveCount(0);
            board.Respawn(engine::Random::Range(0, 100) < 90 ? 1 : 2);
        }
        // Only the move and its respawn are summed here; the ten frames below fall outside both
        // this sum and the library's paused timer.
        movingNs += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        // Let the slides land (their routines and tweens are part of the move, but run in later frames).
        state.PauseTiming();
        for (int f = 0; f < 10; ++f) engine::Engine::Instance().Tick();
        if (!moved && !board.CheckMovable(Direction::Upper) && !board.CheckMovable(Direction::Left))
            HeadlessPlay::Restart();
        state.ResumeTiming();
    }
    const double perMove = movingNs / static_cast<double>(state.iterations());
    state.counters["move_ns"] = perMove;
    if (g_referenceNsPerMove > 0) state.counters["times_reference"] = perMove / g_referenceNsPerMove;
}
// The count is fixed because the library would choose it from the timed part alone, while the
// untimed frames take up real time as well.
BENCHMARK(BM_LogicalMove)->Iterations(20000);

void BM_PlaySceneFrame(benchmark::State& state)
{
    HeadlessPlay play;
    const Direction dirs[4] = {Direction::Upper, Direction::Left, Direction::Lower, Direction::Right};
    uint64_t frame = 0;
    for (auto _ : state) {
        // A swipe every 20 frames keeps slides, pops, spawns and the move routine running.
        if (++frame % 20 == 0) {
            PlaySceneManager* driver = PlaySceneManager::_instance;
            PlayBoardController& board = *PlayBoardController::_instance;
            if (!board.CheckMovable(Direction::Upper) && !board.CheckMovable(Direction::Left)) HeadlessPlay::Restart();
            driver->_isInputEnable = true;
            // The first swipe comes at frame 20 with 20 / 20 = 1, which is Left; frames 40, 60 and
            // 80 give Lower, Right and Upper. The swipe is part of the timed frame.
            driver->ProcessSwipe(dirs[(frame / 20) & 3]);
        }
        engine::Engine::Instance().Tick();
    }
}
BENCHMARK(BM_PlaySceneFrame);
}  // namespace
