/*
 * Turns a style into the values the interface builders apply: three colours for a button, colour,
 * size and line limit for a text, and the font of the current language. The results are returned
 * by value, so pieces already built do not follow a later change of language by themselves.
 */
#include "ui/ui_theme.h"

#include "locale/localization_manager.h"

UiTheme::ButtonColors UiTheme::Colors(ButtonStyle style)
{
    switch (style) {
        case ButtonStyle::Primary:
            return {{1.0f, 0.62f, 0.12f, 1.0f}, {0.84f, 0.41f, 0.05f, 1.0f}, {1.0f, 0.86f, 0.50f, 0.35f}};
        case ButtonStyle::Secondary:
            return {{0.16f, 0.70f, 0.68f, 1.0f}, {0.08f, 0.48f, 0.50f, 1.0f}, {0.62f, 0.95f, 0.90f, 0.28f}};
        case ButtonStyle::Danger:
            return {{0.91f, 0.29f, 0.35f, 1.0f}, {0.68f, 0.15f, 0.24f, 1.0f}, {1.0f, 0.62f, 0.62f, 0.28f}};
        case ButtonStyle::Neutral:
            break;
    }
    // Neutral breaks out to here, so a value outside the enum also gets these colours.
    return {{0.42f, 0.50f, 0.62f, 1.0f}, {0.28f, 0.34f, 0.45f, 1.0f}, {0.80f, 0.86f, 0.95f, 0.24f}};
}

UiTheme::TextLook UiTheme::Look(TextStyle style)
{
    switch (style) {
        case TextStyle::Title:
            return {TEXT_ON_COLOR, 46.0f, 1};
        case TextStyle::Body:
            return {TEXT_ON_PANEL, 34.0f, 0};
        case TextStyle::Button:
            return {TEXT_ON_COLOR, 38.0f, 2};
        case TextStyle::Caption:
            return {TEXT_ON_PANEL, 28.0f, 2};
        case TextStyle::Count:
            break;
    }
    // Shared by Count and by values outside the enum.
    return {TEXT_ON_COLOR, 30.0f, 1};
}

std::string UiTheme::Font()
{
    const LocalizationManager* localization = LocalizationManager::_sharedInstance;
    // Both a missing manager and a still empty font name lead to the fallback.
    if (localization && !localization->_currRegularFont.empty()) return localization->_currRegularFont;
    return "Fonts/Roboto-Regular_0";
}
