#pragma once
// Sits on a label and fills it by text id in the current language, with that language's light or regular font.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace engine {
class Label;
}

class TextLocalizationController : public engine::Behaviour {
public:
    // --- set in the scene
    std::string _localizationId;
    bool _isRegular = false;  // regular font when true, light font when false

    engine::Label* _text = nullptr;  // the label on this object, taken when first needed

    // Fills the label with _localizationId unless code has already set a text.
    void Start() override;

    void SetLocalizationString(const std::string& stringId);
    void SetLocalizationStringWithReplace(const std::string& stringId, std::string_view oldValue,
                                          std::string_view newValue);

private:
    engine::Label* Label();
};
