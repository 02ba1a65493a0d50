#pragma once
// A headless engine for tests: a fresh player, in-memory preferences, a seeded random source, the play
// scene built through the engine, and helpers to step time, inject input and lay out a board.
#include <array>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "board/play_board_controller.h"
#include "data/enums.h"
#include "support/headless_engine.h"

using Tiers = std::array<int32_t, 16>;  // index x * 4 + z, 0 = empty

class HeadlessGame : public HeadlessEngine {
protected:
    void SetUp() override;

    // --- running
    void StartPlayScene();  // builds "InGameScene" and runs its first frame

    // --- input (window pixels, origin bottom left)
    void Swipe(glm::vec2 from, glm::vec2 to, int steps = 4);  // press, moves over frames, release
    glm::vec2 ScreenPointOfTile(int32_t x, int32_t z) const;

    // --- board
    PlayBoardController& Board() const;
    void SetBoard(const Tiers& tiers);  // and one snapshot of it, as a fresh game
    Tiers BoardTiers() const;
    void SetCountry(WorldManager::Country country, Enums::DifficultyState difficulty);
};

// Builds a 4 x 4 board from rows written as seen from above: first row z = 3, left to right x = 0..3.
Tiers FromRows(const std::array<std::array<int32_t, 4>, 4>& rows);
