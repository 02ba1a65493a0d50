#include "world/difficulty_select_ui_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/game_data.h"
#include "data/scene_names.h"
#include "data/utility.h"
#include "engine/core/application.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/services/url_opener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "locale/game_text.h"
#include "locale/localization_manager.h"
#include "play_ui/anchored_move.h"
#include "ui/flick.h"
#include "ui/loading_ui_controller.h"
#include "ui/popup_ui_controller.h"
#include "ui/screen_protocol.h"
#include "world/difficulty_select_item_controller.h"
#include "world/world_main_ui_controller.h"

DifficultySelectUIController* DifficultySelectUIController::Instance = nullptr;

namespace {
constexpr float STRIP_START_X = 875.0f;
constexpr size_t MAX_VERSION_LENGTH = 32;

int32_t ProgressOf(WorldManager::Country country)
{
    return static_cast<int32_t>(WorldManager::GetCountryProgress(static_cast<int32_t>(country)));
}

// A version as builds write it, "1.0.0": anything else stored is damage, not an older version.
bool LooksLikeVersion(const std::string& text)
{
    return !text.empty() && text.size() <= MAX_VERSION_LENGTH &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The choice is recorded before the load, so the play scene builds the board it names.
void StartGame(WorldManager::Country country, Enums::DifficultyState difficulty)
{
    if (LoadingUIController* loading = LoadingUIController::Instance) loading->SetOnUI();
    if (PlayerStatistics* stat = GameData::_playerStat.get()) {
        stat->_selectedCountry = country;
        stat->_selectedDifficulty = difficulty;
    }
    engine::Engine::Instance().LoadSceneAsync(SceneNames::IN_GAME_SCENE);
}
}  // namespace

void DifficultySelectUIController::Awake()
{
    PanelPanelController::Awake();
    Instance = this;
}

void DifficultySelectUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelPanelController::OnDestroy();
}

// The screen is built hidden; the cards' buttons report which card was pressed.
void DifficultySelectUIController::Start()
{
    ScreenProtocol::BindClose(_closeButton, this);
    for (int32_t i = 0; i < 3; ++i) {
        DifficultySelectItemController* card = _difficultyItemUI[static_cast<size_t>(i)];
        if (card) ScreenProtocol::Bind(card->_playButton, [this, i] { OnClickPlayButton(i); });
    }
    if (_foundRibbonObj) _foundRibbonObj->SetActive(false);
    const engine::Canvas* canvas = _difficultyUIAnchor ? _difficultyUIAnchor->canvas() : nullptr;
    if (canvas && canvas->ScaleFactor() > 0.0f) _screenWidthRatio = 1.0f / canvas->ScaleFactor();
    ClosePanel();
}

// Opens on the highest open difficulty of the country, with the camera moving to its island.
void DifficultySelectUIController::SetOnUI(WorldManager::Country country)
{
    SetOnPanel(false);
    engine::Log::Info("DifficultySelect country " + std::to_string(static_cast<int32_t>(country)));
    _country = country;
    const int32_t p = ProgressOf(country);
    if (_findText) {
        const std::string found = LocalizationManager::GetSharedInstance()->GetLocalizedString("Difficulty_Found");
        _findText->text = Utility::ReplaceAll(found, "*", std::to_string(std::max(p - 1, 0)));
    }
    if (_foundRibbonObj) _foundRibbonObj->SetActive(true);
    for (int32_t i = 0; i < 3; ++i) {
        if (DifficultySelectItemController* card = _difficultyItemUI[static_cast<size_t>(i)]) {
            card->SetUI(country, static_cast<Enums::DifficultyState>(i + 1));
        }
    }
    FitSwipeArea();
    _selectedIndex = std::clamp(p - 1, 0, 2);
    if (_difficultyUIAnchor) _difficultyUIAnchor->anchoredPosition = {STRIP_START_X, 0.0f};
    SlideTo(_selectedIndex, 0.5f);
    if (WorldManager* world = WorldManager::_instance) world->SetDifficultyCameraAction(country, p, 1.0f);
    ScreenProtocol::PushBackKey(this);
}

void DifficultySelectUIController::SlideTo(int32_t index, float duration)
{
    DifficultySelectItemController* card = _difficultyItemUI[static_cast<size_t>(index)];
    if (!_difficultyUIAnchor || !card) return;
    const float x = card->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.x;
    AnchoredMove::To(_difficultyUIAnchor, {-x, _difficultyUIAnchor->anchoredPosition.y}, duration,
                     engine::Ease::OutQuad);
}

// A window wider than the phone's column shows the chosen card's neighbours whole and nothing more, so no half
// card hangs at the column's edge; one with less room cuts them at its own edges, as a phone's screen does.
void DifficultySelectUIController::FitSwipeArea()
{
    const DifficultySelectItemController* first = _difficultyItemUI[0];
    const DifficultySelectItemController* second = _difficultyItemUI[1];
    const engine::Canvas* canvas = _swipeArea ? _swipeArea->canvas() : nullptr;
    if (!canvas || !first || !second) return;
    const float step = second->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.x -
                       first->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition.x;
    // Three card steps: the chosen card and one either side, each with half the gaps beside it.
    const float width =
        std::max(canvas->SizeInUnits().x, std::min(3.0f * std::abs(step), canvas->ScreenInUnits().width));
    _swipeArea->sizeDelta.x = width;
    _swipeArea->reachesBesideColumn = width > canvas->SizeInUnits().x;
}

