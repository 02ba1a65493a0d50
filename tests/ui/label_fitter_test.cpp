#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "ui/label_fitter.h"
#include "ui/ui_fixture.h"
#include "ui/ui_kit.h"
#include "ui/ui_theme.h"

namespace {
// The label rectangles of the popup and the loading overlay that show texts of the language files.
struct Slot {
    const char* id;
    float width;
    float height;
    UiTheme::TextStyle style;
    const char* suffix;
};
const Slot SLOTS[] = {
    {"Button_Ok", 250.0f - 34.0f, 84.0f, UiTheme::TextStyle::Button, ""},
    {"Button_Yes", 250.0f - 34.0f, 84.0f, UiTheme::TextStyle::Button, ""},
    {"Button_No", 250.0f - 34.0f, 84.0f, UiTheme::TextStyle::Button, ""},
    {"Button_Cancel", 250.0f - 34.0f, 84.0f, UiTheme::TextStyle::Button, ""},
    {"Pop_Error_Title", 640.0f - 44.0f - 140.0f, 80.0f, UiTheme::TextStyle::Title, ""},
    {"Pop_Caution_Title", 640.0f - 44.0f - 140.0f, 80.0f, UiTheme::TextStyle::Title, ""},
    {"Pop_Review_Title", 640.0f - 44.0f - 140.0f, 80.0f, UiTheme::TextStyle::Title, ""},
    {"Pop_Error_Ads", 560.0f, 250.0f, UiTheme::TextStyle::Body, ""},
    {"Pop_Review_Text", 560.0f, 250.0f, UiTheme::TextStyle::Body, ""},
    {"Loading_Text", 320.0f, 100.0f, UiTheme::TextStyle::Body, "..."},
};
const char* const LANGUAGES[] = {"en", "de", "ru", "fr", "es", "pt", "ko", "ja", "zh_CN", "th"};
}  // namespace

TEST(LabelFitter, WrapsAtSpacesBetweenWideCharactersAndAtLineBreaks)
{
    EXPECT_EQ(LabelFitter::EstimateLines("", 30.0f, 400.0f), 0);
    EXPECT_EQ(LabelFitter::EstimateLines("Play again", 30.0f, 1000.0f), 1);
    const float oneWord = LabelFitter::EstimateWidth("Play", 30.0f);
    EXPECT_EQ(LabelFitter::EstimateLines("Play Play Play", 30.0f, oneWord * 2.2f), 2);
    EXPECT_EQ(LabelFitter::EstimateLines("Play\nPlay", 30.0f, 1000.0f), 2);
    // No spaces in Japanese: it breaks between any two characters.
    const float kana = LabelFitter::EstimateWidth("ゲ", 30.0f);
    EXPECT_EQ(LabelFitter::EstimateLines("ゲームをもう一度", 30.0f, kana * 4.5f), 2);
    // A word longer than the line stays whole on its own line, as the renderer keeps it.
    const float shortLine = LabelFitter::EstimateWidth("Bewertung", 30.0f);
    EXPECT_EQ(LabelFitter::EstimateLines("Bewertungsaufforderung", 30.0f, shortLine), 1);
    EXPECT_EQ(LabelFitter::EstimateLines("Ja Bewertungsaufforderung", 30.0f, shortLine), 2);
    EXPECT_GT(LabelFitter::EstimateWidestWord("Ja Bewertungsaufforderung", 30.0f), shortLine);
    // Nor in Thai: it breaks between words, as the renderer does, so a sentence wraps instead of shrinking.
    const float cluster = LabelFitter::EstimateWidth("สวั", 30.0f);
    EXPECT_EQ(LabelFitter::EstimateLines("สวัสดีครับ", 30.0f, cluster * 2.2f), 2);
    EXPECT_EQ(LabelFitter::EstimateLines("เก่า", 30.0f, cluster * 0.5f), 1);  // a word is never split
    // Hangul breaks only at spaces.
    EXPECT_EQ(LabelFitter::EstimateLines("아이템상점", 30.0f, LabelFitter::EstimateWidth("아이", 30.0f)), 1);
    // Cyrillic and accented letters are wider than plain Latin ones; Thai marks take no room.
    EXPECT_GT(LabelFitter::EstimateWidth("Отмена", 30.0f), LabelFitter::EstimateWidth("Cancel", 30.0f));
    EXPECT_EQ(LabelFitter::EstimateWidth("ที่", 30.0f), LabelFitter::EstimateWidth("ท", 30.0f));
}

