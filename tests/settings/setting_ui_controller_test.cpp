// The settings screen as both scenes build it, on the headless engine: reached from the world's top bar and
// from the pause menu, its switches, graphics level, language, links and the sign-in with the backup offer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/build_settings.h"
#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/services/game_service.h"
#include "engine/services/url_opener.h"
#include "locale/language_select_ui_controller.h"
#include "play/background_manager.h"
#include "play_ui/in_game_pause_ui_controller.h"
#include "settings/setting_ui_controller.h"
#include "ui/android_back_button_manager.h"
#include "ui/loading_ui_controller.h"
#include "ui/open_panel_list.h"
#include "ui/popup_ui_controller.h"
#include "world/world_scene_test_base.h"

using engine::BuildSettings;
using engine::GameObject;

namespace {
// The click is recognised by its resource path in the audio log.
constexpr const char* HEARD_CLICK = "Sounds/SFX/UI_button";

// Shared steps for the settings tests: open the screen the way a player does, then read its
// widgets, popups and audible clicks. Tests call Settings() and Popup() afresh instead of keeping
// pointers, because a scene reload replaces the controllers.
class SettingsTest : public WorldSceneTest {
protected:
    void TearDown() override
    {
        // Sign-in state and platform are static and would carry over into the next test, so both
        // are put back before the scene is torn down.
        engine::GameService::SignOut();
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
        WorldSceneTest::TearDown();
    }

    // The scene at rest, then the settings through the scene's own button.
    void OpenSettingsIn(const std::string& scene)
    {
        EnterScene(scene);
        if (scene == SceneNames::WORLD_SCENE) {
            StepSeconds(3.0);
            Tap(MainUi()._settingButton);
        } else {
            StepSeconds(1.0);
            // In the play scene the settings are reached through the pause menu, which needs half
            // a second to open before its button can be tapped.
            InGamePauseUIController::Instance->SetOnUI();
            StepSeconds(0.5);
            Tap(InGamePauseUIController::Instance->_settingButton);
        }
        StepSeconds(0.5);
        // A failed assertion here leaves just this helper, not the test that called it.
        ASSERT_TRUE(OpenPanelList::IsShown(&Settings()));
    }

    static SettingUIController& Settings() { return *SettingUIController::Instance; }
    static PopupUIController& Popup() { return *PopupUIController::Instance; }
    static bool Shown(const engine::Component* widget) { return widget->gameObject()->activeSelf(); }
    static bool FaceShown(const engine::Button* button, const char* face)
    {
        return button->gameObject()->FindChild(face)->activeSelf();
    }
    // Clicks that reached the speakers: a muted listener still logs the request, at volume 0.
    static int HeardClicks()
    {
        // The whole log is counted, including clicks made while opening the settings, so tests
        // compare with a count taken beforehand.
        int count = 0;
        for (const engine::AudioLog::Entry& e : engine::AudioLog::Entries()) {
            if (e.kind == engine::AudioLog::Entry::Kind::Effect && e.resourcePath == HEARD_CLICK && e.volume > 0.0f)
                ++count;
        }
        return count;
    }
    static std::string Localized(const char* id)
    {
        return LocalizationManager::GetSharedInstance()->GetLocalizedString(id);
    }
};

class SettingsInScene : public SettingsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SettingsInScene, OpensHiddenFacesFilledAndTheBackKeyClosesIt)
{
    OpenSettingsIn(GetParam());
    EXPECT_EQ(Settings()._versionText->text, std::string("Ver ") + engine::Application::version());
    EXPECT_EQ(Settings()._languageButtonText->text, "English");
    EXPECT_TRUE(FaceShown(Settings()._bgmButton, "OnSwitch"));
    EXPECT_FALSE(FaceShown(Settings()._bgmButton, "OffSwitch"));
    // The desktop shows the other platforms' group, and its buttons are the ones that work.
    EXPECT_TRUE(Settings()._appleLogInUI->activeSelf());
    EXPECT_FALSE(Settings()._andLogInUI->activeSelf());
    ASSERT_NE(Settings()._logInButton, nullptr);
    // Both groups have sign-in buttons, so the parent is what shows that the controller uses the
    // one in the visible group.
    EXPECT_EQ(Settings()._logInButton->transform()->parent(), &Settings()._appleLogInUI->transform());

    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_FALSE(OpenPanelList::IsShown(&Settings()));
}