void DifficultySelectUIController::CloseUI()
{
    ClosePanel();
    if (_foundRibbonObj) _foundRibbonObj->SetActive(false);
    if (WorldMainUIController* main = WorldMainUIController::_instance) main->SetOnOffUI(true);
    if (WorldManager* world = WorldManager::_instance) world->WorldStartCameraAction(0.7f, engine::Ease::InOutQuad);
    ScreenProtocol::RemoveBackKey(this);
}

void DifficultySelectUIController::BackButtonEvent() { CloseUI(); }

void DifficultySelectUIController::StartDrag() { _oldPosX = engine::Input::mousePosition().x * _screenWidthRatio; }

void DifficultySelectUIController::OnDrag()
{
    const float x = engine::Input::mousePosition().x * _screenWidthRatio;
    _deltaX = _oldPosX - x;
    if (_difficultyUIAnchor) _difficultyUIAnchor->anchoredPosition.x -= _deltaX;
    _oldPosX = x;
}

// A flick moves one card in its direction; a slow drag settles on the card nearest the centre.
void DifficultySelectUIController::DragEnd()
{
    int32_t index = _selectedIndex;
    if (const int32_t step = Flick::Direction(_deltaX); step != 0) {
        index = std::clamp(index + step, 0, 2);
    } else {
        // The card nearest the screen's centre line.
        float best = 1000000.0f;
        const float centre = transform()->position().x;
        for (int32_t i = 0; i < 3; ++i) {
            const DifficultySelectItemController* card = _difficultyItemUI[static_cast<size_t>(i)];
            if (!card) continue;
            const float distance = std::abs(card->transform()->position().x - centre);
            if (distance < best) {
                best = distance;
                index = i;
            }
        }
    }
    _deltaX = 0.0f;
    _selectedIndex = index;
    SlideTo(index, 0.2f);
    if (WorldManager* world = WorldManager::_instance) world->SetDifficultyCameraAction(_country, index + 1, 0.3f);
}

// A locked card explains itself in a popup; an open one may first ask for a review, then starts the game.
void DifficultySelectUIController::OnClickPlayButton(int32_t card)
{
    const DifficultySelectItemController* item = _difficultyItemUI[static_cast<size_t>(card)];
    if (!item) return;
    ScreenProtocol::PlayButtonSound();
    const int32_t d = static_cast<int32_t>(item->_difficulty);
    if (item->IsLocked()) {
        if (PopupUIController* popup = PopupUIController::Instance) {
            const LocalizationManager* text = LocalizationManager::GetSharedInstance();
            const std::string easier = text->GetLocalizedString(GameText::_difficultyKey[static_cast<size_t>(d - 1)]);
            const std::string harder = text->GetLocalizedString(GameText::_difficultyKey[static_cast<size_t>(d)]);
            std::string script = Utility::ReplaceAll(text->GetLocalizedString("Pop_Unlock_Text1"), "*", easier);
            script = Utility::ReplaceAll(std::move(script), "@", harder);
            popup->SetOnPopupUI(text->GetLocalizedString("Pop_Unlock_Title"), script,
                                text->GetLocalizedString("Button_Ok"), nullptr);
        }
        return;
    }
    if (ReviewPromptTakesThePress(*item)) return;
    StartGame(item->_country, item->_difficulty);
}

// Once per version: the first eligible press only marks the version, the next one asks for the review.
bool DifficultySelectUIController::ReviewPromptTakesThePress(const DifficultySelectItemController& card)
{
    // A fresh install sits on Egypt Normal: its first games never ask.
    const PlayerStatistics* stat = GameData::_playerStat.get();
    if (!stat) return false;
    if (stat->_selectedCountry == WorldManager::Country::Egypt &&
        stat->_selectedDifficulty == Enums::DifficultyState::Normal) {
        return false;
    }
    const std::string stored = GameData::GetReviewVersionString();
    const std::string version = engine::Application::version();
    if (stored == version) return false;
    if (stored != REVIEW_MARK) {
        if (!stored.empty() && !LooksLikeVersion(stored)) {
            engine::Log::Warning("DifficultySelect: stored review version (" + std::to_string(stored.size()) +
                                 " bytes) is not a version: the review steps start over");
        }
        GameData::SetReviewVersionString(REVIEW_MARK);
        return false;
    }
    GameData::SetReviewVersionString(version);
    if (engine::Application::platform() == engine::Application::RuntimePlatform::IPhonePlayer) return true;
    PopupUIController* popup = PopupUIController::Instance;
    if (!popup) {
        engine::Log::Warning("DifficultySelect: no popup in this scene to ask for a review");
        return false;
    }
    const LocalizationManager* text = LocalizationManager::GetSharedInstance();
    const WorldManager::Country country = card._country;
    const Enums::DifficultyState difficulty = card._difficulty;
    popup->SetOnPopupUI(
        text->GetLocalizedString("Pop_Review_Title"), text->GetLocalizedString("Pop_Review_Text"),
        text->GetLocalizedString("Button_Yes"), text->GetLocalizedString("Button_No"),
        [] { engine::UrlOpener::OpenSetting(STORE_REVIEW_URL_KEY); },
        [country, difficulty] { StartGame(country, difficulty); });
    return true;
}