// What no line can split is what the renderer keeps whole: a Thai word, not a letter cluster, and a Japanese
// character with the "。" after it.
TEST(LabelFitter, TheWidestWordIsWhatTheRendererKeepsWhole)
{
    EXPECT_EQ(LabelFitter::EstimateWidestWord("สวัสดีครับ", 30.0f), LabelFitter::EstimateWidth("สวัสดี", 30.0f));
    EXPECT_EQ(LabelFitter::EstimateWidestWord("ゲーム。", 30.0f), LabelFitter::EstimateWidth("ム。", 30.0f));
    EXPECT_EQ(LabelFitter::EstimateWidestWord("Play  again\nnow", 30.0f), LabelFitter::EstimateWidth("again", 30.0f));
    EXPECT_EQ(LabelFitter::EstimateWidestWord("", 30.0f), 0.0f);
    // So a Thai word that cannot fit shrinks the font instead of being counted as two lines of halves.
    const float word = LabelFitter::EstimateWidth("สวัสดี", 30.0f);
    EXPECT_LT(LabelFitter::FittingSize("สวัสดีครับ", word * 0.9f, 200.0f, 30.0f, 10.0f, 0), 30.0f);
    EXPECT_EQ(LabelFitter::FittingSize("สวัสดีครับ", word * 1.01f, 200.0f, 30.0f, 10.0f, 0), 30.0f);
}

// The word joiner that keeps a key name with its particle ("Enter" and "キー") is one word and measures nothing.
TEST(LabelFitter, AWordJoinerKeepsItsNeighboursOneWordAndTakesNoWidth)
{
    const std::string joined = "Enter\u2060キー";
    EXPECT_EQ(LabelFitter::EstimateWidth(joined, 30.0f), LabelFitter::EstimateWidth("Enterキー", 30.0f));
    EXPECT_EQ(LabelFitter::EstimateWidestWord("選び、" + joined + "か", 30.0f),
              LabelFitter::EstimateWidth(joined, 30.0f));
    EXPECT_EQ(LabelFitter::EstimateWidestWord("選び、Enterキーか", 30.0f), LabelFitter::EstimateWidth("Enter", 30.0f));
}

TEST(LabelFitter, ShrinksOnlyAsFarAsNeeded)
{
    EXPECT_EQ(LabelFitter::FittingSize("OK", 200.0f, 80.0f, 38.0f, 20.0f, 1), 38.0f);
    const float size = LabelFitter::FittingSize("Selbstverständlich", 200.0f, 80.0f, 38.0f, 20.0f, 1);
    EXPECT_LT(size, 38.0f);
    EXPECT_LE(LabelFitter::EstimateWidth("Selbstverständlich", size), 200.0f);
    EXPECT_GT(LabelFitter::EstimateWidth("Selbstverständlich", size + 1.0f), 200.0f);
    EXPECT_EQ(LabelFitter::FittingSize(std::string(400, 'W'), 200.0f, 80.0f, 38.0f, 20.0f, 1), 20.0f);
    // Two words on two lines rather than one line of tiny letters, when the label allows two.
    const float twoLines = LabelFitter::FittingSize("Магазин предметов", 190.0f, 84.0f, 38.0f, 20.0f, 2);
    EXPECT_GT(twoLines, LabelFitter::FittingSize("Магазин предметов", 190.0f, 84.0f, 38.0f, 20.0f, 1));
    EXPECT_EQ(LabelFitter::EstimateLines("Магазин предметов", twoLines, 190.0f), 2);
}

// Every language's texts of the popup and the loading overlay fit their labels without going below the
// smallest size of the type scale.
TEST(LabelFitter, ThePopupAndLoadingTextsOfEveryLanguageFit)
{
    for (const char* code : LANGUAGES) {
        pugi::xml_document doc;
        const std::string path = std::string(BRICKMERE_SOURCE_ASSETS) + "/Language/BKMW_" + code + ".xml";
        ASSERT_TRUE(doc.load_file(path.c_str())) << path;
        const pugi::xml_node table = doc.child("text").child("BKMW");
        for (const Slot& slot : SLOTS) {
            const std::string text = std::string(table.child(slot.id).text().get()) + slot.suffix;
            ASSERT_FALSE(text.empty()) << code << " " << slot.id;
            const UiTheme::TextLook look = UiTheme::Look(slot.style);
            const float size = LabelFitter::FittingSize(text, slot.width, slot.height, look.size,
                                                        UiTheme::MIN_TEXT_SIZE, look.maxLines);
            const int lines = LabelFitter::EstimateLines(text, size, slot.width);
            EXPECT_TRUE(look.maxLines == 0 || lines <= look.maxLines) << code << " " << slot.id;
            EXPECT_LE(LabelFitter::EstimateWidestWord(text, size), slot.width) << code << " " << slot.id;
            EXPECT_LE(static_cast<float>(lines) * size * LabelFitter::LINE_HEIGHT, slot.height)
                << code << " " << slot.id << " at " << size;
        }
    }
}

namespace {
class FittedLabel : public UiTest {};
}  // namespace

