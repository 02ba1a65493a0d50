/*
 * Runs the language list inside a small hand-built scene and checks what opening, closing and
 * choosing a language do. BuildScene is registered under two scene names, so a reload goes through
 * the same builder and the caption shows which language the new scene came up in. Each test starts
 * with Open, which sets the language, loads the scene and opens the list. Clicks call the button
 * handlers directly, while the back key and scene loads need a Frame to take effect.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "locale/language_select_ui_controller.h"
#include "locale/locale_fixture.h"
#include "locale/text_localization_controller.h"
#include "scenes/settings_ui/language_select_layout.h"
#include "ui/android_back_button_manager.h"

using engine::Engine;
using engine::GameObject;
using engine::SystemLanguage;

namespace {
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 position)
{
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>()->anchoredPosition = position;
    return object->AddComponent<engine::Button>();
}

// The list as a scene holds it (hidden until opened), next to a localized caption that shows the reload.
void BuildScene()
{
    LocalizationManager* localization = LocalizationManager::GetSharedInstance();
    GameObject* root = GameObject::Create("LanguageSelectUI");
    // Hidden before the list component is added and its fields are filled in below; Open shows it
    // through SetOnUI.
    root->SetActive(false);
    auto* list = root->AddComponent<LanguageSelectUIController>();
    list->_bgButton = MakeButton("bgButton", &root->transform(), {0, 0});
    GameObject* view = GameObject::Create("ScrollView", &root->transform());
    view->AddComponent<engine::RectTransform>();
    GameObject* content = GameObject::Create("Content", &view->transform());
    list->_scrollRect = view->AddComponent<engine::ScrollRect>();
    list->_scrollRect->content = content->AddComponent<engine::RectTransform>();
    for (size_t i = 0; i < localization->_language.size(); ++i) {
        // Rows are 90 units apart going down, in the order of _language: index 0 is at y 0, index
        // 1 at -90, index 2 at -180. The marker positions expected in the tests follow from this.
        const glm::vec2 position(0.0f, -90.0f * static_cast<float>(i));
        engine::Button* button = MakeButton("LanguageButton" + std::to_string(i), &content->transform(), position);
        auto* label = GameObject::Create("Text", button->transform())->AddComponent<engine::Label>();
        // Each language's button shows its own name in a font that has its letters, as the real list does.
        const LanguageSelectLayout::Face& face = LanguageSelectLayout::FaceOf(localization->_language[i]);
        label->text = face.name;
        label->font = face.font;
        // Pushed in the order of _language, so a button's index is also its language's index.
        list->_languageButton.push_back(button);
    }
    GameObject* marker = GameObject::Create("SelectedImage", &content->transform());
    list->_selectedImage = marker->AddComponent<engine::RectTransform>();

    // A root object of its own, so hiding the list does not hide it. Its text id gives "Korea" in
    // English and "한국" in Korean.
    GameObject* caption = GameObject::Create("Caption");
    caption->AddComponent<engine::Label>();
    caption->AddComponent<TextLocalizationController>()->_localizationId = "Country_7";
}

class LanguageList : public LocaleTest {
protected:
    void SetUp() override
    {
        LocaleTest::SetUp();
        // Drops sounds logged by earlier tests, so the last entry belongs to the current one.
        engine::AudioLog::Clear();
        for (const char* scene : {"WorldScene", "InGameScene"}) Engine::Instance().RegisterScene(scene, &BuildScene);
    }

    void Open(const char* scene, int32_t language)
    {
        // The language has to be set before the load, because the scene's caption takes its text
        // from it.
        StartUp(language);
        Engine::Instance().LoadSceneAsync(scene);
        // The load is only requested above; this frame builds the scene, and List() has no
        // instance to return before that.
        Frame();
        List().SetOnUI();
        Frame();  // the list's first frame binds its buttons
    }

    static LanguageSelectUIController& List() { return *LanguageSelectUIController::_instance; }
    static void Frame() { Engine::Instance().Tick(); }
    static std::string Caption() { return GameObject::Find("Caption")->GetComponent<engine::Label>()->text; }
};

TEST_F(LanguageList, OpeningMarksTheCurrentLanguageAndTheBackKeyCloses)
{
    Open("WorldScene", SystemLanguage::Japanese);
    EXPECT_TRUE(List().gameObject()->activeSelf());
    // Japanese is at index 2, so the marker is at 2 * -90 = -180.
    EXPECT_EQ(List()._selectedImage->anchoredPosition, glm::vec2(0, -180));

    // The real back key: the list put its entry on the stack when it opened and takes it away when it closes.
    engine::Input::QueueEvent({engine::InputEvent::Type::KeyDown, {}, engine::Key::Escape});
    // The queued key is handled during the tick, not when it is queued.
    Frame();
    EXPECT_FALSE(List().gameObject()->activeSelf());
    EXPECT_TRUE(AndroidBackButtonManager::GetSharedInstance()->_backButtonEventList.empty());
}

TEST_F(LanguageList, LanguageThatIsNotOfferedMarksEnglish)
{
    Open("WorldScene", SystemLanguage::Italian);
    EXPECT_EQ(List()._selectedImage->anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(List().GetLanguageButtonString(SystemLanguage::Italian), "English");
}

TEST_F(LanguageList, BackdropClosesWithTheButtonSound)
{
    Open("InGameScene", SystemLanguage::English);
    List()._bgButton->OnPointerClick({});

    EXPECT_FALSE(List().gameObject()->activeSelf());
    // Stops the test here if the log is empty, since back() on an empty container is undefined.
    ASSERT_FALSE(engine::AudioLog::Entries().empty());
    EXPECT_EQ(engine::AudioLog::Entries().back().resourcePath, "Sounds/SFX/UI_button");
    // Closing without a choice must not reload the scene.
    EXPECT_FALSE(Engine::Instance().IsLoadingScene());
}

// LanguageList already derives from testing::Test through its base, so only the parameter
// interface is added; TestWithParam would bring in a second Test base.
class LanguageChoice : public LanguageList, public ::testing::WithParamInterface<const char*> {};

TEST_P(LanguageChoice, StoresTheChoiceAndReloadsTheSceneInIt)
{
    Open(GetParam(), SystemLanguage::English);
    EXPECT_EQ(Caption(), "Korea");

    List()._languageButton[1]->OnPointerClick({});  // Korean
    // The default of -1 makes a choice that was never stored fail here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LocalizationIndex", -1), SystemLanguage::Korean);
    EXPECT_EQ(LocalizationManager::GetSharedInstance()->GetCurrentSystemLanguage(), SystemLanguage::Korean);
    EXPECT_FALSE(List().gameObject()->activeSelf());
    EXPECT_TRUE(Engine::Instance().IsLoadingScene());

    Frame();  // the scene is rebuilt and its labels fill in Korean
    Frame();
    // The reload must return to the scene the list was opened in, whichever of the two it was.
    EXPECT_EQ(Engine::Instance().ActiveSceneName(), GetParam());
    EXPECT_EQ(Caption(), "한국");
    EXPECT_EQ(GameObject::Find("Caption")->GetComponent<engine::Label>()->font, "Fonts/NanumSquareL");
}

INSTANTIATE_TEST_SUITE_P(Scenes, LanguageChoice, ::testing::Values("WorldScene", "InGameScene"));

TEST_F(LanguageList, ButtonLabelsGiveEachLanguagesOwnNameAndFont)
{
    Open("WorldScene", SystemLanguage::English);
    // BuildScene fills the labels from this same table, so a name or font changed there needs no
    // change here.
    for (const LanguageSelectLayout::Face& face : LanguageSelectLayout::Faces()) {
        EXPECT_EQ(List().GetLanguageButtonString(face.language), face.name);
        EXPECT_EQ(List().GetLanguageButtonFont(face.language), face.font);
    }
}

}  // namespace
