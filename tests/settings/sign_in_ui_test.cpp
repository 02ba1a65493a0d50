// The first-launch sign-in and agreement panels as the world scene holds them, with the popup and the
// loading overlay, on the headless engine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/game_object.h"
#include "engine/services/game_service.h"
#include "engine/services/system_language.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "locale/text_localization_controller.h"
#include "scenes/settings_ui/sign_in_layout.h"
#include "scenes/ui_kit/loading_ui_prefab.h"
#include "scenes/ui_kit/popup_ui_prefab.h"
#include "settings/log_in_ui_controller.h"
#include "settings/term_ui_controller.h"
#include "ui/android_back_button_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_fixture.h"
#include "ui/sprite_change_controller.h"
#include "ui/ui_kit.h"

namespace {
// Each test gets a new scene with the panels closed, may change the language or the back list, and
// then calls RunGate or opens a panel itself. Results are read from the panels, from GameData and
// from the two counters below, _root->calls and _completions.
class SignIn : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The table is static and outlives a test, so it is filled just when a test finds it
        // empty.
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        // A fixed language keeps the machine's own locale out of the result. English sends RunGate
        // straight to the sign-in panel; tests of the agreement path switch to Korean before they
        // call it.
        engine::SystemLanguage::SetOverride(engine::SystemLanguage::English);
        BuildScene([this] {
            engine::GameObject* canvas = UiKit::Canvas("Canvas", UiTheme::PANEL_ORDER);
            _root = canvas->AddComponent<RootScreen>();
            SignInLayout::Build(&canvas->transform());
            PopupUIPrefab::Build();
            LoadingUIPrefab::Build();
        });
        // Clearing first leaves the root handler as the sole entry, which the tests rely on when
        // they expect a list size of 1 or count _root->calls.
        Back().ClearBackButtonEvent();
        Back().SetBackButtonEvent({_root, &RootScreen::BackButtonEvent});
        StepSeconds(0.5);
    }
    void TearDown() override
    {
        // The override is static, so without this the language would carry over into the next
        // test.
        engine::SystemLanguage::SetOverride(std::nullopt);
        UiTest::TearDown();
    }

    // What the world scene does at start-up while no choice is stored.
    void RunGate()
    {
        if (GameData::GetLogInType() != Enums::LogInType::None) return;
        // Held as a callable because it runs at one of two times: at once, or later as the
        // agreement panel's completion. It captures just the fixture pointer, so it still works
        // after RunGate has returned.
        auto openLogIn = [this] { LogIn().SetOnUI([this] { ++_completions; }); };
        if (engine::SystemLanguage::Current() == engine::SystemLanguage::Korean)
            Term().SetOnUI(openLogIn);
        else
            openLogIn();
        StepSeconds(0.5);
    }

    // These accessors dereference the panels' Instance pointers, so they can be used once SetUp
    // has built the prefabs.
    static LogInUIController& LogIn() { return *LogInUIController::Instance; }
    static TermUIController& Term() { return *TermUIController::Instance; }
    static PopupUIController& Popup() { return *PopupUIController::Instance; }
    static AndroidBackButtonManager& Back() { return *AndroidBackButtonManager::GetSharedInstance(); }
    static bool Shown(const engine::Component* panel) { return OpenPanelList::IsShown(panel); }
    static int CheckSprite(const engine::Image* check)
    {
        return check->gameObject()->GetComponent<SpriteChangeController>()->_spriteIndex;
    }

    RootScreen* _root = nullptr;
    // Counts runs of the callback given to the sign-in panel, so a test can tell one completion
    // from none or two.
    int _completions = 0;
};

