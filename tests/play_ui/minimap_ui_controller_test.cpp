#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/world_constans.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/anchored_move.h"
#include "play_ui/minimap_object.h"
#include "play_ui/minimap_ui_controller.h"
#include "play_ui/play_ui_scene.h"
#include "ui/label_fitter.h"

namespace {
class Minimap : public PlayUiTest {
protected:
    static MinimapUIController& Strip() { return *MinimapUIController::Instance; }
    static std::vector<int32_t> Levels()
    {
        std::vector<int32_t> levels;
        for (const MinimapObject* icon : Strip()._minimapList) levels.push_back(icon->_level);
        return levels;
    }
    static glm::vec2 At(const engine::Component* c)
    {
        return c->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    static glm::vec2 CharacterAt()
    {
        return Strip()._character->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    // Every icon shown on its slot and the builder at home: the strip at rest.
    static bool AtRest()
    {
        MinimapUIController& m = Strip();
        for (size_t i = 0; i < m._minimapList.size(); ++i) {
            if (!m._minimapList[i]->gameObject()->activeSelf() || At(m._minimapList[i]) != At(m._minimapPosList[i]))
                return false;
        }
        return CharacterAt() == At(m._characterPos);
    }
    // A board whose highest tier is the given one.
    void BoardUpTo(int32_t tier) { SetBoard(FromRows({{{tier, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}})); }
};
}  // namespace

TEST_F(Minimap, StartsWithTheBoardsTierAndTheNextTwo)
{
    Open();  // a new game: two tier-1 blocks
    EXPECT_EQ(Strip()._currentTier, 1);
    EXPECT_EQ(Strip()._maxTier, 8);
    EXPECT_EQ(Levels(), (std::vector<int32_t>{2, 4, 8}));
    EXPECT_TRUE(AtRest());
}

TEST_F(Minimap, AHigherTierSendsTheBuilderOneIconOnAndTheRowMovesUp)
{
    Open();
    BoardUpTo(2);
    Strip().RefreshMinimap();
    EXPECT_EQ(Strip()._currentTier, 2);
    Step(15);  // half way through the hop: up in the air
    EXPECT_GT(CharacterAt().y, 100.0f);
    Step(15);
    EXPECT_NEAR(CharacterAt().x, 0.0f, 0.5f);  // on the second icon
    EXPECT_FALSE(Strip()._minimapList.front()->gameObject()->activeSelf());
    Step(31);
    EXPECT_EQ(Levels(), (std::vector<int32_t>{4, 8, 16}));
    EXPECT_TRUE(AtRest());

    // The same tier again changes nothing.
    Strip().RefreshMinimap();
    Step(61);
    EXPECT_EQ(Levels(), (std::vector<int32_t>{4, 8, 16}));
}

TEST_F(Minimap, ASecondRiseDuringAHopLandsTheFirstAtOnce)
{
    Open();
    BoardUpTo(2);
    Strip().RefreshMinimap();
    Step(20);
    BoardUpTo(3);
    Strip().RefreshMinimap();
    EXPECT_EQ(Levels(), (std::vector<int32_t>{4, 8, 16}));
    Step(61);
    EXPECT_EQ(Levels(), (std::vector<int32_t>{8, 16, 32}));
    EXPECT_TRUE(AtRest());
}

TEST_F(Minimap, ALowerTierLaysTheRowOutAgainAtOnce)
{
    Open();
    BoardUpTo(5);
    Strip().RefreshMinimap();
    Step(10);
    BoardUpTo(1);  // a restarted game
    Strip().RefreshMinimap();
    EXPECT_EQ(Strip()._currentTier, 1);
    EXPECT_EQ(Levels(), (std::vector<int32_t>{2, 4, 8}));
    EXPECT_TRUE(AtRest());
    Step(61);
    EXPECT_TRUE(AtRest());
}

TEST_F(Minimap, TheLargestStoredTierIsNumberedWithinTheTable)
{
    Open();
    const int32_t top = World_Constans::MULTIPLE_NUMBER.back();
    BoardUpTo(INT32_MAX);  // a stored board may hold any tier
    Strip().RefreshMinimap();
    Step(61);  // the hop and the walk back: the new last icon numbers two tiers above
    EXPECT_EQ(Levels(), (std::vector<int32_t>{4, 8, top}));
    BoardUpTo(INT32_MAX - 1);  // laid out again from there
    Strip().RefreshMinimap();
    EXPECT_EQ(Levels(), (std::vector<int32_t>{top, top, top}));
}

TEST_F(Minimap, AnUnknownIconTypeKeepsTheIconsLook)
{
    Open();
    MinimapObject* icon = Strip()._minimapList.front();
    const glm::vec4 color = icon->_iconImage->color;
    engine::Log::Clear();
    icon->SetType(Enums::MINIMAP_OBJECT_TYPE::MAX, 64);
    EXPECT_EQ(icon->_iconImage->color, color);
    EXPECT_EQ(icon->_level, 64);
    EXPECT_TRUE(engine::Log::Contains("no picture for icon type 3"));
}

// The strip shows up to two tiers past the board's best, which is at most the highest landmark: every number it
// can show fits its pill at a readable size, and the outer pills stay on screen.
TEST_F(Minimap, EveryNumberItCanShowFitsItsPill)
{
    Open();
    int32_t highest = 0;
    for (int32_t c = 0; c < WorldManager::COUNTRY_COUNT; ++c) {
        highest = std::max(highest, World_Constans::GetCountryLandmarkTier(static_cast<WorldManager::Country>(c),
                                                                           Enums::DifficultyState::Master));
    }
    MinimapObject& icon = *Strip()._minimapList[0];
    const auto rectOf = [](const engine::Component* c) {
        return c->gameObject()->GetComponent<engine::RectTransform>()->CanvasRect();
    };
    for (int32_t tier = 1; tier <= highest + 2; ++tier) {
        const int32_t level = int32_t{1} << tier;
        SCOPED_TRACE(level);
        icon.SetType(Enums::MINIMAP_OBJECT_TYPE::NORMAL, level);
        Step();
        const engine::Rect text = rectOf(icon._iconText), pill = rectOf(icon._iconImage);
        EXPECT_LE(LabelFitter::EstimateWidth(icon._iconText->text, icon._iconText->fontSize), text.width);
        EXPECT_GE(icon._iconText->fontSize, 14.0f);
        EXPECT_GE(text.x, pill.x);
        EXPECT_LE(text.x + text.width, pill.x + pill.width);
    }
    for (const MinimapObject* outer : {Strip()._minimapList.front(), Strip()._minimapList.back()}) {
        const engine::Rect r = outer->_iconImage->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, -0.5f);
        EXPECT_LE(r.x + r.width, static_cast<float>(engine::Screen::width()) + 0.5f);
    }
}

TEST(AnchoredMove, HopPathRunsThroughItsInnerPointsOnly)
{
    const std::vector<glm::vec2> path{{-344, 0}, {-344, 0}, {-172, 180}, {0, 0}, {0, 0}};
    EXPECT_EQ(AnchoredMove::PointOnPath(path, 0.0f), glm::vec2(-344, 0));
    EXPECT_EQ(AnchoredMove::PointOnPath(path, 0.5f), glm::vec2(-172, 180));
    EXPECT_EQ(AnchoredMove::PointOnPath(path, 1.0f), glm::vec2(0, 0));
    const glm::vec2 quarter = AnchoredMove::PointOnPath(path, 0.25f);
    EXPECT_GT(quarter.x, -344.0f);  // moving from the very start, not resting on a repeated end point
    EXPECT_GT(quarter.y, 0.0f);
}
