#include "play_ui/tutorial_board_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "board/block_controller.h"
#include "data/game_data.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "play_ui/block_view_controller.h"

namespace {
void Kill(engine::RectTransform* rect)
{
    if (rect) engine::Tween::Kill(rect->gameObject());
}

// A pop as the board's merge pop: swell, then settle.
void Pop(engine::RectTransform* rect)
{
    engine::Transform* t = rect->transform();
    engine::Tween::Scale(t, glm::vec3(TutorialBoardView::POP_SWELL), TutorialBoardView::POP_STEP, engine::Ease::OutQuad)
        .SetRealtime(true)
        .OnComplete([t] {
            engine::Tween::Scale(t, glm::vec3(1.0f), TutorialBoardView::POP_STEP, engine::Ease::InQuad)
                .SetRealtime(true);
        });
}
}  // namespace

void TutorialBoardView::Awake()
{
    for (const engine::Image* image : _seeThrough) _seeThroughColors.push_back(image ? image->color : glm::vec4(0.0f));
    Reset();
}

// One model per block of the script, of the country being played, at the block's tier. A country without a
// block template keeps the flat picture: the board then never goes live.
void TutorialBoardView::BuildModels()
{
    if (!_models.empty()) return;
    const auto country = static_cast<size_t>(GameData::_playerStat->_selectedCountry);
    const bool haveTemplate = country < _blockPrefabs.size() && _blockPrefabs[country];
    if (!haveTemplate && !_modelAnchors.empty())
        engine::Log::Error("TutorialBoardView: no block template for country " + std::to_string(country));
    for (size_t i = 0; i < _modelAnchors.size(); ++i) {
        BlockController* block =
            haveTemplate ? BlockViewController::Build(_blockPrefabs[country], _modelAnchors[i]) : nullptr;
        if (block && i < _modelTiers.size()) block->SetTierImmediate(_modelTiers[i]);
        _models.push_back(block ? block->gameObject() : nullptr);
    }
    SetLive(false);
}

// The slabs follow their rectangles while live, as the models follow theirs (a box that grows, a page that moves).
void TutorialBoardView::LateUpdate()
{
    if (!_live) return;
    for (const Slab& slab : _slabs) PlaceSlab(slab);
}