TEST_P(SettingsInScene, MusicSwitchIsStoredAppliedAndComesBackAtFullVolume)
{
    OpenSettingsIn(GetParam());
    // The loops over the tracks would pass without checking anything if the list were empty.
    ASSERT_FALSE(AudioManager::_bgmAudioSourceList.empty());
    Tap(Settings()._bgmButton);
    // The fallback is the opposite of the expected value, here and in the later reads, so a
    // setting that was never stored fails the check.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsBgmMute", 0), 1);
    EXPECT_FALSE(FaceShown(Settings()._bgmButton, "OnSwitch"));
    EXPECT_TRUE(FaceShown(Settings()._bgmButton, "OffSwitch"));
    for (const engine::AudioSource* track : AudioManager::_bgmAudioSourceList) EXPECT_TRUE(track->mute());

    // The volume is faded while the music is muted, so switching it on again must restore the
    // volume as well as lift the mute.
    AudioManager::GetSharedInstance()->FadeBgm(0, 0.2f, 0.1f);  // as a clear's fanfare leaves it
    StepSeconds(0.5);
    Tap(Settings()._bgmButton);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsBgmMute", 1), 0);
    EXPECT_TRUE(FaceShown(Settings()._bgmButton, "OnSwitch"));
    for (const engine::AudioSource* track : AudioManager::_bgmAudioSourceList) {
        EXPECT_FALSE(track->mute());
        EXPECT_FLOAT_EQ(track->volume(), 1.0f);
    }
}

