// The world's screens in each of the game's ten languages: the labels that carry language texts fit their
// rectangles at a readable size, and the difficulty title reads on its ribbon.
#include <string>

#include <gtest/gtest.h>

#include "data/world_constans.h"
#include "engine/core/game_object.h"
#include "engine/services/system_language.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"
#include "scenes/settings_ui/sign_in_layout.h"
#include "scenes/ui_kit/popup_ui_prefab.h"
#include "scenes/world_ui/world_layout.h"
#include "ui/label_fitter.h"
#include "ui/popup_ui_controller.h"
#include "ui/ui_fixture.h"
#include "ui/ui_kit.h"
#include "world/difficulty_select_item_controller.h"
#include "world/difficulty_select_ui_controller.h"
#include "world/world_main_ui_controller.h"

namespace {
using Language = engine::SystemLanguage::Language;
const Language LANGUAGES[] = {Language::English,           Language::German,     Language::Russian, Language::French,
                              Language::Spanish,           Language::Portuguese, Language::Korean,  Language::Japanese,
                              Language::ChineseSimplified, Language::Thai};

// Builds the world's screens once per test and measures texts against their labels without showing
// them. The tests switch languages themselves, so nothing here depends on the one loaded at the
// start.
class WorldLayoutFit : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The constants are static and outlive a test, so they are filled just when the table is
        // still empty.
        if (World_Constans::_countryLandmarkTier.empty()) World_Constans::InitConstant();
        // The builders run inside BuildScene's callback, and the pointers they return are kept for
        // the tests. The sign-in screen keeps no pointer: it is found later by its canvas name,
        // SignInUI.
        BuildScene([this] {
            _main = WorldLayout::BuildCountrySelect();
            _cards = WorldLayout::BuildDifficultySelect();
            engine::GameObject* canvas = UiKit::Canvas("SignInUI", UiTheme::PANEL_ORDER);
            SignInLayout::Build(&canvas->transform());
            _popup = PopupUIPrefab::Build()->gameObject();
        });
    }
    void TearDown() override
    {
        // The localization manager is shared by the tests, so the last language of a loop would
        // otherwise stay loaded for the next test.
        LocalizationManager::GetSharedInstance()->LoadScript(Language::English);
        UiTest::TearDown();
    }

    // The path is relative to root, with slashes between child names. A missing object is reported
    // here with its path but does not stop the test, so callers assert on the null result before
    // using it.
    static engine::Label* LabelAt(engine::GameObject* root, const std::string& path)
    {
        engine::GameObject* object = root->FindChild(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->GetComponent<engine::Label>() : nullptr;
    }
    static engine::GameObject* Root(const std::string& name) { return engine::GameObject::Find(name); }

    // The size the label's fitter settles on for text, and how many lines that takes.
    struct Fitted {
        float size;
        int lines;
    };
    // Works out the fit from the label's rectangle and its fitter's limits, and leaves the label's
    // own text alone. One label can so be tried with many texts. The label's object must carry
    // both a LabelFitter and a RectTransform.
    static Fitted Fit(const engine::Label* label, const std::string& text)
    {
        const auto* fitter = label->gameObject()->GetComponent<LabelFitter>();
        const engine::Rect box = label->gameObject()->GetComponent<engine::RectTransform>()->rect();
        const float size = LabelFitter::FittingSize(text, box.width, box.height, fitter->_maxFontSize,
                                                    fitter->_minFontSize, fitter->_maxLines);
        // The lines are estimated at the size just found, not at the maximum size, so the two
        // numbers belong together.
        return {size, LabelFitter::EstimateLines(text, size, box.width)};
    }

    WorldMainUIController* _main = nullptr;
    DifficultySelectUIController* _cards = nullptr;
    engine::GameObject* _popup = nullptr;
};
}  // namespace

// A wrapped answer splits inside a word in Japanese, Chinese and Thai: every answer stays on one line.
TEST_F(WorldLayoutFit, PopupAnswersStayOnOneLine)
{
    // Each button is tried with every one of these answers, whichever it shows in practice, so a
    // popup may put any of them on any button.
    const char* const ids[] = {"Login_Guest", "Login_Local", "Login_Google", "Button_Ok",
                               "Button_Yes",  "Button_No",   "Button_Cancel"};
    const char* const buttons[] = {"OkButton", "CancelButton", "GoogleLoginButton"};
    // This pointer stays good through the loop: LoadScript changes the language inside the same
    // shared instance.
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    for (Language language : LANGUAGES) {
        LocalizationManager::GetSharedInstance()->LoadScript(language);
        for (const char* button : buttons) {
            const engine::Label* label = LabelAt(_popup, std::string("bgImage/Popup/") + button + "/Text");
            ASSERT_NE(label, nullptr);
            for (const char* id : ids) {
                EXPECT_EQ(Fit(label, text->GetLocalizedString(id)).lines, 1)
                    << static_cast<int>(language) << " " << id << " on " << button;
            }
        }
    }
}

