/*
 * Fills the label on the same object with the text of an id, in the light or regular font. The
 * label is found through Label() on first need and then kept. That kept pointer also tells Start
 * whether a setter has already run.
 */
#include "locale/text_localization_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "locale/localization_manager.h"

engine::Label* TextLocalizationController::Label()
{
    if (!_text) _text = gameObject()->GetComponent<engine::Label>();
    return _text;
}

void TextLocalizationController::Start()
{
    // Both setters store the label, so a non-null _text means one ran first; another lookup here
    // would undo a replaced text.
    if (_text) return;
    LocalizationManager::GetSharedInstance()->SetLabelLocalization(_localizationId, Label(), _isRegular);
}

void TextLocalizationController::SetLocalizationString(const std::string& stringId)
{
    _localizationId = stringId;
    LocalizationManager::GetSharedInstance()->SetLabelLocalization(stringId, Label(), _isRegular);
}

// The id is kept, so a language change redraws the label; the replacement is applied to the new text too.
void TextLocalizationController::SetLocalizationStringWithReplace(const std::string& stringId,
                                                                  std::string_view oldValue, std::string_view newValue)
{
    _localizationId = stringId;
    LocalizationManager::GetSharedInstance()->SetLabelLocalizationWithReplace(stringId, Label(), oldValue, newValue,
                                                                              _isRegular);
}