TEST_P(SettingsInScene, EffectsSwitchClicksOnlyWhenSwitchedOn)
{
    OpenSettingsIn(GetParam());
    const int before = HeardClicks();
    Tap(Settings()._sfxButton);
    // The press that switches effects off makes no sound itself, so the count stays where it was.
    EXPECT_EQ(HeardClicks(), before);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSfxMute", 0), 1);
    EXPECT_TRUE(FaceShown(Settings()._sfxButton, "OffSwitch"));
    Tap(Settings()._creditButton);  // any other button is silent too
    StepSeconds(0.5);
    // The credits opened by the tap are closed again, which brings back the settings for the next
    // press of the switch.
    Key(engine::Key::Escape);
    StepSeconds(0.5);
    EXPECT_EQ(HeardClicks(), before);

    Tap(Settings()._sfxButton);
    // The switch takes effect before the click is played, so the press that turns effects on is
    // heard exactly once.
    EXPECT_EQ(HeardClicks(), before + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsSfxMute", 1), 0);
    EXPECT_TRUE(FaceShown(Settings()._sfxButton, "OnSwitch"));
}

// Three presses from the first level come round to it again; each level reaches the renderer at once.
TEST_P(SettingsInScene, GraphicsLevelCyclesAndReachesTheRenderer)
{
    OpenSettingsIn(GetParam());
    EXPECT_EQ(Settings()._ecoStateText->text, "Graphics 1");
    EXPECT_FLOAT_EQ(Settings()._ecoSlideFgImage->anchoredPosition.x, -63.0f);
    // In the play scene the sun belongs to the background manager; where there is none, the
    // settings hold the world's sun.
    engine::Light* sun = BackgroundManager::_instance ? BackgroundManager::_instance->_dirLight : Settings()._worldSun;
    ASSERT_NE(sun, nullptr);

    struct Step {
        int level;
        const char* label;
        float knobX;
    };
    // The stored level counts from 0 and the label from 1, so level 2 reads "Graphics 3". From
    // level 0 the presses give 1, 2 and 0, and the knob moves from -63 to 0, to 63 and back.
    for (const Step& step :
         {Step{1, "Graphics 2", 0.0f}, Step{2, "Graphics 3", 63.0f}, Step{0, "Graphics 1", -63.0f}}) {
        Tap(Settings()._ecoButton);
        SCOPED_TRACE(step.level);
        // The fallback -1 is no level at all, so a missing entry cannot pass for level 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("EcoLevel", -1), step.level);
        EXPECT_EQ(Settings()._ecoStateText->text, step.label);
        EXPECT_FLOAT_EQ(Settings()._ecoSlideFgImage->anchoredPosition.x, step.knobX);
        // Shadows depend on two switches, the renderer's and the sun's own, and both must follow
        // the level.
        EXPECT_EQ(engine::RenderSettings::shadows(), step.level > 0);
        EXPECT_EQ(sun->shadows != engine::Light::Shadows::None, step.level > 0);
        EXPECT_EQ(engine::RenderSettings::postEffect(0), step.level >= 1);
        // The effects add up: level 0 has neither, level 1 has effect 0, and level 2 has both.
        EXPECT_EQ(engine::RenderSettings::postEffect(1), step.level >= 2);
    }
}

INSTANTIATE_TEST_SUITE_P(BothScenes, SettingsInScene,
                         ::testing::Values(std::string(SceneNames::WORLD_SCENE),
                                           std::string(SceneNames::IN_GAME_SCENE)));

// The list over the settings: the back key closes only the list; a choice reloads the scene in the language.
TEST_F(SettingsTest, ALanguageChoiceRelabelsTheSettings)
{
    OpenSettingsIn(SceneNames::WORLD_SCENE);
    Tap(Settings()._languageButton);
    LanguageSelectUIController* list = LanguageSelectUIController::_instance;
    ASSERT_TRUE(list->gameObject()->activeSelf());
    Key(engine::Key::Escape);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_TRUE(OpenPanelList::IsShown(&Settings()));

    Tap(Settings()._languageButton);
    Step();                         // the list's first frame binds its buttons
    Tap(list->_languageButton[1]);  // Korean
    StepSeconds(3.0);
    EXPECT_EQ(engine::Engine::Instance().ActiveSceneName(), SceneNames::WORLD_SCENE);
    // Settings() looks the instance up again and so reaches the screen built after the reload. The
    // list pointer taken above belongs to the earlier scene and must not be used from here on.
    Settings().SetOnUI();
    StepSeconds(0.5);
    EXPECT_EQ(Settings()._languageButtonText->text, "한국어");
    EXPECT_EQ(Settings()._languageButtonText->font, "Fonts/NanumSquareR");
    EXPECT_EQ(Settings()._ecoStateText->text, "그래픽 1단계");
    // The title has no member in the controller, so it is reached by walking down the object tree;
    // renaming one of these objects breaks the walk.
    const engine::Label* title = Settings()
                                     .gameObject()
                                     ->FindChild("bgImage")
                                     ->FindChild("Popup")
                                     ->FindChild("TitleBand")
                                     ->FindChild("Title")
                                     ->GetComponent<engine::Label>();
    EXPECT_EQ(title->text, "설정");
    EXPECT_EQ(title->font, "Fonts/NanumSquareR");
}

TEST(EscapeURL, FormEncodesWithSpacesAsPercent20)
{
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Letters and the marks - _ . * stay as they are, and other bytes become a percent sign with
    // two capital hex digits. Text is taken byte by byte in UTF-8: 한 is ED 95 9C and gives three
    // escapes. A plus becomes %2B, so it can't be read as a space.
    for (const Case& c : {
             Case{"Brickmere World", "Brickmere%20World"},
             Case{"a+b", "a%2Bb"},
             Case{"a b+c", "a%20b%2Bc"},
             Case{"\n: ?&=#/", "%0A%3A%20%3F%26%3D%23%2F"},
             Case{"-_.*~", "-_.*%7E"},
             Case{"한", "%ED%95%9C"},
             Case{"é", "%C3%A9"},
             Case{"\xff", "%FF"},  // not UTF-8: escaped byte by byte, never dropped
             Case{"", ""},
         }) {
        EXPECT_EQ(SettingUIController::EscapeURL(c.text), c.escaped) << c.text;
    }
}

class SettingLinks : public SettingsTest {
protected:
    // The environment belongs to the whole process; an address left there would make the test
    // without a support address fail.
    void TearDown() override
    {
        ::unsetenv(BuildSettings::EnvironmentName(SettingUIController::SUPPORT_MAIL_SETTING).c_str());
        SettingsTest::TearDown();
    }
};

TEST_F(SettingLinks, TheMailAddressCarriesTheSubjectAndTheDeviceBody)
{
    ::setenv(BuildSettings::EnvironmentName(SettingUIController::SUPPORT_MAIL_SETTING).c_str(),
             "help@brickmere.example", 1);
    // The address is built by a static function, so no scene has to be opened for this test.
    const std::string url = SettingUIController::ContactMailUrl();
    const std::string rule(41, '*');
    // The body starts with five line breaks, each %0A, which leave room to write above the device
    // details. The row of asterisks appears unescaped because EscapeURL keeps that character.
    const std::string head = "mailto:help@brickmere.example?subject=Brickmere%20World&body=%0A%0A%0A%0A%0A" + rule +
                             "%0ADevice%20Model%20%3A%20";
    const std::string tail =
        "%0AGameVersion%20%3A%20" + SettingUIController::EscapeURL(engine::Application::version()) + "%0A" + rule;
    ASSERT_EQ(url.substr(0, head.size()), head);
    // This comes before the subtractions below: sizes are unsigned, so a URL shorter than head and
    // tail together would wrap round to a huge number.
    ASSERT_GE(url.size(), head.size() + tail.size());
    EXPECT_EQ(url.substr(url.size() - tail.size()), tail);
    // What remains between head and tail depends on the machine: the model, the heading for the
    // system, and the system's name. The test therefore checks that both are present, not what
    // they say.
    const std::string middle = url.substr(head.size(), url.size() - head.size() - tail.size());
    const size_t os = middle.find("%0ADevice%20OS%20%3A%20");
    ASSERT_NE(os, std::string::npos);
    // An offset of 0 would mean that the system's heading follows the model's heading directly,
    // with no model between them.
    EXPECT_GT(os, 0u);                                                             // a model
    EXPECT_GT(middle.size(), os + std::string("%0ADevice%20OS%20%3A%20").size());  // and a system
    EXPECT_EQ(url.find(' '), std::string::npos);
}

TEST_F(SettingLinks, WithoutASupportAddressTheMailButtonOpensNothing)
{
    OpenSettingsIn(SceneNames::WORLD_SCENE);
    // Clearing the log first makes sure that the message found below comes from this tap.
    engine::Log::Clear();
    Tap(Settings()._helpButton);
    EXPECT_TRUE(engine::Log::Contains("no support address in the setting SupportMailAddress"));
    EXPECT_EQ(engine::UrlOpener::RunningCount(), 0);
    EXPECT_EQ(SettingUIController::ContactMailUrl(), "");
}

TEST_F(SettingsTest, SignOutThenSignInLoadsTheBackupAndAFailedDownloadKeepsTheSignIn)
{
    engine::GameService::Configure();
    engine::GameService::Authenticate({});
    // The login type is set by hand to match the authenticated service, so that the settings open
    // in their signed-in state, with the sign-out button showing.
    GameData::SetLogInType(Enums::LogInType::SocialLogIn);
    OpenSettingsIn(SceneNames::WORLD_SCENE);
    EXPECT_FALSE(Shown(Settings()._logInButton));
    EXPECT_TRUE(Shown(Settings()._logOutButton));

    engine::Log::Clear();
    Tap(Settings()._logOutButton);
    EXPECT_TRUE(engine::Log::Contains("Logout Button  authenticated : True"));
    EXPECT_TRUE(engine::Log::Contains("log out Secuss"));
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::Guest);
    EXPECT_TRUE(Shown(Settings()._logInButton));
    EXPECT_FALSE(Shown(Settings()._logOutButton));

    // The whole record is kept as bytes, so a change to any stored field would show in the
    // comparison at the end.
    const std::vector<uint8_t> before = GameData::ObjectToByteArray(*GameData::_playerStat);
    Tap(Settings()._logInButton);
    EXPECT_TRUE(engine::Log::Contains("LogInButtonEvent"));
    // Within this half second the sign-in answers and the download fails. The login stays social,
    // the loading panel is gone, and the popup reports the failure.
    StepSeconds(0.5);
    EXPECT_TRUE(engine::Log::Contains("GameData LoadGameDataFromServer"));
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::SocialLogIn);
    EXPECT_FALSE(Shown(Settings()._logInButton));
    EXPECT_TRUE(Shown(Settings()._logOutButton));
    EXPECT_FALSE(OpenPanelList::IsShown(LoadingUIController::Instance));
    ASSERT_TRUE(OpenPanelList::IsShown(&Popup()));
    EXPECT_EQ(Popup()._scriptText->text, Localized("Pop_Caution_Data_Fail"));
    EXPECT_EQ(GameData::ObjectToByteArray(*GameData::_playerStat), before);
}

