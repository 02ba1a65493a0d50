/*
 * Exercises the shared popup through its layouts, its buttons, the back key and its text fitting.
 * The fixture puts a root screen and a full-screen button behind the popup, and leaves the root's
 * handler as the one entry on the back-key stack. Tests fill the popup with SetOnPopupUI or
 * SetOnGoogleLoginPopupUI, wait for it to open, then tap or press back. The counters _ok, _cancel
 * and _behindClicks tell which callback ran and whether a touch fell through, and the stack size
 * tells whether the popup took its own handler away.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "scenes/ui_kit/popup_ui_prefab.h"
#include "ui/android_back_button_manager.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_fixture.h"
#include "ui/ui_kit.h"

using engine::GameObject;

namespace {
class Popup : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        BuildScene([this] {
            GameObject* hud = UiKit::Canvas("Hud", UiTheme::HUD_ORDER);
            engine::Button* behind =
                UiKit::Button("Behind", &hud->transform(), UiTheme::ButtonStyle::Primary, {0, 0}, {750, 1334}, {});
            behind->onClickAction = [this] { ++_behindClicks; };
            _root = hud->AddComponent<RootScreen>();
            _popup = PopupUIPrefab::Build();
        });
        // Cleared before the root is set, so that the size checks in the tests can expect exactly
        // one entry once the popup is closed.
        Back().ClearBackButtonEvent();
        Back().SetBackButtonEvent({_root, &RootScreen::BackButtonEvent});
        StepSeconds(0.5);
    }
    static AndroidBackButtonManager& Back() { return *AndroidBackButtonManager::GetSharedInstance(); }
    static std::string ButtonText(const engine::Button* b)
    {
        // Both lookups are used unchecked: a button passed here must have a child named "Text"
        // that carries a Label.
        return b->gameObject()->FindChild("Text")->GetComponent<engine::Label>()->text;
    }
    static bool IsShown(const engine::Button* b) { return b->gameObject()->activeSelf(); }
    static glm::vec2 Position(const engine::Button* b)
    {
        return b->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition;
    }
    // Waits 0.3 s after the call so that the opening is over before a test taps or presses back.
    void ShowTwoButtons()
    {
        _popup->SetOnPopupUI(
            "Title", "Text", "Yes", "No", [this] { ++_ok; }, [this] { ++_cancel; });
        StepSeconds(0.3);
    }

    PopupUIController* _popup = nullptr;
    RootScreen* _root = nullptr;
    int _behindClicks = 0;
    int _ok = 0;
    int _cancel = 0;
};
}  // namespace

TEST_F(Popup, EachLayoutShowsItsButtonsWithTheirLabelsAndPlaces)
{
    ASSERT_EQ(PopupUIController::Instance, _popup);
    const glm::vec2 okPos = _popup->_okButtonPos, singlePos = _popup->_singleButtonPos;
    // If the two places were equal, the position checks below could not tell one layout from
    // another.
    ASSERT_NE(okPos, singlePos);

    _popup->SetOnPopupUI("Notice", "Body", "OK", nullptr);
    EXPECT_EQ(_popup->_titleText->text, "Notice");
    EXPECT_EQ(_popup->_scriptText->text, "Body");
    EXPECT_EQ(ButtonText(_popup->_okButton), "OK");
    EXPECT_EQ(Position(_popup->_okButton), singlePos);
    EXPECT_FALSE(IsShown(_popup->_cancelButton));
    EXPECT_FALSE(IsShown(_popup->_googleLoginButton));

    // The same popup object serves every layout, so each call must also undo the one before: here
    // OK moves back from the single place and the cancel button returns.
    _popup->SetOnPopupUI("Ask", "Sure?", "Yes", "No", nullptr, nullptr);
    EXPECT_EQ(Position(_popup->_okButton), okPos);
    EXPECT_TRUE(IsShown(_popup->_cancelButton));
    EXPECT_EQ(ButtonText(_popup->_cancelButton), "No");
    EXPECT_FALSE(IsShown(_popup->_googleLoginButton));

    // The sign-in button stands in for cancel, so exactly one of the two is visible while OK keeps
    // its two-button place.
    _popup->SetOnGoogleLoginPopupUI("Sign in", "Why", "Later", "Sign in", nullptr, nullptr);
    EXPECT_EQ(Position(_popup->_okButton), okPos);
    EXPECT_FALSE(IsShown(_popup->_cancelButton));
    EXPECT_TRUE(IsShown(_popup->_googleLoginButton));
    EXPECT_EQ(ButtonText(_popup->_googleLoginButton), "Sign in");
}

TEST_F(Popup, OkRunsItsCallbackOnceEvenWhenPressedAgainWhileClosing)
{
    ShowTwoButtons();
    Tap(_popup->_okButton);
    Tap(_popup->_okButton);  // the box is still shrinking
    StepSeconds(0.5);
    EXPECT_EQ(_ok, 1);
    EXPECT_EQ(_cancel, 0);
    EXPECT_FALSE(_popup->isOpen());
    // Both taps play the sound, though only the first runs the callback.
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 2);
    EXPECT_EQ(Back()._backButtonEventList.size(), 1u);  // the root handler only
    EXPECT_EQ(_behindClicks, 0);
}

TEST_F(Popup, CancelAndSignInRunTheCancelCallback)
{
    ShowTwoButtons();
    Tap(_popup->_cancelButton);
    EXPECT_EQ(_cancel, 1);
    StepSeconds(0.3);
    _popup->SetOnGoogleLoginPopupUI(
        "Sign in", "Why", "Later", "Sign in", [this] { ++_ok; }, [this] { ++_cancel; });
    StepSeconds(0.3);
    Tap(_popup->_googleLoginButton);
    // Goes from 1 to 2: the sign-in button runs the last callback passed, the same position that
    // cancel uses in the two-button layout.
    EXPECT_EQ(_cancel, 2);
    EXPECT_EQ(_ok, 0);
}

TEST_F(Popup, TheBackKeyAndTheCloseButtonCloseWithoutACallback)
{
    ShowTwoButtons();
    PressBack();
    StepSeconds(0.3);
    EXPECT_FALSE(_popup->isOpen());
    EXPECT_EQ(_root->calls, 0);
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 0);  // the back key plays nothing
    // The popup has taken its handler off the stack, so this second press reaches the root, which
    // the first did not.
    PressBack();
    EXPECT_EQ(_root->calls, 1);

    ShowTwoButtons();
    Tap(_popup->_closeButton);
    StepSeconds(0.3);
    EXPECT_FALSE(_popup->isOpen());
    // The one sound comes from the close button, as the count was still 0 after the back key.
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 1);
    EXPECT_EQ(_ok + _cancel, 0);
    EXPECT_EQ(Back()._backButtonEventList.size(), 1u);
}

TEST_F(Popup, ANoticeAfterAConfirmationHasNoCancelAndNeverRunsTheOldCancel)
{
    ShowTwoButtons();
    PressBack();
    StepSeconds(0.3);
    const glm::vec2 whereCancelWas = CenterOf(_popup->_cancelButton);
    _popup->SetOnPopupUI("Notice", "Body", "OK", [this] { ++_ok; });
    StepSeconds(0.3);
    EXPECT_FALSE(IsShown(_popup->_cancelButton));
    Tap(whereCancelWas);
    // The notice passes no cancel callback, so the one left by ShowTwoButtons must not be
    // reachable through it.
    EXPECT_EQ(_cancel, 0);
    EXPECT_EQ(_behindClicks, 0);
    EXPECT_TRUE(_popup->isOpen());
    Tap(_popup->_okButton);
    EXPECT_EQ(_ok, 1);
    EXPECT_EQ(_cancel, 0);
}

// The callback runs before the popup closes: a popup it opens is closed at once and its callback cleared.
TEST_F(Popup, ACallbackThatOpensThePopupAgainHasItClosedAtOnce)
{
    int second = 0;
    _popup->SetOnPopupUI("First", "Body", "OK", [&] {
        ++_ok;
        _popup->SetOnPopupUI("Second", "Body", "OK", [&] { ++second; });
    });
    StepSeconds(0.3);
    Tap(_popup->_okButton);
    StepSeconds(0.5);
    EXPECT_EQ(_ok, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(_popup->isOpen());
    EXPECT_FALSE(static_cast<bool>(_popup->_okButtonEvent));
    // The title shows that the second call did take effect before the close, so second staying 0
    // is not just a call that was ignored.
    EXPECT_EQ(_popup->_titleText->text, "Second");
}

TEST_F(Popup, TextsTakeTheLanguagesFontAndLongOnesShrinkToFit)
{
    const std::string longBody =
        "Wenn dir Brickmere World gefällt, bewerte es bitte im Store. Deine Bewertung hilft uns sehr! "
        "Wenn dir Brickmere World gefällt, bewerte es bitte im Store. Deine Bewertung hilft uns sehr!";
    _popup->SetOnPopupUI("Gefällt dir das Spiel?", longBody, "Selbstverständlich", "Abbrechen", nullptr, nullptr);
    // Gives the labels a frame to take the font and fit their text before they are read.
    Step();
    // The texts are German for their length, while the fixture loads the English script. The
    // expected font is therefore read from the manager and not fixed here.
    const std::string font = LocalizationManager::_sharedInstance->_currRegularFont;
    EXPECT_EQ(_popup->_scriptText->font, font);
    EXPECT_EQ(_popup->_titleText->font, font);
    engine::Label* okText = _popup->_okButton->gameObject()->FindChild("Text")->GetComponent<engine::Label>();
    EXPECT_EQ(okText->font, font);
    // The style's size is the starting size, so anything below it means that the label shrank.
    EXPECT_LT(okText->fontSize, UiTheme::Look(UiTheme::TextStyle::Button).size);
    EXPECT_LT(_popup->_scriptText->fontSize, UiTheme::Look(UiTheme::TextStyle::Body).size);
}
