#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/shop_ui_controller.h"
#include "audio/audio_manager.h"
#include "board/block_controller.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "play/play_scene_manager.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "play_ui/no_more_move_ui_controller.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/result_ui_controller.h"
#include "play_ui/tutorial_ui_controller.h"
#include "support/headless_game.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"

using Direction = PlayBoardController::Direction;
using Difficulty = Enums::DifficultyState;
using engine::Key;

namespace {
class PlayDriver : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        GameData::SetIsTutorialClear(1);  // a returning player: no tutorial over the board
        StartPlayScene();
    }
    PlaySceneManager& Driver() const { return *PlaySceneManager::_instance; }

    const glm::vec2 _centre{270.0f, 480.0f};
    const Tiers _spread = FromRows({{{1, 0, 0, 0}, {0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 4}}});
};
}  // namespace

TEST_F(PlayDriver, DragStartsOneMoveOnceFiftyPixelsAwayChosenByTheLastStep)
{
    SetBoard(_spread);
    Press(_centre);
    MoveTo(_centre + glm::vec2(-40.0f, 0.0f));  // 40 px: nothing yet
    EXPECT_TRUE(Driver()._isInputEnable);
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    MoveTo(_centre + glm::vec2(-60.0f, 10.0f));  // last step up-left: Upper
    EXPECT_FALSE(Driver()._isInputEnable);
    StepSeconds(0.2);
    EXPECT_TRUE(Driver()._isInputEnable);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    Tiers upper = FromRows({{{1, 2, 3, 4}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    const Tiers now = BoardTiers();
    int32_t spawned = 0;
    for (size_t k = 0; k < 16; ++k) {
        if (upper[k] != now[k]) {
            EXPECT_EQ(upper[k], 0);
            ++spawned;
        }
    }
    EXPECT_EQ(spawned, 1);
    // The same press cannot start a second move.
    MoveTo(_centre + glm::vec2(-160.0f, -90.0f));
    StepSeconds(0.2);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    Release(_centre);
}

TEST_F(PlayDriver, ADragStartsAMoveOnlyBeyondFiftyPixels)
{
    const struct {
        glm::vec2 drag;  // up-left: Upper
        bool moves;
    } cases[] = {{{-30.0f, 40.0f}, false}, {{-24.0f, 45.0f}, true}};  // 50 and 51 pixels
    for (const auto& c : cases) {
        SetBoard(_spread);
        Press(_centre);
        MoveTo(_centre + c.drag);
        Release(_centre + c.drag);
        StepSeconds(0.3);
        EXPECT_EQ(Board().GetPrevStateCount(), c.moves ? 2 : 1) << glm::length(c.drag) << " px";
    }
}

// --- keys obey the gate of swipes

TEST_F(PlayDriver, KeysMoveAndArmOnlyWhileNothingCoversTheBoard)
{
    const struct {
        const char* cover;
        std::function<void()> open;
    } cases[] = {
        {"nothing", [] {}},
        {"pause menu", [] { InGamePauseUIController::Instance->SetOnUI(); }},
        {"collection", [] { PlaySceneUIController::_instance->OnClickBuildingInfoButton(); }},
        {"tutorial", [] { TutorialUIController::Instance->SetOnUI(); }},
        {"loading overlay", [] { LoadingUIController::Instance->SetOnUI(); }},
        {"no-more-move screen", [] { NoMoreMoveUIController::Instance->SetOnUI(false); }},
        {"result screen", [] { ResultUIController::Instance->SetOnUI(); }},
        {"popup", [] { PopupUIController::Instance->SetOnPopupUI("Title", "Text", "OK", nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        StartPlayScene();
        StepSeconds(0.5);  // every screen has closed itself
        SetBoard(_spread);
        c.open();
        const bool open = std::string(c.cover) == "nothing";
        Key(Key::Right);
        StepSeconds(0.3);
        EXPECT_EQ(Board().GetPrevStateCount(), open ? 2 : 1);
        Key(Key::E);
        EXPECT_EQ(Driver()._isEvolveMode, open);
    }
}

TEST_F(PlayDriver, EIsTheWandButtonWithNoMoveOrOtherItemUnderWay)
{
    SetBoard(_spread);
    GameData::_playerStat->_magicStickItemCount = 0;
    Key(Key::E);  // none left: the shop, as the button does
    EXPECT_FALSE(Driver()._isEvolveMode);
    ASSERT_TRUE(OpenPanelList::IsShown(ShopUIController::Instance));
    ShopUIController::Instance->CloseUI();
    StepSeconds(0.3);

    GameData::_playerStat->_magicStickItemCount = 1;
    Driver().ProcessSwipe(Direction::Right);
    Key(Key::E);  // during the move
    EXPECT_FALSE(Driver()._isEvolveMode);
    StepSeconds(0.2);
    Driver().SetOnOffDestroyMode(true);
    Key(Key::E);  // the hammer is armed
    EXPECT_FALSE(Driver()._isEvolveMode);
    Driver().SetOnOffDestroyMode(false);
    Key(Key::E);
    EXPECT_TRUE(Driver()._isEvolveMode);
    EXPECT_TRUE(PlaySceneUIController::_instance->_skillInfoUIAnchor
                    ->activeSelf());  // the hint and its cancel button, as for the button
    Key(Key::Escape);                 // the back key leaves the mode, not opens the pause menu
    EXPECT_FALSE(Driver()._isEvolveMode);
    EXPECT_FALSE(OpenPanelList::IsShown(InGamePauseUIController::Instance));
    StepSeconds(0.6);
    Key(Key::E);
    ASSERT_TRUE(Driver()._isEvolveMode);

    // Armed, the arrows wait as swipes do; the one wand is spent by one tap and the count stays at 0.
    const int32_t snapshots = Board().GetPrevStateCount();
    Key(Key::Left);
    StepSeconds(0.3);
    EXPECT_EQ(Board().GetPrevStateCount(), snapshots);
    GameData::_playerStat->_countryFoundTier.Set(0, 7);
    for (int tap = 0; tap < 2; ++tap) {
        const glm::vec2 p = ScreenPointOfTile(3, 0);
        Press(p);
        Release(p);
        StepSeconds(0.6);
        Key(Key::E);
    }
    EXPECT_EQ(GameData::GetItemCount(Enums::ItemType::TierUp), 0);
    EXPECT_FALSE(Driver()._isEvolveMode);
}

TEST_F(PlayDriver, AnItemTapThroughAScreenOverTheBoardDoesNothing)
{
    GameData::_playerStat->_countryFoundTier.Set(0, 5);
    SetBoard(_spread);
    Key(Key::E);
    ASSERT_TRUE(Driver()._isEvolveMode);
    InGamePauseUIController::Instance->SetOnUI();  // the back key does this while E's mode is on
    const glm::vec2 p = ScreenPointOfTile(0, 3);
    Press(p);
    Release(p);
    EXPECT_EQ(BoardTiers(), _spread);
    EXPECT_TRUE(Driver()._isEvolveMode);

    InGamePauseUIController::Instance->CloseUI();
    StepSeconds(0.3);
    Press(p);
    Release(p);
    EXPECT_EQ(Board().GetTile(0, 3)->GetBlock()->GetTier(), 2);
}

TEST_F(PlayDriver, DiagonalsMapToBoardAxesAndStraightStepsStartNothing)
{
    struct Case {
        glm::vec2 step;
        Direction dir;
    };
    const Case cases[] = {{{-60, 60}, Direction::Upper}, {{-60, -60}, Direction::Left}, {{60, 60}, Direction::Right},
                          {{60, -60}, Direction::Lower}, {{0, 80}, Direction::None},    {{80, 0}, Direction::None}};
    for (const Case& c : cases) {
        SetBoard(FromRows({{{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
        Press(_centre);
        MoveTo(_centre + c.step);
        Release(_centre + c.step);
        StepSeconds(0.3);
        const Tiers t = BoardTiers();
        // The block started at (1, 2); find where it went among the two blocks now on the board.
        const int32_t expectedIndex = c.dir == Direction::Upper   ? 1 * 4 + 3
                                      : c.dir == Direction::Left  ? 0 * 4 + 2
                                      : c.dir == Direction::Right ? 3 * 4 + 2
                                      : c.dir == Direction::Lower ? 1 * 4 + 0
                                                                  : 1 * 4 + 2;
        EXPECT_EQ(t[static_cast<size_t>(expectedIndex)], 1) << "step " << c.step.x << "," << c.step.y;
        EXPECT_EQ(Board().GetPrevStateCount(), c.dir == Direction::None ? 1 : 2);
    }
}

TEST_F(PlayDriver, InputIsLockedForTheMoveAndASecondSwipeIsIgnored)
{
    SetBoard(_spread);
    Key(Key::Right);  // down this frame, up the next
    EXPECT_FALSE(Driver()._isInputEnable);
    Key(Key::Left);  // during the move: ignored
    StepSeconds(0.1);
    EXPECT_TRUE(Driver()._isInputEnable);  // 0.15 s after the key, the end checks ran
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    const Tiers t = BoardTiers();
    for (int32_t z = 0; z < 4; ++z) EXPECT_GT(t[static_cast<size_t>(12 + z)], 0);  // everything went right
}

TEST_F(PlayDriver, TimingOfTheMoveSteps)
{
    SetBoard(_spread);
    Driver().ProcessSwipe(Direction::Right);
    Step(8);  // 0.133 s
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_FALSE(Driver()._isInputEnable);
    Step(1);  // 0.15 s: spawn, snapshot and the end checks
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    EXPECT_TRUE(Driver()._isInputEnable);
    EXPECT_FALSE(Board()._isMoveSound);  // the slides landed before the spawn cleared the marks
}

TEST_F(PlayDriver, SwipeThatMovesNothing)
{
    // A possible move in the other axis only: input comes back.
    SetBoard(FromRows({{{1, 2, 1, 2}, {1, 3, 4, 5}, {6, 7, 6, 7}, {5, 6, 5, 6}}}));
    Driver().ProcessSwipe(Direction::Left);
    EXPECT_TRUE(Driver()._isInputEnable);
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_TRUE(Board().CheckMovable(Direction::Upper));
}

TEST_F(PlayDriver, ClearingEgyptAtNormalUnlocksUsaAndEndsTheGame)
{
    SetBoard(FromRows({{{7, 7, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Driver().ProcessSwipe(Direction::Left);
    StepSeconds(0.2);
    const PlayerStatistics& stat = *GameData::_playerStat;
    EXPECT_EQ(stat._countryDifficulty[0], Difficulty::Expert);
    EXPECT_EQ(stat._countryDifficulty[1], Difficulty::Normal);
    EXPECT_TRUE(GameData::GetIsClearAction());
    EXPECT_TRUE(GameData::_prevData->_prevRideIndexList.Empty());
    EXPECT_TRUE(Driver()._isZoomIn);
    EXPECT_FALSE(Driver()._isInputEnable);  // the clear screen takes over

    // A second landmark in the same scene triggers nothing.
    GameData::SetIsClearAction(0);
    SetBoard(FromRows({{{7, 7, 0, 0}, {0, 0, 0, 8}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Driver()._isInputEnable = true;
    Driver().ProcessSwipe(Direction::Left);
    StepSeconds(0.2);
    EXPECT_FALSE(GameData::GetIsClearAction());
    EXPECT_TRUE(Driver()._isInputEnable);
    EXPECT_EQ(GameData::_prevData->_prevRideIndexList.Count(), 2);
}

TEST_F(PlayDriver, MasterClearKeepsTheBoardAndARestartNeverCelebratesAgain)
{
    SetCountry(WorldManager::Country::Egypt, Difficulty::Master);
    GameData::_playerStat->_countryDifficulty.Set(0, Difficulty::Master);
    SetBoard(FromRows({{{12, 12, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    Driver().ProcessSwipe(Direction::Left);
    StepSeconds(0.2);
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[0], Difficulty::AllClear);
    EXPECT_EQ(GameData::_prevData->_prevRideIndexList.Count(), 2);

    engine::Engine::Instance().LoadSceneAsync("InGameScene");
    Step();
    EXPECT_TRUE(PlaySceneManager::_instance->_isZoomIn);
    EXPECT_EQ(Board().FindBlockByTier(13) != nullptr, true);
}

TEST_F(PlayDriver, TierUpTapRaisesAnEligibleBlockOnce)
{
    GameData::_playerStat->_countryFoundTier.Set(0, 5);
    SetBoard(FromRows({{{4, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 7, 0}, {0, 0, 0, 2}}}));
    const int32_t items = GameData::GetItemCount(Enums::ItemType::TierUp);
    Key(Key::E);  // E turns the mode on
    ASSERT_TRUE(Driver()._isEvolveMode);

    // The highest found tier and L - 1 are not eligible: nothing happens and the mode stays on.
    for (glm::ivec2 tile : {glm::ivec2(1, 2), glm::ivec2(2, 1)}) {
        Press(ScreenPointOfTile(tile.x, tile.y));
        Release(ScreenPointOfTile(tile.x, tile.y));
    }
    EXPECT_TRUE(Driver()._isEvolveMode);
    EXPECT_EQ(GameData::GetItemCount(Enums::ItemType::TierUp), items);

    // Press on one tile, release on another: nothing.
    Press(ScreenPointOfTile(0, 3));
    Release(ScreenPointOfTile(3, 0));
    EXPECT_EQ(Board().GetTile(0, 3)->GetBlock()->GetTier(), 4);

    Press(ScreenPointOfTile(0, 3));
    Release(ScreenPointOfTile(0, 3));
    BlockController* raised = Board().GetTile(0, 3)->GetBlock();
    EXPECT_EQ(raised->GetTier(), 5);
    EXPECT_FALSE(Driver()._isEvolveMode);
    EXPECT_EQ(GameData::GetItemCount(Enums::ItemType::TierUp), items - 1);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    EXPECT_TRUE(raised->GetTierAnchor(4)->activeSelf());  // the new model shows half a second later
    StepSeconds(0.5);
    EXPECT_TRUE(raised->GetTierAnchor(5)->activeSelf());
}

namespace {
// Every lent block stands where its own tile is, showing its tier's model: what the player sees is the board.
::testing::AssertionResult BoardStandsAsItIs(const PlayBoardController& board)
{
    for (const BlockController* b : board.GetLendBlockList()) {
        const int32_t tier = b->GetTier();
        if (!b->_tile || b->_tile->GetBlock() != b) {
            return ::testing::AssertionFailure() << "a tier-" << tier << " block is on no tile";
        }
        const glm::vec3 off = b->transform()->position() - b->_tile->transform()->position();
        if (glm::length(glm::vec2(off.x, off.z)) > 1e-3f) {
            return ::testing::AssertionFailure()
                   << "the tier-" << tier << " block of " << b->_tile->gameObject()->name() << " stands " << off.x
                   << ", " << off.z << " away from it";
        }
        for (size_t i = 0; i < b->_tierAnchor.size(); ++i) {
            if (b->_tierAnchor[i]->activeSelf() != (static_cast<int32_t>(i) == tier)) {
                return ::testing::AssertionFailure() << "the tier-" << tier << " block shows the model of tier " << i;
            }
        }
    }
    return ::testing::AssertionSuccess();
}
}  // namespace

TEST_F(PlayDriver, TheWandsHalfSecondHoldsTheBoardSoThatNothingRunsInsideAMove)
{
    // Nearly full, so that an undo puts blocks still sliding back on the board.
    GameData::_playerStat->_countryFoundTier.Set(0, 5);
    const Tiers before = FromRows({{{1, 0, 2, 3}, {4, 5, 2, 1}, {2, 1, 4, 3}, {0, 0, 4, 1}}});
    const Tiers raised = FromRows({{{1, 0, 2, 3}, {4, 5, 2, 1}, {2, 1, 4, 3}, {0, 0, 4, 2}}});
    SetBoard(before);
    Driver().SetOnOffEvolveMode(true);
    Press(ScreenPointOfTile(3, 0));
    Release(ScreenPointOfTile(3, 0));  // its model follows half a second later
    ASSERT_EQ(BoardTiers(), raised);

    Step(29);  // one frame before the wand lands: a move now would still be sliding when it does
    Driver().ProcessSwipe(Direction::Right);
    EXPECT_EQ(BoardTiers(), raised);
    Step(1);
    EXPECT_TRUE(Driver()._isInputEnable);
    // The undo that such a move would have let in between its slides and its spawn.
    PlaySceneUIController::_instance->OnClickItemButton(Enums::ItemType::Undo);
    StepSeconds(1.0);
    EXPECT_EQ(BoardTiers(), before);
    EXPECT_TRUE(BoardStandsAsItIs(Board()));
}

TEST_F(PlayDriver, CleanerTapRemovesTheBlock)
{
    SetBoard(FromRows({{{4, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 2}}}));
    const int32_t items = GameData::GetItemCount(Enums::ItemType::Cleaner);
    Driver().SetOnOffDestroyMode(true);
    Press(ScreenPointOfTile(1, 2));
    Release(ScreenPointOfTile(1, 2));
    EXPECT_EQ(Board().GetTile(1, 2)->GetBlock(), nullptr);
    EXPECT_EQ(Board().GetLendBlockList().size(), 2u);
    EXPECT_EQ(GameData::GetItemCount(Enums::ItemType::Cleaner), items - 1);
    EXPECT_FALSE(Driver()._isDestroyMode);
    EXPECT_TRUE(Driver()._isInputEnable);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
}

TEST_F(PlayDriver, TapMissingTheBoardKeepsTheMode)
{
    SetBoard(_spread);
    Driver().SetOnOffDestroyMode(true);
    Press({5.0f, 950.0f});
    Release({5.0f, 950.0f});
    EXPECT_TRUE(Driver()._isDestroyMode);
    EXPECT_EQ(Board().GetLendBlockList().size(), 4u);
}

// --- an armed item's block chosen by keys

// The marker starts on the highest block it may act on (of equal ones the nearest to the centre) and each
// direction takes it to the nearest one that way, a block straight ahead before a nearer one off to the side;
// with none that way it stays. The wand's marker passes over the blocks it may not raise.
TEST_F(PlayDriver, TheItemsMarkerStartsOnTheHighestBlockAndStepsToTheNearestOneThatWay)
{
    const Tiers board = FromRows({{{0, 0, 0, 6}, {0, 4, 0, 0}, {0, 0, 0, 4}, {2, 0, 0, 1}}});
    GameData::_playerStat->_countryFoundTier.Set(0, 5);  // the wand may raise tiers 1 to 4
    const struct {
        const char* item;
        std::function<void()> arm;
        glm::ivec2 start;
        std::vector<std::pair<engine::Key, glm::ivec2>> steps;
    } cases[] = {
        {"hammer",
         [this] { Driver().SetOnOffDestroyMode(true); },
         {3, 3},
         {{Key::Left, {1, 2}},
          {Key::Down, {0, 0}},
          {Key::Right, {3, 0}},  // straight ahead, not the nearer 4s
          {Key::Up, {3, 1}},
          {Key::Up, {3, 3}},
          {Key::Up, {3, 3}}}},  // the edge
        {"wand", [this] { Driver().SetOnOffEvolveMode(true); }, {1, 2}, {{Key::Right, {3, 1}}, {Key::Up, {1, 2}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        SetBoard(board);
        c.arm();
        Step();
        const auto expectMarkerOn = [this](glm::ivec2 at) {
            ASSERT_EQ(Driver().GetItemTarget(), Board().GetTile(at.x, at.y)) << at.x << ", " << at.y;
            const engine::GameObject* marker = engine::GameObject::Find("ItemTargetMarker");
            ASSERT_TRUE(marker);
            const glm::vec3 off = marker->transform().position() - Board().GetTile(at.x, at.y)->transform()->position();
            EXPECT_LT(glm::length(glm::vec2(off.x, off.z)), 1e-3f);
        };
        expectMarkerOn(c.start);
        for (const auto& [key, at] : c.steps) {
            Key(key);
            expectMarkerOn(at);
        }
        EXPECT_EQ(BoardTiers(), board);  // the arrows moved the marker only
        Driver().SetOnOffDestroyMode(false);
        Driver().SetOnOffEvolveMode(false);
        Step();
        EXPECT_EQ(Driver().GetItemTarget(), nullptr);
        EXPECT_EQ(engine::GameObject::Find("ItemTargetMarker"), nullptr);
    }
}

// A wand with nothing it may raise shows no marker; Enter then shows the hint's cancel button, as on any
// screen, and presses it next.
TEST_F(PlayDriver, AWandWithNothingToRaiseLeavesEnterToTheCancelButton)
{
    GameData::_playerStat->_countryFoundTier.Set(0, 4);
    const Tiers board = FromRows({{{4, 0, 0, 0}, {0, 7, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    SetBoard(board);
    PlaySceneUIController::_instance->OnClickItemButton(Enums::ItemType::TierUp);
    ASSERT_TRUE(Driver()._isEvolveMode);
    StepSeconds(0.6);  // the HUD has slid away
    EXPECT_EQ(Driver().GetItemTarget(), nullptr);
    Key(Key::Enter);
    const engine::Button* focused = engine::EventSystem::Focused();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->gameObject()->name(), "_skillCancelButton");
    Key(Key::Enter);
    EXPECT_FALSE(Driver()._isEvolveMode);
    EXPECT_EQ(BoardTiers(), board);
    EXPECT_EQ(GameData::GetItemCount(Enums::ItemType::TierUp), 3);
}

TEST_F(PlayDriver, FirstGameOfAFreshInstallShowsTheTutorialAfterHalfASecond)
{
    engine::PlayerPrefs::DeleteAll();
    engine::Engine::Instance().LoadSceneAsync("InGameScene");
    Step();
    StepSeconds(0.45);
    EXPECT_FALSE(GameData::GetIsTutorialClear());
    StepSeconds(0.1);
    EXPECT_TRUE(GameData::GetIsTutorialClear());
}

TEST_F(PlayDriver, NoObjectIsCreatedOrDestroyedDuringPlay)
{
    engine::Random::InitState(99);
    const size_t objects = engine::Engine::Instance().ObjectCount();
    const Direction dirs[] = {Direction::Upper, Direction::Left, Direction::Lower, Direction::Right};
    int moves = 0;
    for (int i = 0; i < 400; ++i) {
        const size_t before = Board().GetPrevStateCount();
        const Tiers t0 = BoardTiers();
        Driver().ProcessSwipe(dirs[static_cast<size_t>(engine::Random::Range(0, 4))]);
        StepSeconds(0.3);
        if (static_cast<size_t>(Board().GetPrevStateCount()) != before || BoardTiers() != t0) ++moves;
        if (!Board().CheckMovable(Direction::Upper) && !Board().CheckMovable(Direction::Left)) {
            SetBoard(_spread);
            Driver()._isInputEnable = true;
        }
    }
    EXPECT_GT(moves, 100);
    EXPECT_EQ(engine::Engine::Instance().ObjectCount(), objects);
}

namespace {
std::vector<std::string> SoundsSince(size_t from)
{
    std::vector<std::string> paths;
    const auto& entries = engine::AudioLog::Entries();
    for (size_t i = from; i < entries.size(); ++i) {
        if (entries[i].kind == engine::AudioLog::Entry::Kind::Effect) paths.push_back(entries[i].resourcePath);
    }
    return paths;
}
}  // namespace

TEST_F(PlayDriver, TheSceneStartsTheCountrysMusicAndAMovePlaysEachSoundOnce)
{
    const auto& entries = engine::AudioLog::Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().kind, engine::AudioLog::Entry::Kind::TrackStart);
    EXPECT_EQ(entries.front().resourcePath, "Sounds/BGM/egypt_bgm");

    SetBoard(FromRows({{{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}, {0, 0, 0, 0}}}));  // three merges in one move
    const size_t before = entries.size();
    Driver().ProcessSwipe(Direction::Right);
    StepSeconds(0.3);
    EXPECT_EQ(SoundsSince(before), (std::vector<std::string>{"Sounds/SFX/move", "Sounds/SFX/match"}));
}

TEST_F(PlayDriver, TheClearPlaysTheFanfareUnderDuckedMusic)
{
    SetBoard(FromRows({{{7, 7, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    const size_t before = engine::AudioLog::Entries().size();
    Driver().ProcessSwipe(Direction::Left);
    StepSeconds(0.15);
    EXPECT_EQ(SoundsSince(before).back(), "Sounds/SFX/block_wonder");
    engine::AudioSource* egypt = AudioManager::_bgmAudioSourceList[0];
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(egypt->volume(), 0.1f);
    StepSeconds(2.45);  // 2.5 s after the dip began the music comes back over 0.7 s (the clear screen dips it again)
    EXPECT_GT(egypt->volume(), 0.4f);
}

// --- a swipe that moves nothing

namespace {
int BumpSounds()
{
    int count = 0;
    for (const engine::AudioLog::Entry& e : engine::AudioLog::Entries())
        count += e.kind == engine::AudioLog::Entry::Kind::Effect && e.resourcePath == "Sounds/SFX/block_bump";
    return count;
}
}  // namespace

// The blocks knock against the edge and come back: a sound, the shown models out and home, and nothing else.
TEST_F(PlayDriver, ABlockedSwipeBumpsTheBlocksOnceAndChangesNothing)
{
    SetBoard(FromRows({{{1, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}}}));  // all on the left edge
    const Tiers before = BoardTiers();
    BlockController* block = Board().GetTile(0, 0)->GetBlock();
    const glm::vec3 at = block->transform()->localPosition();
    engine::Transform* model = &block->GetTierAnchor(block->GetTier())->transform();

    Driver().ProcessSwipe(Direction::Left);
    EXPECT_TRUE(Driver()._isInputEnable);  // no longer locked than any blocked swipe
    EXPECT_EQ(BumpSounds(), 1);
    EXPECT_FLOAT_EQ(engine::AudioLog::Entries().back().volume, PlayBoardController::BUMP_VOLUME);  // a soft knock
    Step(3);  // 0.05 s: leaning out along -x of the board
    EXPECT_NEAR(model->localPosition().x, -PlayBoardController::BUMP_DISTANCE, 1e-4f);
    EXPECT_EQ(block->transform()->localPosition(), at);

    Driver().ProcessSwipe(Direction::Left);  // again during the bump: no second knock
    EXPECT_EQ(BumpSounds(), 1);
    StepSeconds(0.1);
    EXPECT_EQ(model->localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(BoardTiers(), before);
    EXPECT_EQ(Board().GetPrevStateCount(), 1);
    EXPECT_EQ(Board().GetLendBlockList().size(), 3u);
    EXPECT_EQ(Board().GetLastFeedback().effect, PlayBoardController::Feedback::Effect::Bump);
    EXPECT_EQ(Board().GetLastFeedback().direction, Direction::Left);

    Driver().ProcessSwipe(Direction::Left);  // the bump is over: the next blocked swipe knocks again
    EXPECT_EQ(BumpSounds(), 2);
}

// A move may start while the models are still leaning: it slides and spawns as usual, and they come home.
TEST_F(PlayDriver, AMoveDuringABumpPlaysAsUsual)
{
    SetBoard(FromRows({{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {1, 2, 0, 0}}}));
    BlockController* block = Board().GetTile(0, 0)->GetBlock();
    Driver().ProcessSwipe(Direction::Left);
    Step(2);
    ASSERT_EQ(BumpSounds(), 1);
    Driver().ProcessSwipe(Direction::Right);
    StepSeconds(0.3);
    EXPECT_EQ(Board().GetTile(2, 0)->GetBlock(), block);
    EXPECT_EQ(Board().GetPrevStateCount(), 2);
    const glm::vec3 landed = Board().GetTile(2, 0)->transform()->position() + glm::vec3(0.0f, 0.2f, 0.0f);
    EXPECT_NEAR(glm::distance(block->transform()->position(), landed), 0.0f, 1e-4f);
    for (engine::GameObject* model : block->_tierAnchor) EXPECT_EQ(model->transform().localPosition(), glm::vec3(0.0f));
}