class BackupOffer : public SettingsTest {
protected:
    // Signed in from the settings, with a game left on the board and a backup that has more undo items.
    void SignInWithBackup(std::vector<uint8_t> backup)
    {
        // The service is configured but not signed in, since the tap on the sign-in button below
        // has to do that.
        engine::GameService::Configure();
        OpenSettingsIn(SceneNames::WORLD_SCENE);
        // One score entry stands for a game in progress. Its count later tells whether the saved
        // board was kept (1) or dropped (0).
        GameData::_prevData->_prevScoreList.Add(120);
        GameData::SavePrevData();
        Tap(Settings()._logInButton);
        StepSeconds(0.5);  // the sign-in answers; the placeholder download fails at once
        // Closes the popup about the failed download, so that the next popup the tests see is the
        // answer to the backup handed over below.
        Tap(Popup()._okButton);
        StepSeconds(0.5);
        // The bytes go straight to the download's handler, as if the server had sent them, so the
        // offer can be tested without a server.
        Settings().OnBackupDownloaded(std::move(backup));
        StepSeconds(0.5);
    }
    static std::vector<uint8_t> Backup()
    {
        // A copy of the current record, so the backup differs from it in the undo count alone and
        // the local record stays untouched.
        PlayerStatistics backup = *GameData::_playerStat;
        backup._undoItemCount = GameData::_playerStat->_undoItemCount + 7;
        return GameData::ObjectToByteArray(backup);
    }
};