// A slab at its depth on the ray through its rectangle's centre, as large as the rectangle seen from the camera.
void TutorialBoardView::PlaceSlab(const Slab& slab) const
{
    const engine::Camera* camera = engine::Camera::main();
    if (!slab.rect || !slab.quad || !camera || engine::Screen::height() <= 0) return;
    engine::Transform& t = slab.quad->transform();
    const engine::Rect r = slab.rect->ScreenRect();
    const float parentScale = BlockViewController::ParentScale(&t);
    if (parentScale < 1e-4f || r.width <= 0.0f || r.height <= 0.0f) {
        t.SetLocalScale(glm::vec3(0.0f));
        return;
    }
    const glm::quat rotation = camera->transform()->rotation();
    const engine::Ray ray = camera->ScreenPointToRay({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
    const float along = slab.depth / std::max(glm::dot(ray.direction, rotation * glm::vec3(0.0f, 0.0f, 1.0f)), 1e-3f);
    const float unitsPerPixel = 2.0f * slab.depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f) /
                                static_cast<float>(engine::Screen::height());
    const glm::vec2 size = (glm::vec2(r.width, r.height) + 2.0f * slab.margin) * unitsPerPixel;
    t.SetLocalScale(glm::vec3(size, 0.01f) / parentScale);
    t.SetRotation(rotation);
    t.SetPosition(ray.origin + ray.direction * along);
}

// Live: the hole opens, the flat faces clear and the 3D board stands behind them. Not live: the flat picture.
void TutorialBoardView::SetLive(bool live)
{
    live = live && !_models.empty() && std::none_of(_models.begin(), _models.end(), [](auto* m) { return !m; });
    _live = live;
    for (size_t i = 0; i < _seeThrough.size() && i < _seeThroughColors.size(); ++i) {
        if (_seeThrough[i]) _seeThrough[i]->color = live ? glm::vec4(0.0f) : _seeThroughColors[i];
    }
    for (engine::GameObject* part : _liveParts) {
        if (part) part->SetActive(live);
    }
    for (engine::GameObject* part : _stillParts) {
        if (part) part->SetActive(!live);
    }
    if (!live) return;
    // Placed at once: a frame drawn before the late update would show them where they were built.
    LateUpdate();
    for (engine::GameObject* model : _models) {
        if (auto* view = model->GetComponent<BlockViewController>(); view && model->activeInHierarchy())
            view->LateUpdate();
    }
}

glm::vec2 TutorialBoardView::TilePosition(glm::ivec2 tile) const
{
    const glm::vec2 centre = 0.5f * glm::vec2(_tiles - 1);
    return {(static_cast<float>(tile.x) - centre.x) * _tilePitch, (centre.y - static_cast<float>(tile.y)) * _tilePitch};
}

// Every block back on its first tile; the next tiers and the newcomer wait hidden.
void TutorialBoardView::Reset()
{
    for (size_t i = 0; i < _blocks.size(); ++i) {
        engine::RectTransform* block = _blocks[i];
        if (!block) continue;
        Kill(block);
        const bool isPiece = i < _script.pieces.size();
        block->gameObject()->SetActive(isPiece);
        block->anchoredPosition = TilePosition(isPiece ? _script.pieces[i].from : _script.spawn);
        block->transform()->SetLocalScale(glm::vec3(1.0f));
    }
    for (engine::RectTransform* next : _nextTier) {
        if (!next) continue;
        Kill(next);
        next->gameObject()->SetActive(false);
        next->transform()->SetLocalScale(glm::vec3(1.0f));
    }
    if (_hand) {
        Kill(_hand);
        _hand->anchoredPosition = _script.handFrom;
        _hand->gameObject()->SetActive(false);
    }
}

void TutorialBoardView::Play()
{
    Stop();
    _routine = StartRoutine(Loop());
}

void TutorialBoardView::Stop()
{
    if (_routine != 0) StopRoutine(_routine);
    _routine = 0;
    Reset();
    SetLive(false);
}

// The script on a loop. Real time, as the panel it sits on: a paused game still shows how to play.
engine::Routine TutorialBoardView::Loop()
{
    co_await engine::WaitRealtime{START_DELAY};
    SetLive(true);
    while (true) {
        Reset();
        co_await engine::WaitRealtime{0.5f * REST_DURATION};
        if (_hand) {
            engine::RectTransform* hand = _hand;
            const glm::vec2 from = _script.handFrom, to = _script.handTo;
            hand->gameObject()->SetActive(true);
            engine::Tween::Value(
                hand->gameObject(), [] { return 0.0f; }, 1.0f, HAND_DURATION, engine::Ease::InOutQuad,
                [hand, from, to](float t) { hand->anchoredPosition = glm::mix(from, to, t); })
                .SetRealtime(true);
            co_await engine::WaitRealtime{0.5f * HAND_DURATION};
        }
        for (size_t i = 0; i < _script.pieces.size() && i < _blocks.size(); ++i) {
            engine::RectTransform* block = _blocks[i];
            if (!block) continue;
            const glm::vec2 to = TilePosition(_script.pieces[i].to);
            engine::Tween::Value(
                block->gameObject(), [] { return 0.0f; }, 1.0f, SLIDE_DURATION, engine::Ease::OutQuad,
                [block, from = block->anchoredPosition, to](float t) {
                    block->anchoredPosition = glm::mix(from, to, t);
                })
                .SetRealtime(true);
        }
        co_await engine::WaitRealtime{SLIDE_DURATION};
        if (_hand) _hand->gameObject()->SetActive(false);

        // Merged-away blocks leave; the one they joined turns into its next tier with the pop.
        for (size_t i = 0; i < _script.pieces.size() && i < _blocks.size(); ++i) {
            const Piece& piece = _script.pieces[i];
            if (!piece.mergesAway) continue;
            if (_blocks[i]) _blocks[i]->gameObject()->SetActive(false);
            for (size_t j = 0; j < _script.pieces.size() && j < _nextTier.size(); ++j) {
                if (j == i || _script.pieces[j].mergesAway || _script.pieces[j].to != piece.to || !_nextTier[j])
                    continue;
                if (_blocks[j]) _blocks[j]->gameObject()->SetActive(false);
                _nextTier[j]->anchoredPosition = TilePosition(piece.to);
                _nextTier[j]->gameObject()->SetActive(true);
                Pop(_nextTier[j]);
            }
        }
        if (_script.spawn.x >= 0 && _blocks.size() > _script.pieces.size() && _blocks.back()) {
            engine::RectTransform* newcomer = _blocks.back();
            newcomer->gameObject()->SetActive(true);
            newcomer->transform()->SetLocalScale(glm::vec3(0.0f));
            engine::Tween::Scale(newcomer->transform(), glm::vec3(1.0f), APPEAR_DURATION, engine::Ease::OutBack)
                .SetRealtime(true);
        }
        co_await engine::WaitRealtime{REST_DURATION};
    }
}
