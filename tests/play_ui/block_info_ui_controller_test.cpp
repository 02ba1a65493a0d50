#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "locale/localization_manager.h"
#include "play_ui/block_info_ui_controller.h"
#include "play_ui/block_view_controller.h"
#include "play_ui/building_item.h"
#include "play_ui/play_ui_scene.h"
#include "ui/open_panel_list.h"

using Difficulty = Enums::DifficultyState;
using Country = WorldManager::Country;

namespace {
// By day, as the found buildings keep their own colours then; the night has its own test.
const engine::DateTime AFTERNOON{2026, 12, 25, 14, 0, 0};

class Collection : public PlayUiTest {
protected:
    void SetUp() override
    {
        PlayUiTest::SetUp();
        engine::Clock::SetFixedStart(AFTERNOON);
    }
    void TearDown() override
    {
        PlayUiTest::TearDown();
        engine::Clock::SetFixedStart(std::nullopt);
    }
    void Start(Difficulty difficulty, int32_t found)
    {
        SetCountry(Country::Egypt, difficulty);
        GameData::_playerStat->_countryFoundTier.Set(0, found);
        StartPlayScene();
        Step();
    }
    void Open()
    {
        Screen().SetOnUI();
        Step();
    }
    static BlockInfoUIController& Screen() { return *BlockInfoUIController::Instance; }
    static const BuildingItem& Row(int32_t tier) { return *Screen()._itemList.at(static_cast<size_t>(tier - 1)); }
    static float RowY(int32_t tier)
    {
        return Row(tier).gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    }
    static float ContentY() { return Screen()._contentRectTransform->anchoredPosition.y; }
    static glm::vec4 Tint(const BuildingItem& row)
    {
        engine::GameObject* model = row._blockController->GetTierAnchor(row._tier);
        return model->FindChild("Body")->GetComponent<engine::MeshRenderer>()->material.GetColor("_Color");
    }
    // The content's height and how far it can scroll, worked out from the scene's row heights.
    static float ContentHeight()
    {
        const BlockInfoUIController& s = Screen();
        float y = s._defaultY;
        for (int32_t i = 0; i < s._maxTier; ++i) y += s._itemGap + s.EgyptHeight.at(static_cast<size_t>(i));
        return y + BlockInfoUIController::CONTENT_TOP_ROOM;
    }
    static float ScrollRange()
    {
        return ContentHeight() -
               Screen()._scrollView->gameObject()->GetComponent<engine::RectTransform>()->rect().height;
    }
};
}  // namespace

// Opening scrolls to the highest building found: the bottom for the first two, the top for the landmark (or
// anything found beyond it on a harder difficulty), and in between a place that keeps it in view.
struct ScrollCase {
    Difficulty difficulty;
    int32_t found;
};

class CollectionScroll : public Collection, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(CollectionScroll, ScrollsToTheHighestFoundTier)
{
    const ScrollCase& c = GetParam();
    Start(c.difficulty, c.found);
    Open();
    const BlockInfoUIController& s = Screen();
    const int32_t rows = World_Constans::GetCountryLandmarkTier(Country::Egypt, c.difficulty);
    ASSERT_EQ(static_cast<int32_t>(s._itemList.size()), rows);
    const int32_t a = std::min(c.found, rows);
    EXPECT_FLOAT_EQ(s._contentRectTransform->sizeDelta.y, ContentHeight());

    float expected = 0.0f;
    if (a < 3) {
        expected = ScrollRange();  // the whole height, as far as the content goes
    } else if (a < rows) {
        float upToFound = 0.0f;
        for (int32_t i = 0; i < a; ++i) upToFound += s.EgyptHeight.at(static_cast<size_t>(i));
        expected = ContentHeight() - s._itemGap * static_cast<float>(a - 1) - upToFound + (a > 9 ? s._defaultY : 0.0f);
        ASSERT_GT(expected, 0.0f);
        ASSERT_LT(expected, ScrollRange());  // the scene's heights keep this case inside the content
    }
    EXPECT_FLOAT_EQ(ContentY(), expected);

    EXPECT_FLOAT_EQ(s._emptyGaugeRectTransform->sizeDelta.y, RowY(rows));
    EXPECT_FLOAT_EQ(s._fillGaugeRectTransform->sizeDelta.y, RowY(a));
    for (int32_t tier = 1; tier <= rows; ++tier) {
        const bool lit = tier <= a;
        EXPECT_EQ(Tint(Row(tier)), lit ? BuildingItem::FOUND_COLOR : BuildingItem::NOT_FOUND_COLOR) << tier;
        EXPECT_EQ(Row(tier)._nameText->text == "???", !lit) << tier;
    }
}

INSTANTIATE_TEST_SUITE_P(Collection, CollectionScroll,
                         ::testing::Values(ScrollCase{Difficulty::Master, 1}, ScrollCase{Difficulty::Master, 2},
                                           ScrollCase{Difficulty::Master, 7}, ScrollCase{Difficulty::Master, 10},
                                           ScrollCase{Difficulty::Master, 13}, ScrollCase{Difficulty::Normal, 16}));

