// The dump's "draw" key on the real play scene: what the last frame's draw list held, and which model stands on
// each tile after a merge; and which of the scene's draws the scene marks as static.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/state_dump.h"
#include "engine/core/engine.h"
#include "support/headless_game.h"

namespace {
class StateDumpDraw : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        SetCountry(WorldManager::Country::France, Enums::DifficultyState::Normal);
        StartPlayScene();
        Step(2);
    }
};
}  // namespace

TEST_F(StateDumpDraw, EveryTileShowsTheModelOfItsBlockAfterAMerge)
{
    SetBoard(FromRows({{{0, 0, 0, 0}, {0, 5, 5, 0}, {0, 0, 0, 3}, {0, 0, 0, 0}}}));
    Key(engine::Key::Left);
    StepSeconds(1.0);
    const Tiers tiers = BoardTiers();
    ASSERT_EQ(std::count(tiers.begin(), tiers.end(), 6), 1) << "the two fives merged";

    const auto dump = StateDump::Build();
    const auto& tiles = dump["draw"]["tiles"];
    ASSERT_EQ(tiles.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        const std::string expected = tiers[i] > 0 ? "France/" + std::to_string(tiers[i]) : "";
        EXPECT_EQ(tiles[i], expected) << "tile " << i;
    }
    EXPECT_GT(dump["draw"]["opaque"].get<int>(), 16);
    EXPECT_GT(dump["draw"]["quads"].get<int>(), 0);
    EXPECT_GT(dump["draw"]["texts"].get<int>(), 0);
    EXPECT_EQ(dump["draw"]["particles"].get<size_t>(), engine::Engine::Instance().drawList().particles.size());
}

TEST_F(StateDumpDraw, TheGroundAndTheTilesAreStaticTheBlocksAreNot)
{
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 4}}}));
    Step();
    size_t staticDraws = 0, blocks = 0;
    for (const engine::DrawList::MeshDraw& d : engine::Engine::Instance().drawList().opaque) {
        if (d.mesh->name.starts_with("France/")) {
            ++blocks;
            EXPECT_FALSE(d.isStatic) << d.mesh->name;
        }
        staticDraws += d.isStatic ? 1 : 0;
    }
    EXPECT_GE(blocks, 4u);
    EXPECT_GE(staticDraws, 16u + 1u) << "sixteen tile plates and the ground";
}