TEST_F(FittedLabel, RefitsWhenItsTextOrItsSettingsChange)
{
    engine::Label* label = nullptr;
    BuildScene([&label] {
        engine::GameObject* canvas = UiKit::Canvas("Hud", UiTheme::HUD_ORDER);
        label = UiKit::Label("Caption", &canvas->transform(), UiTheme::TextStyle::Button, {0, 0}, {300, 60});
    });
    label->text = "OK";
    Step();
    EXPECT_EQ(label->fontSize, UiTheme::Look(UiTheme::TextStyle::Button).size);
    label->text = "Selbstverständlich";
    Step();
    const float shrunk = label->fontSize;
    EXPECT_LT(shrunk, UiTheme::Look(UiTheme::TextStyle::Button).size);
    ASSERT_GT(shrunk - 4.0f, UiTheme::MIN_TEXT_SIZE);
    label->gameObject()->GetComponent<LabelFitter>()->_maxFontSize = shrunk - 4.0f;
    Step();
    EXPECT_EQ(label->fontSize, shrunk - 4.0f);
}

namespace {
// A row of four labels of one width, filled with the four item names of a language file.
class FittedRow : public UiTest, public ::testing::WithParamInterface<const char*> {
protected:
    static std::vector<std::string> ItemNames(const char* code)
    {
        pugi::xml_document doc;
        const std::string path = std::string(BRICKMERE_SOURCE_ASSETS) + "/Language/BKMW_" + code + ".xml";
        EXPECT_TRUE(doc.load_file(path.c_str())) << path;
        std::vector<std::string> names;
        for (const char* id : {"Item_Undo", "Item_Hammer", "Item_Broom", "Item_Magic"})
            names.emplace_back(doc.child("text").child("BKMW").child(id).text().get());
        return names;
    }
    // The row at a width, each label fitted alone or as a row.
    std::vector<engine::Label*> Build(const std::vector<std::string>& texts, float width, bool asRow)
    {
        std::vector<engine::Label*> labels;
        BuildScene([&] {
            engine::GameObject* canvas = UiKit::Canvas("Hud", UiTheme::HUD_ORDER);
            std::vector<engine::Component*> row;
            for (size_t i = 0; i < texts.size(); ++i) {
                engine::Label* label = UiKit::Label("Name" + std::to_string(i), &canvas->transform(), STYLE,
                                                    {static_cast<float>(i) * (width + 10.0f), 0.0f}, {width, 40.0f});
                label->text = texts[i];
                label->gameObject()->GetComponent<LabelFitter>()->_maxLines = 1;
                labels.push_back(label);
                row.push_back(label);
            }
            if (asRow) LabelFitter::FitAsRow(row);
        });
        return labels;
    }
    static constexpr UiTheme::TextStyle STYLE = UiTheme::TextStyle::Caption;
    static float Max() { return UiTheme::Look(STYLE).size; }
};
}  // namespace

// Both sides of the boundary: a width where the longest name just fits at full size keeps every label at full
// size; a unit less shrinks them all together to what the longest needs, while each alone would keep its own.
TEST_P(FittedRow, TakesTheSmallestSizeAnyLabelNeeds)
{
    const std::vector<std::string> names = ItemNames(GetParam());
    std::string longest;
    for (const std::string& n : names) {
        if (LabelFitter::EstimateWidth(n, Max()) > LabelFitter::EstimateWidth(longest, Max())) longest = n;
    }
    const float fits = std::ceil(LabelFitter::EstimateWidth(longest, Max()));

    for (engine::Label* label : Build(names, fits, true)) EXPECT_EQ(label->fontSize, Max()) << label->text;

    const std::vector<engine::Label*> row = Build(names, fits - 1.0f, true);
    const float shrunk = LabelFitter::FittingSize(longest, fits - 1.0f, 40.0f, Max(), UiTheme::MIN_TEXT_SIZE, 1);
    ASSERT_LT(shrunk, Max());
    for (engine::Label* label : row) EXPECT_EQ(label->fontSize, shrunk) << label->text;

    const std::vector<engine::Label*> alone = Build(names, fits - 1.0f, false);
    EXPECT_TRUE(std::any_of(alone.begin(), alone.end(), [](const engine::Label* l) { return l->fontSize == Max(); }))
        << "the shorter names alone keep their full size";
}

// A hidden label does not hold its row down, and counts again once shown; a changed text refits the whole row.
TEST_P(FittedRow, FollowsHiddenMembersAndChangedTexts)
{
    std::vector<std::string> names = ItemNames(GetParam());
    names.push_back("Selbstverständlichkeitsfaktor");
    const float width = std::ceil(LabelFitter::EstimateWidth(ItemNames(GetParam())[0], Max())) + 200.0f;
    const std::vector<engine::Label*> row = Build(names, width, true);
    const float held = row.front()->fontSize;
    ASSERT_LT(held, Max());
    row.back()->gameObject()->SetActive(false);
    Step();
    for (size_t i = 0; i + 1 < row.size(); ++i) EXPECT_GT(row[i]->fontSize, held) << row[i]->text;
    row.back()->gameObject()->SetActive(true);
    Step();
    for (engine::Label* label : row) EXPECT_EQ(label->fontSize, held);
    row.back()->text = "OK";
    Step();
    EXPECT_GT(row.front()->fontSize, held);
    EXPECT_EQ(row.front()->fontSize, row.back()->fontSize);
}

INSTANTIATE_TEST_SUITE_P(Languages, FittedRow, ::testing::Values("ru", "de", "th"));