TEST_F(BackupOffer, DecliningKeepsTheLocalProgressAndTheSignIn)
{
    const int32_t undo = GameData::_playerStat->_undoItemCount;
    SignInWithBackup(Backup());
    ASSERT_TRUE(OpenPanelList::IsShown(&Popup()));
    EXPECT_EQ(Popup()._scriptText->text, Localized("Pop_Caution_Data"));
    Tap(Popup()._cancelButton);
    StepSeconds(0.5);
    // Declining leaves three things alone: the undo count, the game on the board and the sign-in.
    // No scene is reloaded either, so the settings are still open.
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, undo);
    EXPECT_EQ(GameData::_prevData->_prevScoreList.Count(), 1);
    EXPECT_EQ(GameData::GetLogInType(), Enums::LogInType::SocialLogIn);
    EXPECT_FALSE(engine::Engine::Instance().IsLoadingScene());
    EXPECT_TRUE(OpenPanelList::IsShown(&Settings()));
}

TEST_F(BackupOffer, AcceptingReplacesTheProgressDropsTheSavedBoardAndReloadsTheWorld)
{
    const int32_t undo = GameData::_playerStat->_undoItemCount;
    SignInWithBackup(Backup());
    // Kept just to compare addresses after the reload; it must not be dereferenced then.
    const SettingUIController* old = SettingUIController::Instance;
    Tap(Popup()._okButton);
    // The progress is replaced and the board dropped during the tap itself, while the scene is
    // merely marked as loading. The next Step carries out the change of scene.
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, undo + 7);
    EXPECT_EQ(GameData::_prevData->_prevScoreList.Count(), 0);
    EXPECT_TRUE(engine::Engine::Instance().IsLoadingScene());
    Step();
    EXPECT_EQ(engine::Engine::Instance().ActiveSceneName(), SceneNames::WORLD_SCENE);
    EXPECT_NE(SettingUIController::Instance, old);
    // Reading the stored data again shows that the backup was saved and not just placed in memory.
    GameData::LoadData();  // what the next run reads
    EXPECT_EQ(GameData::_playerStat->_undoItemCount, undo + 7);
}

