/*
 * Checks the helpers that screens use for back keys, button binding and the click sound. Each test
 * starts with the root's handler alone on the back-key stack, which Stack reads directly, and the
 * names recorded in FakeScreen::calls show which handlers ran.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "ui/android_back_button_manager.h"
#include "ui/screen_fixture.h"
#include "ui/screen_protocol.h"

using engine::GameObject;
using Callback = AndroidBackButtonManager::VoidCallback;

namespace {
class ScreenProtocolTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        ScreenProtocol::StartSceneBackKeys(_root);
    }
    static const std::vector<Callback>& Stack()
    {
        return AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList;
    }
};
}  // namespace

TEST_F(ScreenProtocolTest, StartingASceneLeavesOnlyItsRootOnTheStack)
{
    ScreenProtocol::PushBackKey(_popup);
    // The stack held Root and Popup. Starting a scene drops both and leaves the one new entry for
    // _popup, not a second one.
    ScreenProtocol::StartSceneBackKeys(_popup);
    ASSERT_EQ(Stack().size(), 1u);
    EXPECT_TRUE(Stack()[0] == Callback(_popup, &FakeScreen::BackButtonEvent));
}

// A screen opened again while open keeps one entry, moved on top; closing it then leaves nothing of it behind.
TEST_F(ScreenProtocolTest, RaisingKeepsOneEntryOnTopAndRemovingClearsIt)
{
    FakeScreen* menu = Screen("Menu");
    ScreenProtocol::RaiseBackKey(_popup);  // not there yet: pushed
    ScreenProtocol::PushBackKey(menu);
    ScreenProtocol::RaiseBackKey(_popup);
    // The stack went from Root, Popup to Root, Popup, Menu, and raising turned it into Root, Menu,
    // Popup: still three entries.
    ASSERT_EQ(Stack().size(), 3u);
    EXPECT_TRUE(Stack()[1] == Callback(menu, &FakeScreen::BackButtonEvent));
    EXPECT_TRUE(Stack()[2] == Callback(_popup, &FakeScreen::BackButtonEvent));
    ScreenProtocol::RemoveBackKey(_popup);
    ScreenProtocol::RemoveBackKey(menu);
    EXPECT_EQ(Stack().size(), 1u);
    PressBack();
    EXPECT_EQ(FakeScreen::calls, std::vector<std::string>{"Root"});
}

TEST_F(ScreenProtocolTest, BindCallsTheHandlerOfADerivedScreenAndSkipsAMissingButton)
{
    auto* derived = GameObject::Create("Derived")->AddComponent<DerivedScreen>();
    auto* button = GameObject::Create("Button")->AddComponent<engine::Button>();
    // The handler belongs to the base class while the target is a DerivedScreen, so Bind has to
    // accept the two types together.
    ScreenProtocol::Bind(button, derived, &FakeScreen::OnClick);
    // A null button must be passed over without a crash.
    ScreenProtocol::Bind(nullptr, derived, &FakeScreen::OnClick);
    ASSERT_TRUE(button->onClickAction);
    button->onClickAction();
    EXPECT_EQ(FakeScreen::calls, std::vector<std::string>{"Derived.click"});
}

TEST_F(ScreenProtocolTest, TheButtonSoundIsTheClick)
{
    ScreenProtocol::PlayButtonSound();
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 1);
}

TEST_F(ScreenProtocolTest, ACloseButtonClicksThenClosesItsScreen)
{
    auto* button = GameObject::Create("Button")->AddComponent<engine::Button>();
    ScreenProtocol::BindClose(button, _popup);
    ScreenProtocol::BindClose(nullptr, _popup);
    ASSERT_TRUE(button->onClickAction);
    // Called directly, so the button needs no canvas, size or touch.
    button->onClickAction();
    EXPECT_EQ(FakeScreen::calls, std::vector<std::string>{"Popup.close"});
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 1);
}