// By night a found building is brightened as the HUD's best building is, so that it never reads as the silhouette
// of a building still to find; those still to find stay black.
TEST_F(Collection, FoundBuildingsKeepTheirDaylightColoursByNight)
{
    engine::Clock::SetFixedStart(engine::DateTime(2026, 12, 25, 22, 0, 0));
    Start(Difficulty::Master, 4);
    Open();
    const glm::vec4 lifted(glm::vec3(BuildingItem::FOUND_COLOR) * BlockViewController::MAX_NIGHT_BOOST,
                           BuildingItem::FOUND_COLOR.a);
    for (int32_t tier = 1; tier <= 6; ++tier) {
        const glm::vec4 tint = Tint(Row(tier));
        if (tier <= 4) {
            EXPECT_LT(glm::length(tint - lifted), 1e-3f) << tier;
        } else {
            EXPECT_EQ(tint, BuildingItem::NOT_FOUND_COLOR) << tier;
        }
    }
}

TEST_F(Collection, RowsShowLevelNumberAndNameAndWaitingRewards)
{
    Start(Difficulty::Master, 6);
    auto& rewards = *GameData::_playerStat->_countryFoundTierReward.At(0);
    rewards.Set(3, 1);  // tier 4 collected; tiers 5 and 6 wait; tier 7 is not found yet
    Open();
    struct Case {
        int32_t tier;
        const char* level;
        const char* number;
        const char* name;
        bool reward;
    };
    const Case cases[] = {{1, "LEVEL 1", "2", "Mud-Brick House", false}, {3, "LEVEL 3", "8", "Pigeon Tower", false},
                          {4, "LEVEL 4", "16", "Bazaar Shop", false},    {5, "LEVEL 5", "32", "Mashrabiya House", true},
                          {6, "LEVEL 6", "64", "Caravanserai", true},    {7, "LEVEL 7", "128", "???", false},
                          {13, "LEVEL 13", "8192", "???", false}};
    for (const Case& c : cases) {
        const BuildingItem& row = Row(c.tier);
        EXPECT_EQ(row._levelText->text, c.level);
        EXPECT_EQ(row._multipleText->text, c.number);
        EXPECT_EQ(row._nameText->text, c.name);
        EXPECT_EQ(row._rewardButton->gameObject()->activeSelf(), c.reward) << c.tier;
        EXPECT_EQ(row._buildingObject->name(), "Block" + std::to_string(c.tier));
        EXPECT_EQ(row._blockController->GetTier(), c.tier);
    }

    // Collecting closes the collection; the button stays hidden while the flag is still unset.
    Row(5)._rewardButton->onClickAction();
    Step();
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_FALSE(Row(5)._rewardButton->gameObject()->activeSelf());
}

TEST_F(Collection, ShowsTheBuildingsOverTheirRowsOnlyWhileOpen)
{
    Start(Difficulty::Normal, 4);
    EXPECT_FALSE(Screen().gameObject()->activeSelf());
    EXPECT_FALSE(Screen()._uiTransform->activeInHierarchy());
    BlockMultipleController::Instance->gameObject()->SetActive(false);  // as the HUD's button leaves it

    Open();
    EXPECT_TRUE(Screen()._uiTransform->activeInHierarchy());
    EXPECT_EQ(Screen()._uiTransform->transform().localPosition(),
              glm::vec3(0.0f, 0.0f, BlockInfoUIController::UI_DEPTH));
    // Every building of a row in view stands over its row, between the camera and the sky behind it.
    const engine::Camera* camera = engine::Camera::main();
    const float sky = camera->WorldToViewportPoint(Screen()._uiTransform->transform().position()).z;
    const engine::Rect window = Screen()._scrollView->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
    int inView = 0;
    for (const BuildingItem* row : Screen()._itemList) {
        const engine::Rect slot = row->_buildingTransform->GetComponent<BlockViewController>()->_anchor->ScreenRect();
        if (!window.Contains({slot.x + 0.5f * slot.width, slot.y + 0.5f * slot.height})) continue;
        ++inView;
        const glm::vec3 p = camera->WorldToScreenPoint(row->_buildingTransform->transform().position());
        EXPECT_TRUE(slot.Contains({p.x, p.y})) << row->_tier;
        EXPECT_LT(p.z, sky) << row->_tier;
    }
    EXPECT_GE(inView, 2);

    Key(engine::Key::Escape);
    EXPECT_FALSE(OpenPanelList::IsShown(&Screen()));
    EXPECT_FALSE(Screen().gameObject()->activeSelf());
    EXPECT_FALSE(Screen()._uiTransform->activeInHierarchy());
    EXPECT_TRUE(BlockMultipleController::Instance->gameObject()->activeSelf());
}