TEST_F(BackupOffer, AnUnreadableBackupIsAFailedDownload)
{
    const std::vector<uint8_t> before = GameData::ObjectToByteArray(*GameData::_playerStat);
    // These bytes spell plain text instead of a serialized record, so reading them fails. The
    // player gets the same message as for a failed download, and no offer.
    SignInWithBackup({'n', 'o', 't', ' ', 'a', ' ', 'r', 'e', 'c', 'o', 'r', 'd'});
    ASSERT_TRUE(OpenPanelList::IsShown(&Popup()));
    EXPECT_EQ(Popup()._scriptText->text, Localized("Pop_Caution_Data_Fail"));
    EXPECT_EQ(GameData::ObjectToByteArray(*GameData::_playerStat), before);
    // The game on the board survives too, since a backup that can't be read must not cost any
    // local progress.
    EXPECT_EQ(GameData::_prevData->_prevScoreList.Count(), 1);
}
}  // namespace

namespace {
using Platform = engine::Application::RuntimePlatform;

// Android shows its own sign-in group, every other platform the other one; each signs in with its own buttons.
// The store page is the App Store's on iOS and the Android store's elsewhere (both unset here: the log names it).
TEST_F(SettingLinks, EachPlatformHasItsSignInGroupAndItsStorePage)
{
    struct Case {
        Platform platform;
        bool android;
        const char* store;
    };
    for (const Case& c :
         {Case{Platform::Desktop, false, "MoreGamesAndroidUrl"}, Case{Platform::Android, true, "MoreGamesAndroidUrl"},
          Case{Platform::IPhonePlayer, false, "MoreGamesIosUrl"}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // The platform is set before the scene is entered, so that the settings are built for it.
        engine::Application::SetPlatform(c.platform);
        OpenSettingsIn(SceneNames::WORLD_SCENE);
        GameObject* group = c.android ? Settings()._andLogInUI : Settings()._appleLogInUI;
        EXPECT_TRUE(group->activeSelf());
        EXPECT_FALSE((c.android ? Settings()._appleLogInUI : Settings()._andLogInUI)->activeSelf());
        ASSERT_NE(Settings()._logInButton, nullptr);
        // Both buttons must sit in the visible group; otherwise the controller would be switching
        // buttons that the player can't see.
        EXPECT_EQ(Settings()._logInButton->transform()->parent(), &group->transform());
        EXPECT_EQ(Settings()._logOutButton->transform()->parent(), &group->transform());

        // Desktop and Android expect the same message, so one left over from the first pass would
        // satisfy the second.
        engine::Log::Clear();
        Tap(Settings()._moreGamesButton);
        EXPECT_TRUE(engine::Log::Contains(std::string("no address in the setting ") + c.store));
        EXPECT_EQ(engine::UrlOpener::RunningCount(), 0);
        // Closes the settings, so the next pass opens them again from a resting scene.
        Key(engine::Key::Escape);
        StepSeconds(0.5);
    }
}
}  // namespace
