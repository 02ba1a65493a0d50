#include "play_ui/tutorial_board_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "board/block_controller.h"
#include "board/play_board_controller.h"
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

// The part of a that lies in b; empty (zero size) where they do not meet.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b)
{
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

constexpr float CLIP_SLACK = 0.5f;  // pixels: a model flush with the box's edge still counts as inside
constexpr engine::Rect NO_CLIP{-1e9f, -1e9f, 2e9f, 2e9f};
}  // namespace

const char* TutorialBoardView::PhaseName(Phase phase)
{
    switch (phase) {
        case Phase::Still:
            return "still";
        case Phase::Rest:
            return "rest";
        case Phase::Stroke:
            return "stroke";
        case Phase::Slide:
            return "slide";
        case Phase::Merged:
            return "merged";
    }
    return "still";
}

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
    ClipModels();
}

// A model cannot be cut at the box's edge: one that would reach past it, on a page sliding in or out, hides with
// its tier tag.
void TutorialBoardView::ClipModels()
{
    const engine::Rect clip = _clip ? _clip->ScreenRect() : NO_CLIP;
    for (size_t i = 0; i < _models.size() && i < _modelAnchors.size(); ++i) {
        if (!_models[i] || !_modelAnchors[i]) continue;
        engine::GameObject* anchor = _modelAnchors[i]->gameObject();
        const engine::Rect r = _modelAnchors[i]->ScreenRect();
        const bool inside = r.x >= clip.x - CLIP_SLACK && r.y >= clip.y - CLIP_SLACK &&
                            r.x + r.width <= clip.x + clip.width + CLIP_SLACK &&
                            r.y + r.height <= clip.y + clip.height + CLIP_SLACK;
        if (anchor->activeSelf() == inside) continue;
        anchor->SetActive(inside);
        // Placed at once: it may have had its own late update this frame while hidden.
        if (auto* view = _models[i]->GetComponent<BlockViewController>(); view && _models[i]->activeInHierarchy())
            view->LateUpdate();
    }
}

// A slab at its depth on the ray through its rectangle's centre, as large as the rectangle seen from the camera,
// cut to the box.
void TutorialBoardView::PlaceSlab(const Slab& slab) const
{
    const engine::Camera* camera = engine::Camera::main();
    if (!slab.rect || !slab.quad || !camera || engine::Screen::height() <= 0) return;
    engine::Transform& t = slab.quad->transform();
    const engine::Rect own = slab.rect->ScreenRect();
    const engine::Rect r = Intersect(
        {own.x - slab.margin, own.y - slab.margin, own.width + 2.0f * slab.margin, own.height + 2.0f * slab.margin},
        _clip ? _clip->ScreenRect() : NO_CLIP);
    const float parentScale = BlockViewController::ParentScale(&t);
    if (parentScale < 1e-4f || own.width <= 0.0f || own.height <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) {
        t.SetLocalScale(glm::vec3(0.0f));
        return;
    }
    const glm::quat rotation = camera->transform()->rotation();
    const engine::Ray ray = camera->ScreenPointToRay({r.x + 0.5f * r.width, r.y + 0.5f * r.height});
    const float along = slab.depth / std::max(glm::dot(ray.direction, rotation * glm::vec3(0.0f, 0.0f, 1.0f)), 1e-3f);
    const float unitsPerPixel = 2.0f * slab.depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f) /
                                static_cast<float>(engine::Screen::height());
    t.SetLocalScale(glm::vec3(glm::vec2(r.width, r.height) * unitsPerPixel, 0.01f) / parentScale);
    t.SetRotation(rotation);
    t.SetPosition(ray.origin + ray.direction * along);
}

// Live: the hole opens, the flat faces clear and the 3D board stands behind them. Not live: the flat picture.
void TutorialBoardView::SetLive(bool live)
{
    live = live && !_models.empty() && std::none_of(_models.begin(), _models.end(), [](auto* m) { return !m; });
    const bool changed = live != _live;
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
    if (changed && _onLiveChanged) _onLiveChanged();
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

std::vector<int32_t> TutorialBoardView::TiersByTile() const
{
    std::vector<int32_t> tiers(static_cast<size_t>(std::max(_tiles.x * _tiles.y, 0)), 0);
    const glm::vec2 centre = 0.5f * glm::vec2(_tiles - 1);
    const auto place = [&](const engine::RectTransform* block, int32_t tier) {
        if (!block || !block->gameObject()->activeSelf() || _tilePitch <= 0.0f) return;
        const glm::vec2 at = block->anchoredPosition / _tilePitch;
        const glm::vec2 cell(at.x + centre.x, centre.y - at.y);
        const glm::ivec2 tile(glm::round(cell));
        if (glm::any(glm::greaterThan(glm::abs(cell - glm::vec2(tile)), glm::vec2(0.01f)))) return;  // on its way
        if (tile.x < 0 || tile.y < 0 || tile.x >= _tiles.x || tile.y >= _tiles.y) return;
        tiers[static_cast<size_t>(tile.y * _tiles.x + tile.x)] = tier;
    };
    for (size_t i = 0; i < _blocks.size(); ++i)
        place(_blocks[i], i < _script.pieces.size() ? _script.pieces[i].tier : _script.spawnTier);
    for (size_t i = 0; i < _nextTier.size() && i < _script.pieces.size(); ++i)
        place(_nextTier[i], _script.pieces[i].tier + 1);
    return tiers;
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

void TutorialBoardView::Play(float liveAfter)
{
    Stop();
    _phase = Phase::Rest;
    if (liveAfter <= 0.0f) SetLive(true);
    _routine = StartRoutine(Loop(liveAfter));
}

void TutorialBoardView::Show()
{
    if (_live) return;
    Stop();
    _phase = Phase::Rest;
    SetLive(true);
}

void TutorialBoardView::Stop()
{
    StopAllRoutines();  // the loop and any pop it started
    _routine = 0;
    _phase = Phase::Still;
    _runs = 0;
    Reset();
    SetLive(false);
}

// The script a few times over. Real time, as the panel it sits on: a paused game still shows how to play.
engine::Routine TutorialBoardView::Loop(float liveAfter)
{
    if (liveAfter > 0.0f) {
        co_await engine::WaitRealtime{liveAfter};
        SetLive(true);
    }
    if (START_DELAY > liveAfter) co_await engine::WaitRealtime{START_DELAY - liveAfter};
    while (true) {
        Reset();
        _phase = Phase::Rest;
        co_await engine::WaitRealtime{0.5f * REST_DURATION};
        _phase = Phase::Stroke;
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
        _phase = Phase::Slide;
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

        // Merged-away blocks leave; the one they joined turns into its next tier with the board's pop.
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
                StartRoutine(PlayBoardController::PopCoroutine(_nextTier[j]->transform(), true));
            }
        }
        if (_script.spawn.x >= 0 && _blocks.size() > _script.pieces.size() && _blocks.back()) {
            engine::RectTransform* newcomer = _blocks.back();
            newcomer->gameObject()->SetActive(true);
            newcomer->transform()->SetLocalScale(glm::vec3(0.0f));
            engine::Tween::Scale(newcomer->transform(), glm::vec3(1.0f), APPEAR_DURATION, engine::Ease::OutBack)
                .SetRealtime(true);
        }
        _phase = Phase::Merged;
        // The last run's result stays, and nothing more animates until the page is shown again.
        if (++_runs >= MAX_RUNS) break;
        co_await engine::WaitRealtime{REST_DURATION};
    }
    _routine = 0;
}
