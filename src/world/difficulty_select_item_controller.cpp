/*
 * Turns a country and a difficulty into what one card displays, and answers whether that card is
 * locked. SetUI stores the pair first, then compares the difficulty with the country's progress as
 * plain numbers to choose the ribbons and the medal tint, and finally writes the tier and reward
 * texts. IsLocked reads the progress afresh from the stored pair, so its answer holds only for the
 * last SetUI, while the ribbons keep the state they had then.
 */
#include "world/difficulty_select_item_controller.h"

#include <string>

#include "data/game_data.h"
#include "data/utility.h"
#include "data/world_constans.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "locale/game_text.h"
#include "locale/localization_manager.h"
#include "locale/text_localization_controller.h"

namespace {
// Ribbon and medal colours of Normal, Expert and Master: bronze, silver, gold.
const glm::vec4 DIFFICULTY_COLOR[3] = {
    {0.80f, 0.52f, 0.30f, 1.0f}, {0.62f, 0.70f, 0.80f, 1.0f}, {0.96f, 0.75f, 0.22f, 1.0f}};

// Sets the current language's font along with the text, and shows the label again in case Hide
// switched it off for an earlier country.
void Fill(engine::Label* label, const std::string& text)
{
    if (!label) return;
    label->text = text;
    label->font = LocalizationManager::GetSharedInstance()->GetCurrentFont();
    label->gameObject()->SetActive(true);
}

void Hide(engine::Label* label)
{
    if (label) label->gameObject()->SetActive(false);
}

int32_t ProgressOf(WorldManager::Country country)
{
    return static_cast<int32_t>(WorldManager::GetCountryProgress(static_cast<int32_t>(country)));
}
}  // namespace

bool DifficultySelectItemController::IsLocked() const
{
    return ProgressOf(_country) < static_cast<int32_t>(_difficulty);
}

// A card shows whether its difficulty is cleared, open or locked; a locked card's button still explains why.
void DifficultySelectItemController::SetUI(WorldManager::Country country, Enums::DifficultyState difficulty)
{
    _country = country;
    _difficulty = difficulty;
    const int32_t p = ProgressOf(country);
    const int32_t d = static_cast<int32_t>(difficulty);
    // With progress 2, Normal (1) is cleared, Expert (2) is open with neither ribbon, and Master
    // (3) is locked.
    if (_lockedRibbon) _lockedRibbon->SetActive(d > p);
    if (_clearedRibbon) _clearedRibbon->SetActive(d < p);
    if (_playButton) _playButton->interactable = true;  // a locked card still explains itself when pressed
    // The colour table has three entries read at d - 1, so any other value must stop here; the
    // ribbons are already set by then.
    if (d < 1 || d > 3) return;

    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    const glm::vec4 color = DIFFICULTY_COLOR[d - 1];
    if (_difficultyRibbonSprite) _difficultyRibbonSprite->color = color;
    // Only the medal turns grey on a locked card; the ribbon keeps its difficulty's colour.
    if (_medalSprite) _medalSprite->color = d > p ? glm::vec4(0.55f, 0.55f, 0.58f, 1.0f) : color;
    if (_difficultyText) {
        if (auto* localized = _difficultyText->gameObject()->GetComponent<TextLocalizationController>()) {
            localized->SetLocalizationString(GameText::_difficultyKey[static_cast<size_t>(d)]);
        }
    }
    const int32_t tier = World_Constans::GetCountryLandmarkTier(country, difficulty);
    Fill(_maxTierText, Utility::ReplaceAll(text->GetLocalizedString("Difficulty_Max"), "*", std::to_string(tier)));

    const std::string text01 = text->GetLocalizedString("Difficulty_Reward_Text01");
    const std::string text02 = text->GetLocalizedString("Difficulty_Reward_Text02");
    const std::string text03 = Utility::ReplaceAll(text->GetLocalizedString("Difficulty_Reward_Text03"), "*",
                                                   text->GetBuildingName(country, tier));
    const std::string countryName = text->GetCountryName(country);
    auto next = [&](Enums::DifficultyState harder) {
        return Utility::ReplaceAll(Utility::ReplaceAll(text01, "*", countryName), "@", text->GetDifficultyName(harder));
    };
    std::array<std::string, 3> lines;
    // Korea takes the next branch, so country + 1 is never formed for it and its Normal card shows
    // two lines instead of three.
    if (difficulty == Enums::DifficultyState::Normal && country != WorldManager::Country::Korea) {
        lines = {Utility::ReplaceAll(
                     text02, "*",
                     text->GetCountryName(static_cast<WorldManager::Country>(static_cast<int32_t>(country) + 1))),
                 next(Enums::DifficultyState::Expert), text03};
    } else if (difficulty == Enums::DifficultyState::Normal) {
        lines = {next(Enums::DifficultyState::Expert), text03, {}};
    } else if (difficulty == Enums::DifficultyState::Expert) {
        lines = {next(Enums::DifficultyState::Master), text03, {}};
    } else {
        lines = {text03, {}, {}};
    }
    // An empty line hides its label, so no reward from an earlier SetUI stays on the card.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            Hide(_rewardText[i]);
        } else {
            Fill(_rewardText[i], lines[i]);
        }
    }
}
