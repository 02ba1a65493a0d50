// Thai is written without spaces between words: lines may end only between words, as ICU's dictionary finds them,
// in the layout the renderer and the label fitter share, at every width.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>
#include <pugixml.hpp>

#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "ui/label_fitter.h"

namespace {
// Byte offsets where ICU's Thai word iterator puts a word boundary.
std::set<size_t> WordBoundaries(const std::string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> words(icu::BreakIterator::createWordInstance(icu::Locale("th"), status));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    UText utext = UTEXT_INITIALIZER;
    utext_openUTF8(&utext, text.data(), static_cast<int64_t>(text.size()), &status);
    words->setText(&utext, status);
    std::set<size_t> boundaries;
    for (int32_t at = words->first(); at != icu::BreakIterator::DONE; at = words->next())
        boundaries.insert(static_cast<size_t>(at));
    utext_close(&utext);
    return boundaries;
}

std::vector<std::string> ThaiTexts()
{
    pugi::xml_document doc;
    const std::string path = std::string(BRICKMERE_SOURCE_ASSETS) + "/Language/BKMW_th.xml";
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    std::vector<std::string> texts;
    for (const char* id : {"Tuto_Text01", "Tuto_Text02", "Tuto_Text03", "Tuto_Text05", "Mission_Info"})
        texts.emplace_back(doc.child("text").child("BKMW").child(id).text().get());
    return texts;
}
}  // namespace

TEST(ThaiLines, BreakOnlyBetweenDictionaryWords)
{
    const auto measure = [](std::string_view line) { return LabelFitter::EstimateWidth(line, 30.0f); };
    int wrapped = 0;
    for (const std::string& text : ThaiTexts()) {
        ASSERT_FALSE(text.empty());
        const std::set<size_t> boundaries = WordBoundaries(text);
        const float full = measure(text);
        for (const float fraction : {0.15f, 0.25f, 0.4f, 0.6f, 0.9f}) {
            const std::vector<std::string_view> lines = engine::TextLayout::Wrap(text, full * fraction, measure);
            if (lines.size() > 1) ++wrapped;
            std::string joined;
            for (size_t i = 0; i < lines.size(); ++i) {
                const auto end = static_cast<size_t>(lines[i].data() + lines[i].size() - text.data());
                if (i + 1 < lines.size()) {
                    // The break is at a word boundary (spaces after it, if any, are trimmed away).
                    size_t next = static_cast<size_t>(lines[i + 1].data() - text.data());
                    EXPECT_TRUE(boundaries.count(end) || boundaries.count(next))
                        << "inside a word at byte " << end << " of \"" << text << "\" at " << fraction;
                }
                joined += lines[i];
            }
            EXPECT_LE(joined.size(), text.size());
        }
    }
    EXPECT_GT(wrapped, 10) << "the widths make the texts wrap";
}

// A word that cannot fit is kept whole on its line, not split between letters.
TEST(ThaiLines, AWordWiderThanTheLineStaysWhole)
{
    const std::string word = "กระดาน";  // "board", one dictionary word
    const auto measure = [](std::string_view line) { return LabelFitter::EstimateWidth(line, 30.0f); };
    const std::vector<std::string_view> lines = engine::TextLayout::Wrap(word, measure(word) * 0.5f, measure);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], word);
}
