#include "ui/label_fitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace {
constexpr float SAFETY = 1.08f;  // estimates err on the wide side

// Advance of one character in font sizes, a little over what the game's fonts take.
float Advance(uint32_t cp)
{
    switch (cp) {
        case ' ':
            return 0.26f;
        case 'i':
        case 'j':
        case 'l':
        case 'I':
        case '\'':
        case '.':
        case ',':
        case ':':
        case ';':
        case '!':
        case '|':
            return 0.28f;
        case 'f':
        case 't':
        case 'r':
        case '-':
        case '(':
        case ')':
            return 0.36f;
        case 'm':
        case 'M':
        case 'W':
            return 0.88f;
        case 'w':
            return 0.76f;
        default:
            break;
    }
    if (cp >= '0' && cp <= '9') return 0.57f;
    if (cp >= 'A' && cp <= 'Z') return 0.66f;
    if (cp >= 'a' && cp <= 'z') return 0.56f;
    if (cp < 0x80) return 0.50f;  // other punctuation
    if (cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E)) return 0.0f;  // Thai marks
    if (cp >= 0x0E00 && cp <= 0x0E7F) return 0.58f;                                                     // Thai
    if (cp >= 0x0400 && cp <= 0x04FF) return 0.64f;                                                     // Cyrillic
    if (cp == 0x2060) return 0.0f;  // the word joiner that keeps "Enter" with "キー" draws nothing
    if (cp >= 0x1100) return 1.0f;  // Hangul, kana, CJK, full-width forms
    return 0.62f;                   // accented Latin and the rest
}
}  // namespace

// Measured per character with a safety margin: no font is needed to fit a label, and the estimate errs wide.
float LabelFitter::EstimateWidth(std::string_view text, float fontSize)
{
    float width = 0.0f;
    for (size_t i = 0; i < text.size();) width += Advance(static_cast<uint32_t>(engine::Utf8::Decode(text, i)));
    return width * fontSize * SAFETY;
}

// Lines break as the renderer breaks them, by engine::TextLayout; only the widths are estimates.
int LabelFitter::EstimateLines(std::string_view text, float fontSize, float width)
{
    if (text.empty()) return 0;
    const auto measure = [fontSize](std::string_view line) { return EstimateWidth(line, fontSize); };
    return static_cast<int>(engine::TextLayout::Wrap(text, width, measure).size());
}

// The widest piece that cannot be broken: a label must fit it on one line.
float LabelFitter::EstimateWidestWord(std::string_view text, float fontSize)
{
    float widest = 0.0f;
    for (std::string_view word : engine::TextLayout::Words(text))
        widest = std::max(widest, EstimateWidth(word, fontSize));
    return widest;
}

// The largest size, one point at a time, whose lines and widest word fit the box.
float LabelFitter::FittingSize(std::string_view text, float width, float height, float maxSize, float minSize,
                               int maxLines)
{
    for (float size = maxSize; size > minSize; size -= 1.0f) {
        const int lines = EstimateLines(text, size, width);
        if ((maxLines <= 0 || lines <= maxLines) && static_cast<float>(lines) * size * LINE_HEIGHT <= height &&
            EstimateWidestWord(text, size) <= width) {
            return size;
        }
    }
    return minSize;
}

void LabelFitter::Start() { Refit(); }

void LabelFitter::LateUpdate() { Refit(); }

// A row forgets a fitter that goes, so the others never read it.
void LabelFitter::OnDestroy()
{
    if (!_row) return;
    std::erase(*_row, this);
    _row.reset();
}

// Measures again only when the text, the box, a setting or whether it shows changed: fitting is not free.
bool LabelFitter::UpdateOwnSize()
{
    auto* label = gameObject()->GetComponent<engine::Label>();
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!label || !rect) return false;
    const engine::Rect r = rect->rect();
    Fit now{label->text, r.width, r.height, _maxFontSize, _minFontSize, _maxLines, gameObject()->activeInHierarchy()};
    if (now == _fitted) return false;
    _fitted = std::move(now);
    _ownSize = FittingSize(label->text, r.width, r.height, _maxFontSize, _minFontSize, _maxLines);
    return true;
}

// Alone, a label takes its own size; in a row, every member takes the smallest size of the shown ones, so that
// one long word does not leave its neighbours twice its size.
void LabelFitter::Refit()
{
    if (!_row) {
        if (UpdateOwnSize()) gameObject()->GetComponent<engine::Label>()->fontSize = _ownSize;
        return;
    }
    bool changed = false;
    for (LabelFitter* member : *_row) changed = member->UpdateOwnSize() || changed;
    if (!changed) return;
    float size = 0.0f;
    bool any = false;
    for (const LabelFitter* member : *_row) {
        if (!member->_fitted.shown) continue;
        size = any ? std::min(size, member->_ownSize) : member->_ownSize;
        any = true;
    }
    for (LabelFitter* member : *_row) {
        if (auto* label = member->gameObject()->GetComponent<engine::Label>())
            label->fontSize = any ? size : member->_ownSize;
    }
}

LabelFitter* LabelFitter::Of(engine::Component* widget)
{
    if (!widget) return nullptr;
    engine::GameObject* object = widget->gameObject();
    if (auto* fitter = object->GetComponent<LabelFitter>()) return fitter;
    engine::GameObject* text = object->FindChild("Text");
    return text ? text->GetComponent<LabelFitter>() : nullptr;
}

void LabelFitter::FitAsRow(const std::vector<engine::Component*>& widgets)
{
    auto row = std::make_shared<Row>();
    for (engine::Component* widget : widgets) {
        LabelFitter* fitter = Of(widget);
        if (!fitter || std::find(row->begin(), row->end(), fitter) != row->end()) continue;
        if (fitter->_row) std::erase(*fitter->_row, fitter);
        fitter->_row = row;
        fitter->_fitted = Fit{};  // measured again with the row
        row->push_back(fitter);
    }
    if (!row->empty()) row->front()->Refit();
}