TEST_F(SignIn, PanelsStartHiddenWithThisPlatformsSignInButton)
{
    EXPECT_FALSE(Shown(&LogIn()));
    EXPECT_FALSE(Shown(&Term()));
    EXPECT_TRUE(LogIn()._googleLogInButton->gameObject()->activeSelf());
    EXPECT_FALSE(LogIn()._appleLogInButton->gameObject()->activeSelf());
    // The desktop signs in to the game's own account, not to Google.
    const engine::GameObject* label = LogIn()._googleLogInButton->gameObject()->FindChild("Text");
    ASSERT_TRUE(label);
    ASSERT_TRUE(label->GetComponent<TextLocalizationController>());
    EXPECT_EQ(label->GetComponent<TextLocalizationController>()->_localizationId, "Login_Local");
    // An unticked row shows sprite 0 in half grey; ticking it gives sprite 1 in full white.
    EXPECT_EQ(CheckSprite(Term()._privacyCheckImage), 0);
    EXPECT_EQ(Term()._privacyCheckImage->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(SignIn, OtherLanguagesOpenOnlyTheSignInPanel)
{
    RunGate();
    EXPECT_TRUE(Shown(&LogIn()));
    EXPECT_FALSE(Shown(&Term()));
}

TEST_F(SignIn, KoreanAsksForBothAgreementsBeforeTheSignInPanel)
{
    engine::SystemLanguage::SetOverride(engine::SystemLanguage::Korean);
    RunGate();
    ASSERT_TRUE(Shown(&Term()));
    EXPECT_FALSE(Shown(&LogIn()));

    // One tick does nothing further; unticking and ticking again works the same way.
    Tap(Term()._privacyAgreeButton);
    EXPECT_EQ(CheckSprite(Term()._privacyCheckImage), 1);
    EXPECT_EQ(Term()._privacyCheckImage->color, glm::vec4(1.0f));
    Tap(Term()._privacyAgreeButton);
    EXPECT_EQ(CheckSprite(Term()._privacyCheckImage), 0);
    Tap(Term()._termAgreeButton);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(&Term()));
    EXPECT_FALSE(Shown(&LogIn()));

    // The terms row is still ticked, so this tap completes the pair, and the agreement panel's
    // completion opens the sign-in panel. The next test ticks in the opposite order and gets the
    // same result.
    Tap(Term()._privacyAgreeButton);
    EXPECT_FALSE(Shown(&Term()));
    EXPECT_TRUE(Shown(&LogIn()));
    // One click sound a tap: privacy on, privacy off, terms on, privacy on.
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 4);
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::None);  // agreeing stores nothing
}

TEST_F(SignIn, TheBackKeyKeepsTheAgreementPanelAndLeavesTheSignInPanelToTheScene)
{
    engine::SystemLanguage::SetOverride(engine::SystemLanguage::Korean);
    RunGate();
    PressBack();
    PressBack();
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(&Term()));
    // The agreement panel's entry lies above the root handler and takes both presses, so the scene
    // hears neither.
    EXPECT_EQ(_root->calls, 0);

    Tap(Term()._privacyAgreeButton);
    Tap(Term()._termAgreeButton);
    StepSeconds(0.5);
    // The agreement panel took its entry with it; the sign-in panel pushes none, so the scene's handler answers.
    EXPECT_EQ(Back()._backButtonEventList.size(), 1u);
    PressBack();
    StepSeconds(0.5);
    EXPECT_EQ(_root->calls, 1);
    EXPECT_TRUE(Shown(&LogIn()));
    EXPECT_EQ(_completions, 0);
}

TEST_F(SignIn, TheBackKeyDoesNothingWhenTheAgreementPanelIsTheStacksOnlyEntry)
{
    // With the root handler gone, the agreement panel's entry is alone in the list. The null
    // completion means that nothing opens after the two ticks.
    Back().ClearBackButtonEvent();
    Term().SetOnUI(nullptr);
    PressBack();
    // The press must leave exactly one entry: none would mean the panel lost its handler, two that
    // it was pushed again.
    EXPECT_EQ(Back()._backButtonEventList.size(), 1u);
    Tap(Term()._privacyAgreeButton);
    Tap(Term()._termAgreeButton);
    EXPECT_TRUE(Back()._backButtonEventList.empty());  // no copy outlives the panel
}

