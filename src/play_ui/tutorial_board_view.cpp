#include "play_ui/tutorial_board_view.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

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

void TutorialBoardView::Awake() { Reset(); }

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
}

// The script on a loop. Real time, as the panel it sits on: a paused game still shows how to play.
engine::Routine TutorialBoardView::Loop()
{
    co_await engine::WaitRealtime{START_DELAY};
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
