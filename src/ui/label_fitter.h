#pragma once
// Shrinks a label's font until its text fits the label's rectangle, so that long German or Russian strings stay
// inside their buttons and boxes. Refits whenever the text, the rectangle or a setting changes. Text is measured with
// per-script advance estimates (generous, so a fit holds with any of the game's fonts). Labels side by side (a
// row of buttons or cards) can be fitted as a row: all take the smallest size any shown one of them needs.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class Component;
}

class LabelFitter : public engine::Behaviour {
public:
    static constexpr float LINE_HEIGHT = 1.22f;  // line spacing in font sizes

    // --- scene settings
    float _maxFontSize = 40.0f;
    float _minFontSize = 18.0f;
    int _maxLines = 1;  // 0: as many as the height holds

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Refit();

    // One size for a row: each widget is a label with a fitter or a button whose "Text" child is one. Every label
    // still wraps up to its own line limit; hidden ones do not count. Widgets without a fitter are left out.
    static void FitAsRow(const std::vector<engine::Component*>& widgets);
    static LabelFitter* Of(engine::Component* widget);

    // --- measuring
    static float EstimateWidth(std::string_view text, float fontSize);  // one line, canvas units
    static int EstimateLines(std::string_view text, float fontSize,
                             float width);                                   // wrapped at width by engine::TextLayout
    static float EstimateWidestWord(std::string_view text, float fontSize);  // what no wrapping can split
    static float FittingSize(std::string_view text, float width, float height, float maxSize, float minSize,
                             int maxLines);

    // --- captions that wrap only between words, onto two lines of one size
    // A box height for two lines of twoLineSize but not of the next size up, so that a caption which fits on one
    // line at twoLineSize keeps its one line, and a longer one wraps at that size.
    static constexpr float TwoLineHeight(float twoLineSize) { return 2.0f * LINE_HEIGHT * (twoLineSize + 1.0f) - 0.5f; }
    // A caption of one word (Japanese, Thai, a long German compound) keeps one line rather than split it.
    static int LinesBetweenWords(std::string_view text) { return text.find(' ') == std::string_view::npos ? 1 : 2; }

private:
    struct Fit {
        std::string text;
        float width = -1.0f, height = -1.0f, maxSize = 0.0f, minSize = 0.0f;
        int maxLines = -1;
        bool shown = false;
        bool operator==(const Fit&) const = default;
    };
    using Row = std::vector<LabelFitter*>;

    bool UpdateOwnSize();  // true when the label's own fitting size may have changed

    Fit _fitted;
    float _ownSize = 0.0f;
    std::shared_ptr<Row> _row;
};