TEST_F(SignIn, TheLinksOpenTheirDocumentsWithoutTickingTheRow)
{
    engine::SystemLanguage::SetOverride(engine::SystemLanguage::Korean);
    RunGate();
    // No opener on this PATH: the attempt shows in its log line, with the address it was given.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", "/nonexistent", 1);
    ::setenv("BRICKMERE_PRIVACY_POLICY_URL", "https://example.com/privacy", 1);
    ::unsetenv("BRICKMERE_TERMS_OF_SERVICE_URL");
    // The environment has to be set before these taps. One address is present and the other
    // missing, so the two taps cover both log lines.
    Tap(Term()._privacyLinkButton);
    Tap(Term()._termLinkButton);
    ::setenv("PATH", oldPath.c_str(), 1);
    ::unsetenv("BRICKMERE_PRIVACY_POLICY_URL");

    EXPECT_TRUE(engine::Log::Contains("https://example.com/privacy not opened"));
    EXPECT_TRUE(engine::Log::Contains("no address in the setting TermsOfServiceUrl"));
    EXPECT_EQ(EffectCount("Sounds/SFX/UI_button"), 2);
    EXPECT_FALSE(Term()._isPrivacyAgree);
    EXPECT_FALSE(Term()._isTermAgree);
    EXPECT_TRUE(Shown(&Term()));
}

TEST_F(SignIn, GuestIsConfirmedThenStoredAndRunsTheCompletionOnce)
{
    // Emptied here so that a non-null value after the confirmation proves that this sign-in loaded
    // the progress, not an earlier test.
    GameData::_playerStat.reset();
    RunGate();
    Tap(LogIn()._guestLogInButton);
    StepSeconds(0.5);
    ASSERT_TRUE(Shown(&Popup()));
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::None);  // not before the confirmation
    EXPECT_TRUE(Popup()._googleLoginButton->gameObject()->activeSelf());

    Tap(Popup()._okButton);
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::Guest);
    EXPECT_NE(GameData::_playerStat, nullptr);  // local progress loaded
    // The completion waits for the popup's confirmation; the tap on the guest button alone stores
    // nothing.
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(Shown(&LogIn()));
    EXPECT_FALSE(engine::GameService::IsAuthenticated());
}

TEST_F(SignIn, SignInWithTheLocalAccountStoresItsTypeAfterTheAnswer)
{
    engine::GameService::Configure();
    RunGate();
    // Called directly, with no frame stepped before the next two checks, so they see the overlay
    // up while the answer is still pending.
    LogIn().SocialLoginButtonCallback();
    EXPECT_TRUE(Shown(LoadingUIController::Instance));
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::None);  // the answer comes on a later frame
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::SocialLogIn);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(Shown(&LogIn()));
    EXPECT_FALSE(Shown(LoadingUIController::Instance));
    EXPECT_TRUE(engine::Log::Contains("no backup server is set"));  // a failed download: local progress
    // The service's state is static, and the guest test expects nobody to be signed in, so the
    // account is released here.
    engine::GameService::SignOut();
}

TEST_F(SignIn, TheSignInButtonOfTheGuestConfirmationSignsIn)
{
    engine::GameService::Configure();
    RunGate();
    Tap(LogIn()._guestLogInButton);
    StepSeconds(0.5);
    // Leaves the popup by its sign-in button instead of OK, so the stored type must be SocialLogIn
    // and not Guest, again with a single completion.
    Tap(Popup()._googleLoginButton);
    StepSeconds(0.5);
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::SocialLogIn);
    EXPECT_EQ(_completions, 1);
    engine::GameService::SignOut();
}

TEST_F(SignIn, AStoredChoiceShowsNeitherPanel)
{
    for (Enums::LogInType stored : {Enums::LogInType::Guest, Enums::LogInType::SocialLogIn}) {
        // Korean makes the check stricter: if the stored choice were ignored, the agreement panel
        // would open. Both stored types run in the same scene, and neither may open a panel.
        engine::SystemLanguage::SetOverride(engine::SystemLanguage::Korean);
        GameData::SetLogInType(stored);
        RunGate();
        EXPECT_FALSE(Shown(&LogIn()));
        EXPECT_FALSE(Shown(&Term()));
    }
}
}  // namespace
