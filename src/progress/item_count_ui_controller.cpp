#include "progress/item_count_ui_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/play_scene_ui_controller.h"
#include "play_ui/ui_particle_effect.h"
#include "ui/screen_protocol.h"

ItemCountUIController* ItemCountUIController::Instance = nullptr;

void ItemCountUIController::Awake() { Instance = this; }

void ItemCountUIController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
    PanelController::OnDestroy();
}

void ItemCountUIController::Start()
{
    ScreenProtocol::Bind(_closeButton, this, &ItemCountUIController::OnClickCloseButton);
    // A plain panel hides a quarter second after ClosePanel; at the start of the scene it must not show at all.
    CloseImmediate();
}

// The won items are centred as a row, however many there are.
void ItemCountUIController::SetOnUI(const std::vector<RewardItem>& rewards)
{
    SetOnPanel(true);
    for (engine::GameObject* item : _itemObj) {
        if (item) item->SetActive(false);
    }
    const engine::RectTransform* first = _itemObj[0] ? _itemObj[0]->GetComponent<engine::RectTransform>() : nullptr;
    const float y = first ? first->anchoredPosition.y : 0.0f;
    const auto n = static_cast<float>(rewards.size());
    for (size_t i = 0; i < rewards.size(); ++i) {
        const RewardItem& reward = rewards[i];
        const auto type = static_cast<size_t>(reward._itemType);
        engine::GameObject* item = type < _itemObj.size() ? _itemObj[type] : nullptr;
        if (!item) {
            engine::Log::Error("ItemCountUIController: no item object for item type " + std::to_string(type));
            continue;
        }
        item->SetActive(true);
        if (engine::GameObject* count = item->FindChild(COUNT_LABEL)) {
            if (auto* label = count->GetComponent<engine::Label>())
                label->text =
                    std::string("+").append(std::to_string(reward._count));  // "+" + s trips GCC 12 -O3 (-Wrestrict)
        }
        if (auto* rect = item->GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition = {static_cast<float>(i) * ITEM_GAP - (n - 1.0f) * 0.5f * ITEM_GAP, y};
        }
        if (engine::GameObject* effect = item->FindChild(GET_EFFECT)) {
            if (auto* particles = effect->GetComponent<UIParticleEffect>()) particles->Play();
        }
    }
    // Rewards may arrive while it is still open (two claims in a row): one entry on the stack, on top.
    ScreenProtocol::RaiseBackKey(this);
}

// The HUD's counts are redrawn when the won items are dismissed.
void ItemCountUIController::CloseUI()
{
    ClosePanel();
    if (PlaySceneUIController* hud = PlaySceneUIController::_instance) hud->RefreshItemCount();
    ScreenProtocol::RemoveBackKey(this);
}

void ItemCountUIController::BackButtonEvent() { CloseUI(); }

void ItemCountUIController::OnClickCloseButton()
{
    ScreenProtocol::PlayButtonSound();
    CloseUI();
}
