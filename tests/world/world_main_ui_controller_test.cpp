/*
 * Drives the country row by keys, buttons, swipes and direct calls, and checks where it comes to
 * rest and what the bottom bar offers. Most tests open the world at rest, act, let the row settle
 * and then compare the interface's index, the stored selection and the anchor, which have to
 * agree.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "data/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "world/world_scene_test_base.h"

using Country = WorldManager::Country;
using State = Enums::DifficultyState;

namespace {
class CountrySelect : public WorldSceneTest {
protected:
    // Back from a game, the opening over and the row at rest.
    void OpenAtRest()
    {
        ReturnToWorld();
        StepSeconds(3.0);
    }
    // The row closes a twelfth of its gap each frame, so after 180 frames less than a millionth of
    // it is left, well inside the 0.01 that ExpectAtRestOn allows.
    void Settle() { StepSeconds(3.0); }
    // At rest the row stands on the selected country, never between two.
    void ExpectAtRestOn(int32_t index)
    {
        EXPECT_EQ(MainUi()._selectedCountryIndex, index);
        EXPECT_EQ(static_cast<int32_t>(GameData::_playerStat->_selectedCountry), index);
        EXPECT_NEAR(AnchorX(), RestX(static_cast<Country>(index)), 0.01f);
    }
    static glm::vec2 Middle() { return {270.0f, 480.0f}; }
};
}  // namespace

TEST_F(CountrySelect, ArrowKeysAndButtonsStepWithinTheRow)
{
    OpenAtRest();
    ExpectAtRestOn(0);
    // Egypt is the first country, so Left has nowhere to go and must not wrap round to Korea.
    Key(engine::Key::Left);
    Settle();
    ExpectAtRestOn(0);
    for (int i = 1; i <= 7; ++i) {
        Key(engine::Key::Right);
        Settle();
        ExpectAtRestOn(i);
    }
    Key(engine::Key::Right);
    Settle();
    ExpectAtRestOn(7);
    EXPECT_EQ(MainUi()._countryNameText->text, "Korea");
    EXPECT_EQ(MainUi()._countryIndexDotImage[7]->color, MainUi()._dotEnabledColor);
    EXPECT_EQ(MainUi()._countryIndexDotImage[6]->color, MainUi()._dotDisabledColor);

    engine::Button* left =
        MainUi()._bottomUIAnchor->gameObject()->FindChild("LeftArrow")->GetComponent<engine::Button>();
    Tap(left);
    Settle();
    ExpectAtRestOn(6);
}

TEST_F(CountrySelect, AnchorClosesFiveTimesTheFrameTimeOfTheGapEachFrame)
{
    OpenAtRest();
    World().SetFocusingCountry(Country::China);
    const float before = AnchorX();
    const float target = RestX(Country::China);
    Step();
    // At 60 frames a second this is 5 / 60, about 0.083: a gap of 12 units shrinks by 1 in the
    // first frame.
    const float a = 5.0f / 60.0f;
    EXPECT_NEAR(AnchorX(), before + (target - before) * a, 0.02f);
}

TEST_F(CountrySelect, FlickMovesOneCountrySlowDragSnapsToTheNearestSilently)
{
    // 300 pixels in 2 frames are 150 a frame, far above what counts as a slow drag.
    OpenAtRest();
    // A flick to the left brings the next country in.
    Swipe(Middle(), Middle() - glm::vec2(300.0f, 0.0f), 2);
    Settle();
    ExpectAtRestOn(1);
    EXPECT_EQ(EffectCount("Sounds/SFX/Bld_move"), 1);
    // A flick to the right from Egypt stays on Egypt.
    Key(engine::Key::Left);
    Settle();
    Swipe(Middle(), Middle() + glm::vec2(300.0f, 0.0f), 2);
    Settle();
    ExpectAtRestOn(0);

    // A slow drag of a few countries' width: every frame within 20 canvas units, so no flick and no sound.
    const int before = EffectCount("Sounds/SFX/Bld_move");
    // 400 pixels over 200 frames are 2 a frame, under 3 canvas units. Where the row snaps is left
    // open; it only has to be one of the eight countries.
    Swipe(Middle() + glm::vec2(200.0f, 0.0f), Middle() - glm::vec2(200.0f, 0.0f), 200);
    Settle();
    const int32_t index = MainUi()._selectedCountryIndex;
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 7);
    ExpectAtRestOn(index);
    EXPECT_EQ(EffectCount("Sounds/SFX/Bld_move"), before);
}

TEST_F(CountrySelect, FlickPastKoreaStaysOnKorea)
{
    // All eight countries are opened first, so Korea can be the last game's country and the row
    // starts at its right end.
    for (int i = 0; i < 8; ++i) SetProgress(static_cast<Country>(i), State::Normal);
    Select(Country::Korea, State::Normal);
    OpenAtRest();
    ExpectAtRestOn(7);
    Swipe(Middle(), Middle() - glm::vec2(300.0f, 0.0f), 2);
    Settle();
    ExpectAtRestOn(7);
}

TEST_F(CountrySelect, LockedCountryShowsItsUnlockGroupAndUnlocksAtOnce)
{
    OpenAtRest();
    EXPECT_TRUE(MainUi()._countryPlayObject->activeSelf());
    EXPECT_FALSE(MainUi()._countryUnlockObject->activeSelf());
    Key(engine::Key::Right);
    EXPECT_FALSE(MainUi()._countryPlayObject->activeSelf());
    EXPECT_TRUE(MainUi()._countryUnlockObject->activeSelf());
    EXPECT_EQ(MainUi()._countryUnlockText->text, "Unlock : ");
    EXPECT_EQ(MainUi()._countryUnlockNameText->text, "USA");

    Tap(MainUi()._countryUnlockButton);
    // On the desktop no video comes first, so progress and buttons change within the tap; only the
    // play button may have to wait for the unlock action to end.
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], State::Normal);
    EXPECT_TRUE(MainUi()._countryPlayObject->activeSelf());
    EXPECT_FALSE(MainUi()._countryUnlockObject->activeSelf());
    EXPECT_TRUE(MainUi().IsUnlockActionPlaying());
    StepSeconds(2.6);
    EXPECT_TRUE(MainUi()._countryPlayButton->interactable);
}

// The unlock button is hidden for an open country, so the method is called directly. It must not
// set Master back to Normal, though the action still plays.
TEST_F(CountrySelect, UnlockingAnOpenCountryKeepsItsProgress)
{
    SetProgress(Country::USA, State::Master);
    Select(Country::USA, State::Normal);
    OpenAtRest();
    MainUi().CountryUnlock();
    EXPECT_EQ(GameData::_playerStat->_countryDifficulty[1], State::Master);
    EXPECT_TRUE(MainUi().IsUnlockActionPlaying());
}