// The welcome and the agreement titles take two lines where one would shrink them to a caption.
TEST_F(WorldLayoutFit, SignInTitlesStayTitleSized)
{
    // The fitter shrinks a text until it fits, so an overlong title shows up as a small size, not
    // as an overflow. The floor turns that into a failure.
    constexpr float TITLE_FLOOR = 30.0f;
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    for (Language language : LANGUAGES) {
        LocalizationManager::GetSharedInstance()->LoadScript(language);
        for (const char* panel : {"LogInUI", "TermUI"}) {
            const engine::Label* title =
                LabelAt(Root("SignInUI"), std::string(panel) + "/bgImage/Popup/Face/TitleBand/Title");
            ASSERT_NE(title, nullptr);
            // The literal is wrapped in a string so that the characters are compared; two plain
            // char pointers would compare addresses.
            const std::string id = panel == std::string("LogInUI") ? "Login_Welcome" : "Term_Title";
            EXPECT_GE(Fit(title, text->GetLocalizedString(id)).size, TITLE_FLOOR)
                << static_cast<int>(language) << " " << id;
        }
    }
}

// "Unlock :" and the country's name each keep a button-sized line; side by side a long caption fell to half the name.
TEST_F(WorldLayoutFit, UnlockCaptionAndEveryCountryNameAreReadable)
{
    constexpr float READABLE = 28.0f;
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    for (Language language : LANGUAGES) {
        LocalizationManager::GetSharedInstance()->LoadScript(language);
        // The caption is measured with the separator added, since those three characters take
        // width too.
        const Fitted caption = Fit(_main->_countryUnlockText, text->GetLocalizedString("Button_Unlock") + " : ");
        EXPECT_GE(caption.size, READABLE) << static_cast<int>(language);
        EXPECT_EQ(caption.lines, 1) << static_cast<int>(language);
        // Counting starts at 1, so the name of country 0 is not measured on the unlock label.
        for (int32_t country = 1; country < WorldManager::COUNTRY_COUNT; ++country) {
            const std::string name = text->GetLocalizedString("Country_" + std::to_string(country));
            const Fitted fitted = Fit(_main->_countryUnlockNameText, name);
            // Size and line count are checked together: a long name could keep its size by
            // wrapping, or its single line by shrinking, and neither is accepted.
            EXPECT_GE(fitted.size, READABLE) << static_cast<int>(language) << " " << name;
            EXPECT_EQ(fitted.lines, 1) << static_cast<int>(language) << " " << name;
        }
    }
}

// The card's difficulty title: navy on the bronze, silver and gold ribbons, in the regular weight of the titles.
TEST_F(WorldLayoutFit, DifficultyTitleReadsOnItsRibbon)
{
    LocalizationManager* text = LocalizationManager::GetSharedInstance();
    for (Language language : {Language::English, Language::Japanese}) {
        text->LoadScript(language);
        for (int32_t d = 1; d <= 3; ++d) {
            // Difficulties run from 1 to 3 and the cards from 0 to 2, so difficulty 3 is on card
            // 2.
            DifficultySelectItemController* card = _cards->_difficultyItemUI[static_cast<size_t>(d - 1)];
            card->SetUI(WorldManager::Country::Egypt, static_cast<Enums::DifficultyState>(d));
            // The expected font is read from the manager after LoadScript, because it belongs to
            // the loaded language. SetUI must therefore run after the language is switched, as it
            // does here.
            EXPECT_EQ(card->_difficultyText->font, text->_currRegularFont) << static_cast<int>(language) << " " << d;
            EXPECT_EQ(card->_difficultyText->color, UiTheme::TEXT_ON_PANEL) << d;
            EXPECT_EQ(card->_difficultyText->text, text->GetDifficultyName(static_cast<Enums::DifficultyState>(d)));
        }
    }
}
