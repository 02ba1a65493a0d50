#include "board/block_multiple_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/block_controller.h"
#include "board/play_board_controller.h"
#include "data/game_data.h"
#include "data/world_constans.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/play_scene_ui_controller.h"

namespace {
constexpr float REWARD_FADE_FROM = 0.7f;  // of the flight
}  // namespace

BlockMultipleController* BlockMultipleController::Instance = nullptr;

void BlockMultipleController::Awake() { Instance = this; }

void BlockMultipleController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

// One label per tile, made once per board size: the labels follow blocks by index, not by tile.
void BlockMultipleController::InitMultipleText(int32_t size)
{
    _mapSize = size;
    for (engine::Label* label : _multipleTextList) engine::GameObject::Destroy(label->gameObject());
    _multipleTextList.clear();
    for (int32_t i = 0; i < size * size; ++i) {
        engine::GameObject* object = engine::Instantiate(_labelPrefab, &BLOCK_MULTIPLE_TEXT_TRANSFORM->transform());
        auto* label = object->GetComponent<engine::Label>();
        label->text = "asdf";
        _multipleTextList.push_back(label);
    }
}

// The number labels follow the player's toggle; hidden, they are also emptied, so nothing stale shows when turned on.
void BlockMultipleController::SetOnDisplay()
{
    _isOnDisplay = GameData::GetNumixToggle();
    BLOCK_MULTIPLE_TEXT_TRANSFORM->SetActive(_isOnDisplay);
    if (!_isOnDisplay) {
        for (engine::Label* label : _multipleTextList) label->text.clear();
    }
}

// A point's place on screen in the canvas units of the number labels.
glm::vec2 BlockMultipleController::ProjectToCanvas(const glm::vec3& world) const
{
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 v = camera->WorldToViewportPoint(world);
    // The view spans the whole screen, which is wider than the column the labels' parent fills in a wide window.
    const engine::Canvas* canvas = CanvasRect->canvas();
    const engine::Rect r = canvas ? canvas->ScreenInUnits() : CanvasRect->rect();
    return {v.x * r.width - r.width * 0.5f, v.y * r.height - r.height * 0.5f};
}

// Sized by how wide the camera shows one board unit at the block, so near and far blocks, a zoomed camera and a
// block popping in all keep their number in proportion; the offset scales alike and keeps it on the front edge.
void BlockMultipleController::PlaceLabel(engine::Label& label, const glm::vec3& blockPosition, float blockScale) const
{
    auto* rt = label.gameObject()->GetComponent<engine::RectTransform>();
    if (!rt) return;
    const glm::vec3 right = engine::Camera::main()->transform()->rotation() * glm::vec3(0.5f, 0.0f, 0.0f);
    const float unitWidth =
        glm::distance(ProjectToCanvas(blockPosition - right), ProjectToCanvas(blockPosition + right));
    const float scale = LabelScale(unitWidth, blockScale);
    rt->anchoredPosition = ProjectToCanvas(blockPosition) + (gap + PLATE_DROP) * scale;
    rt->transform()->SetLocalScale(glm::vec3(scale, scale, 1.0f));
    rt->sizeDelta = {PlateWidth(label.text.size()), PLATE_HEIGHT};
}

// The view sets the size within its limits, then the block's own scale shrinks it while the block pops in; a
// projection gone wrong (the camera inside the board) falls back to the smallest readable size.
float BlockMultipleController::LabelScale(float unitWidth, float blockScale)
{
    if (!std::isfinite(unitWidth) || !std::isfinite(blockScale)) return MIN_LABEL_SCALE;
    const float view = std::clamp(unitWidth / REFERENCE_UNIT_WIDTH, MIN_LABEL_SCALE, MAX_LABEL_SCALE);
    return std::clamp(view * std::max(blockScale, 0.0f), 0.0f, MAX_LABEL_SCALE);
}

float BlockMultipleController::PlateWidth(size_t digits)
{
    return 2.0f * PLATE_PADDING + static_cast<float>(std::max<size_t>(digits, 1)) * DIGIT_WIDTH;
}

// After the camera has moved this frame, so the numbers sit on the blocks instead of a frame behind.
void BlockMultipleController::LateUpdate()
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!_isOnDisplay || !board || _multipleTextList.empty() || !engine::Camera::main()) return;
    const auto& lent = board->GetLendBlockList();
    for (size_t i = 0; i < _multipleTextList.size(); ++i) {
        engine::Label* label = _multipleTextList[i];
        // A label without a number would still draw its plate: an empty dark dot on the board.
        if (i >= lent.size()) {
            label->text.clear();
            label->gameObject()->SetActive(false);
            continue;
        }
        const BlockController* b = lent[i];
        if (b->GetTier() >= 1) {
            label->text = std::to_string(GetMultipleNumber(b->GetTier()));
        }
        label->gameObject()->SetActive(!label->text.empty());
        PlaceLabel(*label, b->transform()->position(), b->transform()->localScale().x);
    }
}

int32_t BlockMultipleController::GetMultipleNumber(int64_t tier)
{
    const auto& numbers = World_Constans::MULTIPLE_NUMBER;
    return numbers[static_cast<size_t>(std::clamp<int64_t>(tier, 0, static_cast<int64_t>(numbers.size()) - 1))];
}

// The spark flies from the new building to the building-info button, showing the player where the reward waits.
void BlockMultipleController::StartRewardFXFromPos(engine::GameObject* target)
{
    if (!_rewardFxObject || !engine::Camera::main()) return;
    auto* rt = _rewardFxObject->GetComponent<engine::RectTransform>();
    if (!rt) return;
    engine::Tween::Kill(_rewardFxObject);
    rt->anchoredPosition = ProjectToCanvas(target->transform().position()) + gap;
    _rewardFxObject->SetActive(true);
    const glm::vec2 from = rt->anchoredPosition;
    const PlaySceneUIController* hud = PlaySceneUIController::_instance;
    const glm::vec2 to = hud ? hud->GetBuildingInfoButtonPosition() : from;  // no HUD: it fades where it is
    engine::GameObject* spark = _rewardFxObject;
    auto* image = spark->GetComponent<engine::Image>();
    if (image) image->color.a = 1.0f;
    // It fades over the last part of the flight, so it does not vanish at once where it lands.
    engine::Tween::Value(
        spark, [] { return 0.0f; }, 1.0f, 1.2f, engine::Ease::OutQuad,
        [rt, image, from, to](float k) {
            rt->anchoredPosition = glm::mix(from, to, k);
            if (image) image->color.a = 1.0f - glm::smoothstep(REWARD_FADE_FROM, 1.0f, k);
        })
        .OnComplete([spark] { spark->SetActive(false); });
}
