/*
 * Drives the play scene's HUD through simulated taps, keys and pad buttons, then checks widgets,
 * board, player record, analytics events and sounds together. A typical test opens the scene, lays
 * out a small board with SetBoard, acts, steps time until slides or moves have settled, and reads
 * the result. The HUD, the driver, the game record, the back-button stack and the log are shared
 * through static instances, so state that the scene reads as it starts has to be written before
 * Open, while a board is set after it. Waits are chosen just beyond the animation they cover: the
 * groups slide for half a second, and tests wait 0.51 to 0.6 s for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "ads/shop_ui_controller.h"
#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "engine/core/animation_player.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"
#include "play/background_manager.h"
#include "play_ui/block_view_controller.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "play_ui/no_more_move_ui_controller.h"
#include "play_ui/pause_ui_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/play_ui_scene.h"
#include "play_ui/result_ui_controller.h"
#include "play_ui/tutorial_ui_controller.h"
#include "ui/android_back_button_manager.h"
#include "ui/label_fitter.h"
#include "ui/open_panel_list.h"
#include "ui/sprite_change_controller.h"
#include "ui/ui_icon.h"
#include "ui/ui_theme.h"

using Item = Enums::ItemType;
using Mission = Enums::MissionType;

namespace {
// Helpers that read the HUD's widgets directly. An item's enum value doubles as its index into the
// button, count, icon and badge arrays, so reordering either side makes these helpers look at
// another item.
class PlayHud : public PlayUiTest {
protected:
    static engine::Button* ItemButton(Item item) { return Hud()._itemButtons[static_cast<size_t>(item)]; }
    static bool Enabled(Item item) { return ItemButton(item)->interactable; }
    // Reads the label's text and not the stock; tests compare it with GameData::GetItemCount where
    // the two have to agree.
    static std::string Count(Item item) { return Hud()._itemCountText[static_cast<size_t>(item)]->text; }
    static glm::vec2 At(const engine::RectTransform* rect) { return rect->anchoredPosition; }
    static bool PauseShown() { return OpenPanelList::IsShown(InGamePauseUIController::Instance); }
    static bool HintShown() { return Hud()._skillInfoUIAnchor->activeSelf(); }
    static std::string HintText() { return Hud()._skillInfoText->gameObject()->GetComponent<engine::Label>()->text; }
    // True when the top, centre and bottom groups all lie within half a unit of the given offsets,
    // which leaves room for rounding at the end of a slide.
    static bool GroupsAt(glm::vec2 top, glm::vec2 center, glm::vec2 bottom)
    {
        const auto near = [](glm::vec2 a, glm::vec2 b) { return glm::length(a - b) < 0.5f; };
        PlaySceneUIController& hud = Hud();
        return near(At(hud._topUIAnchor), top) && near(At(hud._centerUIAnchor), center) &&
               near(At(hud._bottomUIAnchor), bottom);
    }
    // Zero offsets are the rest position. In the middle of a slide neither this nor GroupsOut
    // holds, so a test can tell a moving group from one that jumped.
    static bool GroupsIn() { return GroupsAt({0, 0}, {0, 0}, {0, 0}); }
    static bool GroupsOut()
    {
        return GroupsAt(PlaySceneUIController::TOP_OUT, PlaySceneUIController::CENTER_OUT,
                        PlaySceneUIController::BOTTOM_OUT);
    }
    // A move that lands: the board gains a snapshot.
    void Move(engine::Key key = engine::Key::Right)
    {
        // Compares snapshot counts, because a swipe that shifts nothing adds none. The board
        // therefore needs a block that can move towards the key's side. The ASSERT below leaves
        // just this helper, so the calling test carries on after a failure.
        const int32_t before = Board().GetPrevStateCount();
        Key(key);
        StepSeconds(0.3);
        ASSERT_EQ(Board().GetPrevStateCount(), before + 1);
    }
};
}  // namespace

// --- slides

TEST_F(PlayHud, SlidesItsThreeGroupsOutAndBackInHalfASecond)
{
    Open();
    ASSERT_TRUE(GroupsIn());
    Hud().SetOnOffMainUI(false);
    // 0.25 s lands inside the slide and the 0.26 s that follow bring the total to 0.51 s, just
    // past its end.
    StepSeconds(0.25);
    EXPECT_FALSE(GroupsIn());
    EXPECT_FALSE(GroupsOut());
    StepSeconds(0.26);
    EXPECT_TRUE(GroupsOut());

    // Called back half way, the groups turn round from where they are and come to rest in place.
    Hud().SetOnOffMainUI(true);
    // Starting from fully out, the groups come in for 0.2 s, go back for 0.1 s and are called in
    // again. The last wait is a full slide long, so it suffices wherever they turned round.
    StepSeconds(0.2);
    Hud().SetOnOffMainUI(false);
    StepSeconds(0.1);
    Hud().SetOnOffMainUI(true);
    StepSeconds(0.51);
    EXPECT_TRUE(GroupsIn());
}

// --- item buttons

TEST_F(PlayHud, UndoingToTheFirstStateDisablesUndoAndToOneBlockTheHammer)
{
    Open();
    // A lone block with free cells beside it: the move slides it and spawns a second, which gives
    // the two blocks asserted below.
    SetBoard(FromRows({{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Move();
    ASSERT_EQ(Board().GetLendBlockList().size(), 2u);
    // Enabled by hand so that the tap reaches the handler whatever state the move left the button
    // in.
    Hud().SetItemButtonInteractable(Item::Undo, true);
    Tap(ItemButton(Item::Undo));
    // The board holds one snapshot after SetBoard and two after the move, so one undo leads back
    // to one. That is the first state, with nothing before it to return to and a single block on
    // the board.
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_EQ(Board().GetLendBlockList().size(), 1u);
    EXPECT_FALSE(Enabled(Item::Undo));
    EXPECT_FALSE(Enabled(Item::Cleaner));
    // The stock starts at three, so one successful undo leaves two, and the label has to follow.
    EXPECT_EQ(GameData::GetItemCount(Item::Undo), 2);
    EXPECT_EQ(Count(Item::Undo), "2");
    EXPECT_EQ(EventCount("use_item", "item_name", "undo"), 1);
}

TEST_F(PlayHud, UndoToSeveralBlocksEnablesTheHammerAgain)
{
    Open();
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 0}}}));
    Move(engine::Key::Right);
    Move(engine::Key::Left);
    // Switched off first, so that finding it enabled later proves the undo did it and not a
    // leftover from the moves.
    Hud().SetItemButtonInteractable(Item::Cleaner, false);
    Tap(ItemButton(Item::Undo));
    // One snapshot from SetBoard plus two moves makes three; one undo leaves two, so a further
    // undo is still possible.
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    EXPECT_TRUE(Enabled(Item::Undo));  // one more state to go back to
    EXPECT_TRUE(Enabled(Item::Cleaner));
}

TEST_F(PlayHud, UndoWithNothingToTakeBackSpendsNoItem)
{
    Open();
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    // Enabled although the board has one snapshot. The click handler itself has to notice that the
    // undo took nothing back: it keeps the three items, logs no use and disables the button again.
    Hud().SetItemButtonInteractable(Item::Undo, true);
    Tap(ItemButton(Item::Undo));
    EXPECT_EQ(GameData::GetItemCount(Item::Undo), 3);
    EXPECT_FALSE(Enabled(Item::Undo));
    EXPECT_EQ(EventCount("use_item"), 0);
}

TEST_F(PlayHud, ItemButtonsDoNothingDuringAMoveAndSendToTheShopWhenEmpty)
{
    Open();
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 0}}}));
    Driver()._isInputEnable = false;  // a move between its slide and its spawn
    Tap(ItemButton(Item::Cleaner));
    EXPECT_FALSE(Driver()._isDestroyMode);
    EXPECT_FALSE(HintShown());

    Driver()._isInputEnable = true;
    // Written straight into the record. The press has to act on this stock, and not on the count
    // that the HUD last displayed.
    GameData::_playerStat->_cleanerItemCount = 0;
    // Emptied so that the search below can match only messages written by this tap.
    engine::Log::Clear();
    Tap(ItemButton(Item::Cleaner));
    EXPECT_FALSE(Driver()._isDestroyMode);
    EXPECT_TRUE(engine::Log::Contains("ShopUIController"));
}

// Four looks an item button can have, each told apart at a glance: ready, held down, run out (faded, a "+"
// instead of its count, still opening the shop), and disabled by the board (greyed).
TEST_F(PlayHud, AnItemButtonLooksReadyPressedEmptyOrDisabled)
{
    Open();
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 0}}}));
    const size_t broom = static_cast<size_t>(Item::ClearLowTier);
    // The drawn picture nearest to the icon's rectangle (the button shrinks about its centre while held).
    const auto drawnIcon = [] {
        // Several pictures may use the broom sprite, so each candidate is scored by the distance
        // between centres plus the difference in width: 2 units off centre and 3 units narrower
        // scores 5. The lowest score under 10 wins. Without a match the colour stays at -1, which
        // the alpha assertion in the loop catches.
        const engine::Rect icon = Hud()
                                      ._itemIcons[static_cast<size_t>(Item::ClearLowTier)]
                                      ->gameObject()
                                      ->GetComponent<engine::RectTransform>()
                                      ->ScreenRect();
        const auto centre = [](const engine::Rect& r) {
            return glm::vec2(r.x + 0.5f * r.width, r.y + 0.5f * r.height);
        };
        glm::vec4 color(-1.0f);
        float best = 10.0f;
        for (const auto& d : engine::Engine::Instance().drawList().ui()) {
            const float off = glm::length(centre(d.rect) - centre(icon)) + std::abs(d.rect.width - icon.width);
            if (d.sprite == UiIcon::BROOM && off < best) {
                best = off;
                color = d.color;
            }
        }
        return color;
    };
    struct Look {
        const char* name;
        int32_t count;
        bool interactable, held;
        // Whether the "+" badge is expected; the count badge has to show the opposite.
        bool plus;
    };
    // The order matters: after the loop, seen[0], seen[2] and seen[3] are read as the ready, empty
    // and disabled looks. The last row shows that an empty stock keeps its "+" even while the
    // board disables the button.
    const Look looks[] = {{"ready", 3, true, false, false},
                          {"pressed", 3, true, true, false},
                          {"empty", 0, true, false, true},
                          {"disabled", 3, false, false, false},
                          {"empty and disabled", 0, false, false, true}};
    std::vector<glm::vec4> seen;
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        Hud().SetItemCount(Item::ClearLowTier, look.count);
        Hud().SetItemButtonInteractable(Item::ClearLowTier, look.interactable);
        // Pressed without a release, so the button is still held when the next step draws it.
        if (look.held) Press(CenterOf(ItemButton(Item::ClearLowTier)));
        Step();
        EXPECT_EQ(Hud()._itemEmptyBadges[broom]->activeSelf(), look.plus);
        EXPECT_EQ(Hud()._itemCountBadges[broom]->activeSelf(), !look.plus);
        // The text is kept up to date even when its badge is hidden: an empty item has "0" here
        // under the "+".
        EXPECT_EQ(Count(Item::ClearLowTier), std::to_string(look.count));
        const glm::vec4 color = drawnIcon();
        ASSERT_GE(color.a, 0.0f);
        // Compares against the looks before it, so five looks give ten pairs. The distance covers
        // red, green, blue and alpha, and a difference in fading alone is enough if it exceeds
        // 0.05.
        for (const glm::vec4& other : seen) EXPECT_GT(glm::length(color - other), 0.05f);
        seen.push_back(color);
        if (look.held) Release({1.0f, 1.0f});  // let go off the button: no click
        Step();
    }
    EXPECT_LT(seen[2].a, seen[0].a);  // run out: faded
    EXPECT_LT(seen[3].a, seen[0].a);  // disabled: faded and greyed

    // Run out but pressable: the press opens the shop.
    Hud().SetItemButtonInteractable(Item::ClearLowTier, true);
    // The loop handed counts to the HUD directly. Here the record changes and RefreshItemCount has
    // to carry the zero over to the badge, while the press relies on the same record to choose the
    // shop.
    GameData::_playerStat->_clearLowTierItemCount = 0;
    Hud().RefreshItemCount();
    EXPECT_TRUE(Hud()._itemEmptyBadges[broom]->activeSelf());
    Tap(ItemButton(Item::ClearLowTier));
    EXPECT_TRUE(OpenPanelList::IsShown(ShopUIController::Instance));
}

TEST_F(PlayHud, BroomClearsLowTiersOnlyWhereSomethingHigherStays)
{
    Open();
    // Two blocks of tier 1 and one of tier 2 go, the tier 5 stays where it stood, and one of three
    // brooms is spent.
    SetBoard(FromRows({{{1, 1, 0, 0}, {0, 2, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 0}}}));
    Hud().SetItemButtonInteractable(Item::ClearLowTier, true);  // as the driver leaves it after a move
    Tap(ItemButton(Item::ClearLowTier));
    EXPECT_EQ(BoardTiers(), FromRows({{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 0}}}));
    EXPECT_EQ(GameData::GetItemCount(Item::ClearLowTier), 2);
    // The broom, Item::ClearLowTier, is logged under the name "cleaner", whereas Item::Cleaner is
    // the hammer. Renaming one to suit the other would change what the analytics count.
    EXPECT_EQ(EventCount("use_item", "item_name", "cleaner"), 1);

    // Tiers 1 and 2 alone: the broom would empty the board.
    StepSeconds(0.6);
    SetBoard(FromRows({{{1, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Hud().SetItemButtonInteractable(Item::ClearLowTier, true);
    Tap(ItemButton(Item::ClearLowTier));
    // A refused broom leaves both blocks and does not charge for the attempt: the stock stays at
    // the two left by the first half.
    EXPECT_EQ(Board().GetLendBlockList().size(), 2u);
    EXPECT_EQ(GameData::GetItemCount(Item::ClearLowTier), 2);
}

// --- armed items and the back key

TEST_F(PlayHud, BackKeyDisarmsTheHammerFirstAndOpensThePauseMenuNext)
{
    Open();
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 0}}}));
    Tap(ItemButton(Item::Cleaner));
    ASSERT_TRUE(Driver()._isDestroyMode);
    // Arming must not leave a swipe under way, or the tap that picks a building could be taken as
    // the end of a move.
    EXPECT_FALSE(Driver()._isSwipeStart);
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(At(Hud()._skillInfoUIAnchor->GetComponent<engine::RectTransform>()), glm::vec2(0.0f));
    EXPECT_EQ(HintText(), "Tap a building to knock it down.");
    EXPECT_GE(EffectCount("Sounds/SFX/UI_popup"), 1);
    StepSeconds(0.55);
    EXPECT_TRUE(GroupsOut());

    // Back handlers are stacked and the newest answers first. The armed item's handler lies above
    // the pause menu's, so this press cancels the item and the next one finds the pause menu.
    Key(engine::Key::Escape);
    EXPECT_FALSE(Driver()._isDestroyMode);
    EXPECT_FALSE(HintShown());
    EXPECT_FALSE(PauseShown());
    StepSeconds(0.55);
    EXPECT_TRUE(GroupsIn());
    EXPECT_EQ(GameData::GetItemCount(Item::Cleaner), 3);  // nothing was knocked down

    Key(engine::Key::Escape);
    EXPECT_TRUE(PauseShown());
}

// Covers the other way out of the armed state. Using the item has to remove its back handler just
// as cancelling does, otherwise the next Escape would be spent on an item that is no longer armed.
TEST_F(PlayHud, AfterTheArmedHammerIsUsedTheFirstBackOpensThePauseMenu)
{
    Open();
    SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 0}}}));
    Tap(ItemButton(Item::Cleaner));
    ASSERT_TRUE(Driver()._isDestroyMode);
    Hud().SetOffSkillInfoUI();  // as the driver does once the block is down
    // SetOffSkillInfoUI puts away the hint and its back entry; the mode flag belongs to the
    // driver, so the test plays the driver's part for it.
    Driver()._isDestroyMode = false;
    // The one entry left is the pause menu handler that the HUD registers when it starts.
    EXPECT_EQ(AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(), 1u);
    Key(engine::Key::Escape);
    EXPECT_TRUE(PauseShown());
}

// --- every back press leaves a way on

namespace {
// A way on by mouse: an interactable button on screen that a click reaches; with no screen open, the HUD's
// settings button among them and the board taking swipes.
::testing::AssertionResult WayForward(const PlaySceneManager& driver, const PlaySceneUIController& hud)
{
    // Collects buttons that a click at their centre would really reach, which is stricter than
    // being active: a button covered by a panel or an overlay does not count.
    std::vector<const engine::GameObject*> reachable;
    for (const auto& object : engine::Engine::Instance().Objects()) {
        const auto* button = object->GetComponent<engine::Button>();
        if (!button || !button->interactable || !object->activeInHierarchy()) continue;
        const engine::Rect r = object->GetComponent<engine::RectTransform>()->ScreenRect();
        const glm::vec2 p(r.x + 0.5f * r.width, r.y + 0.5f * r.height);
        // Groups that have slid away stay active, so their buttons are ruled out by position.
        if (p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(engine::Screen::width()) ||
            p.y > static_cast<float>(engine::Screen::height())) {
            continue;
        }
        // The topmost hit is often a label or picture inside the button, so the search climbs from
        // the hit to the root and accepts the button if it is met on the way. A cover outside the
        // button's own hierarchy leads to a different chain and is rejected.
        for (const engine::GameObject* hit = engine::EventSystem::RaycastTopmost(p); hit;
             hit = hit->transform().parent() ? hit->transform().parent()->gameObject() : nullptr) {
            if (hit == object.get()) reachable.push_back(hit);
        }
    }
    if (reachable.empty()) return ::testing::AssertionFailure() << "no button on screen to click";
    // With a screen open, one reachable button is enough. The two checks below apply only when
    // nothing is open, because then play itself has to be possible.
    if (!OpenPanelList::Names().empty()) return ::testing::AssertionSuccess();
    if (std::find(reachable.begin(), reachable.end(), hud._settingButton->gameObject()) == reachable.end()) {
        return ::testing::AssertionFailure() << "no screen open and the HUD away";
    }
    // A visible HUD is not sufficient: input is also switched off between a move's slide and its
    // spawn, and staying in that state would leave the board dead.
    if (!driver._isInputEnable) return ::testing::AssertionFailure() << "the HUD is back but the board takes no swipe";
    return ::testing::AssertionSuccess();
}
}  // namespace

// Runs the same sequence for each situation: open the scene, bring it about, press Escape once,
// and demand a way on. A new screen that handles the back key can be covered by adding a row.
TEST_F(PlayHud, EveryBackPressLeavesAScreenToClickOrThePlayableHud)
{
    // Full, with no two equal neighbours, so a swipe in any direction changes nothing and brings
    // up the no-more-move screen.
    const Tiers stuck = FromRows({{{1, 2, 1, 2}, {2, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 1}}});
    const struct {
        const char* screen;
        std::function<void()> open;
    } cases[] = {
        {"nothing but the HUD", [] {}},
        {"pause menu", [this] { Tap(Hud()._settingButton); }},
        {"popup over the pause menu",
         [this] {
             Tap(Hud()._settingButton);
             // The pause menu has to finish opening before its restart button can take the tap
             // that raises the popup.
             StepSeconds(0.3);
             Tap(InGamePauseUIController::Instance->_restartButton);
         }},
        {"pause overlay", [] { PauseUIController::_instance->SetOnUI(); }},
        {"collection", [this] { Tap(Hud()._newBuildingInfoButton); }},
        {"tutorial", [] { TutorialUIController::Instance->SetOnUI(); }},
        {"armed hammer", [this] { Tap(ItemButton(Item::Cleaner)); }},
        {"no-more-move screen",
         [this, stuck] {
             SetBoard(stuck);
             Driver().ProcessSwipe(PlayBoardController::Direction::Left);
         }},
        {"result screen after giving up",
         [this, stuck] {
             SetBoard(stuck);
             Driver().ProcessSwipe(PlayBoardController::Direction::Left);
             // Time for the no-more-move screen to appear, since giving up is a tap on one of its
             // buttons.
             StepSeconds(0.6);
             Tap(NoMoreMoveUIController::Instance->_goToWorldButton);
         }},
        {"clear screen",
         [this] {
             // Two blocks of tier 7 merge into tier 8, the landmark of Egypt at Normal, which
             // clears the game.
             SetBoard(FromRows({{{7, 7, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
             Driver().ProcessSwipe(PlayBoardController::Direction::Left);
             StepSeconds(3.5);  // the landmark's celebration, then the screen
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Open();
        // Three blocks of different tiers keep the hammer usable, which the armed-hammer case
        // needs. Cases that need another board replace this one in their own step.
        SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 0}}}));
        c.open();
        StepSeconds(0.6);
        Key(engine::Key::Escape);
        StepSeconds(0.6);  // slides and closing screens come to rest
        EXPECT_TRUE(WayForward(Driver(), Hud()));
    }
}

TEST_F(PlayHud, TheBackKeyWaitsOutTheLandmarksCelebration)
{
    Open();
    // The merge of the two sevens makes the tier 8 landmark and starts the celebration. The waits
    // of 1.0, 0.5 and 2.0 s add up to the same 3.5 s that the clear screen is given in the test
    // above.
    SetBoard(FromRows({{{7, 7, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Driver().ProcessSwipe(PlayBoardController::Direction::Left);
    StepSeconds(1.0);  // the camera flies to the landmark; the HUD has slid away
    // Pressed while the HUD is away and no screen is up yet. The press has to be swallowed and not
    // stored, so the pause menu is checked both shortly after it and again once the result is
    // shown.
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(PauseShown());  // no pause menu to restart from while the clear screen is on its way
    StepSeconds(2.0);
    EXPECT_TRUE(OpenPanelList::IsShown(ResultUIController::Instance));
    EXPECT_FALSE(PauseShown());
}

TEST_F(PlayHud, MagicStickArmsWithItsHintAndCancelDisarms)
{
    Open();
    Tap(ItemButton(Item::TierUp));
    ASSERT_TRUE(Driver()._isEvolveMode);
    EXPECT_EQ(HintText(), "Tap a building to raise it one level.");
    // Another item cannot be armed on top while this one waits (its button is still sliding away).
    Hud().OnClickItemButton(Item::Cleaner);
    EXPECT_FALSE(Driver()._isDestroyMode);

    StepSeconds(0.55);
    // Taken after arming, since that tap may have clicked too; only the cancel button's own sound
    // is counted.
    const int clicks = EffectCount("Sounds/SFX/UI_button");
    Tap(Hud()._skillCancelButton);
    EXPECT_FALSE(Driver()._isEvolveMode);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), clicks + 1);
    // Cancelling by the button has to take the back entry along, leaving the pause menu's handler
    // alone on the stack. The stock below stays at three because an armed item is charged on use.
    EXPECT_EQ(AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.size(), 1u);
    EXPECT_EQ(GameData::GetItemCount(Item::TierUp), 3);
}

TEST_F(PlayHud, HintBarTakesOnlyTheTwoTargetItems)
{
    Open();
    // The broom acts at once and needs no target, so it has no hint. The call has to leave the bar
    // hidden and the groups in place, or the HUD would slide away with nothing to bring it back.
    Hud().SetOnSkillInfoUI(Item::ClearLowTier);
    EXPECT_FALSE(HintShown());
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_popup"), 1);
    StepSeconds(0.55);
    EXPECT_TRUE(GroupsIn());
}

// --- the root back handler and start-up

TEST_F(PlayHud, StartSeedsTheBackStackWithThePauseMenu)
{
    Open();
    auto& stack = AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList;
    ASSERT_EQ(stack.size(), 1u);
    // Callbacks compare by object and method, so this also checks that the entry belongs to the
    // HUD of the current scene and not to one opened earlier.
    EXPECT_EQ(stack.front(), AndroidBackButtonManager::VoidCallback(&Hud(), &PlaySceneUIController::BackButtonEvent));
    EXPECT_EQ(EventCount("ingame_scene"), 1);
    Tap(Hud()._settingButton);
    EXPECT_TRUE(PauseShown());
}

// --- number toggle

TEST_F(PlayHud, NumberToggleTwiceRestoresImagesAndSetting)
{
    // The numbers are on by default. Each tap has to change three things together: the stored
    // setting, the on and off pictures, and the display flag of the multiple controller.
    Open();
    ASSERT_TRUE(GameData::GetNumixToggle());
    EXPECT_TRUE(Hud()._toggleOn->activeSelf());
    EXPECT_FALSE(Hud()._toggleOff->activeSelf());
    Tap(Hud()._toggleNumixButton);
    EXPECT_FALSE(GameData::GetNumixToggle());
    EXPECT_FALSE(Hud()._toggleOn->activeSelf());
    EXPECT_TRUE(Hud()._toggleOff->activeSelf());
    EXPECT_FALSE(BlockMultipleController::Instance->_isOnDisplay);
    Tap(Hud()._toggleNumixButton);
    EXPECT_TRUE(GameData::GetNumixToggle());
    EXPECT_TRUE(Hud()._toggleOn->activeSelf());
    EXPECT_FALSE(Hud()._toggleOff->activeSelf());
    EXPECT_TRUE(BlockMultipleController::Instance->_isOnDisplay);
}

TEST_F(PlayHud, NumberToggleStartsOffWhenStoredOff)
{
    // Stored before Open, because the HUD takes the toggle's first look from the setting as it
    // starts.
    GameData::SetNumixToggle(0);
    Open();
    EXPECT_FALSE(Hud()._toggleOn->activeSelf());
    EXPECT_TRUE(Hud()._toggleOff->activeSelf());
}

// --- building info and its reward badge

TEST_F(PlayHud, RewardBadgeShowsWhileATierFromFourBelowTheFoundTierWaits)
{
    struct Case {
        int32_t found;
        std::vector<int32_t> waiting;  // tiers whose flag is 0
        bool shown;
    };
    // Flags are indexed by tier minus one, and a badge needs a zero flag at an index from 3 up to,
    // but not including, the found tier. With 5 found and tiers 5, 6 and 7 waiting, the indices
    // are 4, 5 and 6; only 4 is below 5, and that one is enough.
    const Case cases[] = {
        {3, {1, 2, 3}, false},  // nothing from tier 4 up yet
        {7, {}, false},         // every flag collected
        {7, {6}, true},         // tier 6: index 5
        {7, {4}, true},         // the first tier with a reward
        {7, {8}, false},        // index 7 is not below the found tier
        {5, {5, 6, 7}, true},
    };
    Open();
    PlayerStatistics& stat = *GameData::_playerStat;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        RecordList<int32_t> flags;
        // Builds all sixteen flags: 0 for a reward still waiting, 1 for one collected.
        for (int32_t tier = 1; tier <= 16; ++tier) {
            flags.Add(std::find(c.waiting.begin(), c.waiting.end(), tier) == c.waiting.end() ? 1 : 0);
        }
        stat._countryFoundTierReward.Set(0, flags);
        Hud().CheckFoundTierReward(c.found);
        // The info button has a normal and a landmark form, each with its own badge, and both are
        // kept in step so that switching forms cannot show a stale one.
        EXPECT_EQ(Hud()._newBuildingRewardObject->activeSelf(), c.shown);
        EXPECT_EQ(Hud()._clearBuildingRewardObject->activeSelf(), c.shown);
    }

    // No flags stored for the country: hidden, and said so.
    stat._countryFoundTierReward.Set(0, std::nullopt);
    engine::Log::Clear();
    Hud().CheckFoundTierReward(9);
    EXPECT_FALSE(Hud()._newBuildingRewardObject->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("found-tier rewards"));
}

TEST_F(PlayHud, ItemRefreshLooksForRewardsOnlyUpToThisDifficultysLandmark)
{
    PlayerStatistics& stat = *GameData::_playerStat;
    stat._countryFoundTier.Set(0, 11);  // found at Expert; Normal's landmark is 8
    RecordList<int32_t> flags;
    // Only tier 10 waits, at index 9. Measured against the found tier of 11 it would light the
    // badge; capped at the landmark's 8 it does not.
    for (int32_t tier = 1; tier <= 16; ++tier) flags.Add(tier == 10 ? 0 : 1);
    stat._countryFoundTierReward.Set(0, flags);
    Open();
    Hud().RefreshItemCount();
    EXPECT_FALSE(Hud()._newBuildingRewardObject->activeSelf());
}

TEST_F(PlayHud, BuildingInfoClampsTheTierAndSwitchesToTheLandmarkVariant)
{
    Open();  // Egypt at Normal: the landmark is tier 8
    struct Case {
        int32_t tier, current, next;
        bool landmark;
    };
    // The order of the rows matters. Tier 5 sets the next building to 6, and the landmark rows
    // expect that 6 to be still there. Values below 1 are raised to 1, and 20 is lowered to the
    // landmark's 8.
    const Case cases[] = {{0, 1, 2, false}, {-4, 1, 2, false}, {5, 5, 6, false}, {8, 8, 6, true}, {20, 8, 6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        Hud().SetBuildingInfoButtonState(c.tier);
        EXPECT_EQ(Hud()._currentBuildingInfoBlock->GetTier(), c.current);
        EXPECT_EQ(Hud()._nextBuildingInfoBlock->GetTier(), c.next);  // left as it was once the landmark is found
        EXPECT_EQ(Hud()._newBuildingInfoButton->gameObject()->activeSelf(), !c.landmark);
        EXPECT_EQ(Hud()._clearBuildingInfoButton->gameObject()->activeSelf(), c.landmark);
    }
}

TEST_F(PlayHud, BlockViewsStandInFrontOfTheCameraInsideTheirAnchorsAndSlideWithThem)
{
    // The best building shown at start comes from this record, so it is set before the scene
    // opens: 4 found gives 4 as current and 5 as next.
    GameData::_playerStat->_countryFoundTier.Set(0, 4);
    Open();
    BlockController* current = Hud()._currentBuildingInfoBlock;
    BlockController* next = Hud()._nextBuildingInfoBlock;
    EXPECT_EQ(current->GetTier(), 4);
    EXPECT_EQ(next->GetTier(), 5);
    EXPECT_TRUE(current->GetTierAnchor(4)->activeSelf());
    // The next building is a dark silhouette; the current one keeps its colours.
    bool dark = true;
    // A single part that is not pure black turns the result false for good; children without a
    // renderer are passed over.
    for (engine::Transform* part : next->GetTierAnchor(5)->transform().children()) {
        const auto* r = part->gameObject()->GetComponent<engine::MeshRenderer>();
        if (r) dark = dark && r->material.GetColor("_Color") == glm::vec4(0, 0, 0, 1);
    }
    EXPECT_TRUE(dark);

    const engine::Camera* camera = engine::Camera::main();
    for (const auto& [block, anchor] :
         {std::pair{current, Hud()._currentBlockAnchor}, std::pair{next, Hud()._nextBlockAnchor}}) {
        // The models are 3D objects placed behind a flat interface, so their position is projected
        // to the screen and compared with the anchor's rectangle. The depth has to lie beyond the
        // near plane, or the camera would clip them.
        const glm::vec3 p = camera->WorldToScreenPoint(block->transform()->position());
        EXPECT_TRUE(anchor->ScreenRect().Contains(glm::vec2(p))) << p.x << ", " << p.y;
        EXPECT_GT(p.z, camera->nearClip);
        EXPECT_EQ(block->gameObject()->layer(), "UI");
    }
    Hud().SetOnOffMainUI(false);
    StepSeconds(0.55);
    const glm::vec3 gone = camera->WorldToScreenPoint(current->transform()->position());
    // The top group leaves upwards. The model is not drawn by the interface, so unless it follows
    // its anchor it would stay hanging on screen after the panel has gone.
    EXPECT_GT(gone.y, static_cast<float>(engine::Screen::height()));
}

// --- mission badge

TEST_F(PlayHud, MissionBadgeCountsActiveMissionsOrMarksACompletedOne)
{
    struct Slot {
        Mission type;
        int32_t progress, maximum;
    };
    struct Case {
        Slot slots[3];
        bool shown;
        int32_t sprite;
        const char* text;
    };
    // With nothing complete the badge shows how many slots are in use: Share and PlayOneTime give
    // "2". One finished mission, 3 of 3, switches to sprite 1 and no number, even with others
    // still running.
    const Case cases[] = {
        {{{Mission::None, 0, 1}, {Mission::None, 0, 1}, {Mission::None, 0, 1}}, false, 0, ""},
        {{{Mission::Share, 0, 1}, {Mission::None, 0, 1}, {Mission::PlayOneTime, 0, 1}}, true, 0, "2"},
        {{{Mission::Share, 0, 1}, {Mission::ConstructTier, 3, 3}, {Mission::PlayOneTime, 0, 1}}, true, 1, ""},
        // An empty slot never counts as complete.
        {{{Mission::None, 5, 1}, {Mission::TierInCountry, 0, 1}, {Mission::None, 0, 1}}, true, 0, "1"},
    };
    Open();
    for (const Case& c : cases) {
        for (int32_t i = 0; i < 3; ++i) {
            GameData::SetMissionType(i, c.slots[i].type);
            GameData::SetMissionProgress(i, c.slots[i].progress);
            GameData::SetMaxMissionProgress(i, c.slots[i].maximum);
        }
        // Blanked so that a count left by the case before cannot be mistaken for this one's.
        Hud()._notiCountText->text = "";
        Hud().SetMissionNotiUIState();
        engine::GameObject* notice = Hud()._missionButton->gameObject()->FindChild("Notice");
        EXPECT_EQ(notice->activeSelf(), c.shown);
        // A hidden notice may keep any sprite and text, so neither is checked.
        if (!c.shown) continue;
        EXPECT_EQ(Hud()._notiImage->_spriteIndex, c.sprite);
        EXPECT_EQ(Hud()._notiCountText->text, c.text);
    }
}

// --- free item

TEST_F(PlayHud, FreeItemButtonFollowsTheOfferWithinASecond)
{
    // Two minutes ahead, so the offer is not due. Moving the time to one second ago makes it due,
    // and each wait of 1.1 s spans one of the HUD's checks a second apart.
    GameData::SetItemAdTime(engine::Clock::Now().AddSeconds(120));
    Open();
    engine::GameObject* free = Hud()._shopButton2->gameObject();
    StepSeconds(1.1);
    EXPECT_FALSE(free->activeSelf());
    GameData::SetItemAdTime(engine::Clock::Now().AddSeconds(-1));
    StepSeconds(1.1);
    EXPECT_TRUE(free->activeSelf());
}

// --- building pictures by night

namespace {
// The tint of a tier model's body, which the lighting shows.
glm::vec4 BodyTint(const BlockController* block, int32_t tier)
{
    // Takes the first child named "Body" that has a renderer. Without one it returns -1 in each
    // channel, which no real tint equals, so the comparisons fail instead of passing by accident.
    for (engine::Transform* part : block->GetTierAnchor(tier)->transform().children()) {
        const auto* r = part->gameObject()->GetComponent<engine::MeshRenderer>();
        if (r && part->gameObject()->name() == "Body") return r->material.GetColor("_Color");
    }
    return glm::vec4(-1.0f);
}
}  // namespace

// By night the best building is brightened as the new-building card's is, and follows the sun as the day-night
// clip moves it; the next one stays the plain black silhouette of a building still to find.
TEST_F(PlayHud, TheBestBuildingKeepsItsDaylightColoursByNightAndTheNextStaysASilhouette)
{
    GameData::_playerStat->_countryFoundTier.Set(0, 4);
    const struct {
        const char* clock;
        float boost;
    } hours[] = {{"2026/12/25 14:00:00", 1.0f}, {"2026/12/25 22:00:00", BlockViewController::MAX_NIGHT_BOOST}};
    for (const auto& hour : hours) {
        SCOPED_TRACE(hour.clock);
        // Fixed before Open so that the scene starts with the light of that hour.
        engine::Clock::SetFixedStart(engine::DateTime::Parse(hour.clock, "yyyy/MM/dd HH:mm:ss"));
        Open();
        const BlockController* best = Hud()._currentBuildingInfoBlock;
        const glm::vec4 origin = best->_originColor;
        // The tint is the building's own colour times the boost. Alpha is left out of the
        // multiplication, so the model does not change its opacity at night.
        const glm::vec4 tint = BodyTint(best, 4);
        EXPECT_NEAR(tint.r, origin.r * hour.boost, 1e-3f);
        EXPECT_NEAR(tint.b, origin.b * hour.boost, 1e-3f);
        EXPECT_EQ(tint.a, origin.a);
        EXPECT_EQ(BodyTint(Hud()._nextBuildingInfoBlock, 5), glm::vec4(0, 0, 0, 1));
    }
    engine::Clock::SetFixedStart(std::nullopt);

    // Dawn: as the sun rises the lift falls with it, down to the building's own colours.
    BackgroundManager::_instance->_dayNightAni->SetEnabled(false);  // the sun is set by hand from here
    engine::Light* sun = BackgroundManager::_instance->_dirLight;
    const BlockController* best = Hud()._currentBuildingInfoBlock;
    // The lift is the daylight intensity divided by the sun's, so a weaker sun gives a stronger
    // tint. The Step after each change lets the view read the light again.
    sun->intensity = 0.8f;
    Step();
    EXPECT_NEAR(BodyTint(best, 4).g, best->_originColor.g * BlockViewController::DAYLIGHT_INTENSITY / 0.8f, 1e-3f);
    sun->intensity = 1.1f;
    Step();
    EXPECT_NEAR(BodyTint(best, 4).g, best->_originColor.g, 1e-3f);
    // A new best building takes the lift of the hour at once (every tier model is tinted).
    sun->intensity = 0.7f;
    Step();
    // No Step follows on purpose: the new model has to carry the right tint as soon as it is
    // shown, without a dark first frame.
    Hud().SetBuildingInfoButtonState(6);
    EXPECT_NEAR(BodyTint(best, 6).g, best->_originColor.g * BlockViewController::DAYLIGHT_INTENSITY / 0.7f, 1e-3f);
}

// --- item captions in every language

namespace {
// The labels named name_0, name_1, ... anywhere under root, in order.
std::vector<const engine::Label*> NumberedLabels(const engine::GameObject* root, const std::string& name)
{
    std::vector<const engine::Label*> found;
    // Visits a parent before its children and siblings in their order, so labels come out in
    // hierarchy order and not sorted by number. The name is matched as a prefix. The walker is a
    // std::function because it has to call itself.
    const std::function<void(const engine::GameObject*)> walk = [&](const engine::GameObject* object) {
        if (object->name().starts_with(name)) found.push_back(object->GetComponent<engine::Label>());
        for (engine::Transform* child : object->transform().children()) walk(child->gameObject());
    };
    walk(root);
    return found;
}
}  // namespace

// The item names of the HUD's tray and of the shop's showcase, one size across each row: a two-word name wraps
// rather than shrink its row (Russian, Spanish), a one-word name keeps one line (Japanese, Thai), and English
// keeps its one line at the size it always had.
TEST_F(PlayHud, ItemNamesShareOneReadableSizePerRowAndFitTheirBoxesInEveryLanguage)
{
    using L = engine::SystemLanguage;
    const struct {
        // The smallest size accepted for the language. Japanese is allowed 16 because its one-word
        // names may not wrap and have to shrink instead.
        int32_t language;
        float atLeast;
    } languages[] = {{L::English, 20.0f},  {L::German, 20.0f},           {L::Russian, 20.0f}, {L::Spanish, 20.0f},
                     {L::French, 20.0f},   {L::Portuguese, 20.0f},       {L::Thai, 20.0f},    {L::Korean, 20.0f},
                     {L::Japanese, 16.0f}, {L::ChineseSimplified, 20.0f}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        // Loaded before Open, so the labels are filled and fitted in this language from the start.
        LocalizationManager::GetSharedInstance()->LoadScript(l.language);
        Open();
        Tap(Hud()._shopButton);
        StepSeconds(0.5);
        std::vector<const engine::Label*> tray;
        for (engine::Button* button : Hud()._itemButtons)
            tray.push_back(button->gameObject()->FindChild("Text")->GetComponent<engine::Label>());
        const struct {
            const char* row;
            std::vector<const engine::Label*> labels;
            float englishSize;
        } rows[] = {{"tray", tray, 20.0f},
                    {"showcase", NumberedLabels(ShopUIController::Instance->gameObject(), "Name_"), 21.0f}};
        for (const auto& row : rows) {
            SCOPED_TRACE(row.row);
            ASSERT_EQ(row.labels.size(), 4u);
            for (const engine::Label* label : row.labels) {
                SCOPED_TRACE(label->text);
                // The box in its own layout units, the same units as the font size; a screen
                // rectangle would also include the canvas scale.
                const engine::Rect box = label->gameObject()->GetComponent<engine::RectTransform>()->rect();
                // Estimates how many lines the text takes at its fitted size. Two lines at size 20
                // need 40 times LINE_HEIGHT, which has to fit the box's height.
                const int lines = LabelFitter::EstimateLines(label->text, label->fontSize, box.width);
                EXPECT_LE(static_cast<float>(lines) * label->fontSize * LabelFitter::LINE_HEIGHT, box.height);
                // Wrapping happens between words, so a word wider than the box would stick out
                // however many lines there are.
                EXPECT_LE(LabelFitter::EstimateWidestWord(label->text, label->fontSize), box.width);
                if (label->text.find(' ') == std::string::npos || l.language == L::English) {
                    EXPECT_EQ(lines, 1);
                }
                // The row shares one size, set by its most demanding name; comparing with the
                // first label is therefore enough, and the floor below needs checking on that
                // label alone.
                EXPECT_EQ(label->fontSize, row.labels.front()->fontSize);
            }
            EXPECT_GE(row.labels.front()->fontSize, l.atLeast);
            if (l.language == L::English) {
                EXPECT_EQ(row.labels.front()->fontSize, row.englishSize);
            }
        }
    }
}

// --- the hint of an item armed by keys

// Armed by E, a shoulder button or Enter on the focused item button, the item is aimed with the keys: its hint
// says so. Armed by a tap, it asks for a tap.
TEST_F(PlayHud, AnItemArmedByKeysOrPadShowsTheKeysHint)
{
    using engine::InputEvent;
    // Announces a pad, then sends the press and the release in separate steps, so that the scene
    // sees the button down for a frame of its own.
    const auto pad = [this](engine::PadButton button) {
        engine::Input::QueueEvent({InputEvent::Type::PadAdded});
        InputEvent down{InputEvent::Type::PadButtonDown};
        down.button = button;
        engine::Input::QueueEvent(down);
        Step();
        InputEvent up{InputEvent::Type::PadButtonUp};
        up.button = button;
        engine::Input::QueueEvent(up);
        Step();
    };
    const struct {
        const char* how;
        Item item;
        std::function<void()> arm;
        // Looked up in the loaded language when compared, so a change of wording does not break
        // the test, while a mix-up of tap and keys hints does.
        const char* hintId;
    } cases[] = {
        {"tap on the wand", Item::TierUp, [this] { Tap(ItemButton(Item::TierUp)); }, "Item_Magic_Use"},
        {"tap on the hammer", Item::Cleaner, [this] { Tap(ItemButton(Item::Cleaner)); }, "Item_Hammer_Use"},
        {"E", Item::TierUp, [this] { Key(engine::Key::E); }, "Item_Magic_Use_Keys"},
        {"pad RB", Item::TierUp, [&pad] { pad(engine::PadButton::RB); }, "Item_Magic_Use_Keys"},
        {"pad LB", Item::Cleaner, [&pad] { pad(engine::PadButton::LB); }, "Item_Hammer_Use_Keys"},
        {"Enter on the focused hammer", Item::Cleaner,
         [this] {
             Key(engine::Key::Tab);  // the keys take over the interface
             engine::EventSystem::SetFocus(ItemButton(Item::Cleaner));
             Key(engine::Key::Enter);
         },
         "Item_Hammer_Use_Keys"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Open();
        GameData::_playerStat->_countryFoundTier.Set(0, 5);
        SetBoard(FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 0}}}));
        c.arm();
        // The wand sets evolve mode and the hammer destroy mode. It is asserted because the hint
        // and the cancel button below mean nothing unless the item is armed.
        ASSERT_TRUE(c.item == Item::TierUp ? Driver()._isEvolveMode : Driver()._isDestroyMode);
        EXPECT_EQ(HintText(), LocalizationManager::GetSharedInstance()->GetLocalizedString(c.hintId));
        Tap(Hud()._skillCancelButton);
        StepSeconds(0.6);
    }
}

// The longer keys wording fits the hint bar at a readable size in every language.
TEST_F(PlayHud, TheKeysHintsFitTheHintBarInEveryLanguage)
{
    using L = engine::SystemLanguage;
    for (int32_t language : {L::English, L::German, L::Russian, L::Spanish, L::French, L::Portuguese, L::Thai,
                             L::Korean, L::Japanese, L::ChineseSimplified}) {
        LocalizationManager::GetSharedInstance()->LoadScript(language);
        Open();
        for (Item item : {Item::Cleaner, Item::TierUp}) {
            SCOPED_TRACE(std::to_string(language) + (item == Item::TierUp ? " wand" : " hammer"));
            // The second argument asks for the keys wording, as if the item had been armed by a
            // key; the tap wording is shorter and would not test the limit.
            Hud().SetOnSkillInfoUI(item, true);
            Step();
            const auto* label = Hud()._skillInfoText->gameObject()->GetComponent<engine::Label>();
            const engine::Rect box = label->gameObject()->GetComponent<engine::RectTransform>()->rect();
            const int lines = LabelFitter::EstimateLines(label->text, label->fontSize, box.width);
            // Shrinking is allowed only down to the theme's smallest text size, so a translation
            // that is too long fails here or at the height check below.
            EXPECT_GE(label->fontSize, UiTheme::MIN_TEXT_SIZE);
            EXPECT_LE(static_cast<float>(lines) * label->fontSize * LabelFitter::LINE_HEIGHT, box.height);
            // Takes the bar and its back entry away before the next item is shown, so that the
            // second hint starts from the same state as the first.
            Hud().SetOffSkillInfoUI();
        }
    }
}
