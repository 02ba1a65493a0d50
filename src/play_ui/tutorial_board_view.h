#pragma once
// A small drawn board on a tutorial page playing one scripted swipe again and again: a finger strokes, the
// blocks slide, equal ones merge into the next tier with the board's pop, a newcomer appears. It runs only while
// its page is at rest and the tutorial open; stopped, it shows the script's first layout and nothing animates.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"

namespace engine {
class RectTransform;
}

class TutorialBoardView : public engine::Behaviour {
public:
    static constexpr float START_DELAY = 0.35f;    // after the box has opened or the strip has settled
    static constexpr float HAND_DURATION = 0.45f;  // the finger's stroke, which leads the slide
    static constexpr float SLIDE_DURATION = 0.3f;  // slower than a real move, so the eye can follow it
    static constexpr float POP_SWELL = 1.15f;      // the board's merge pop
    static constexpr float POP_STEP = 0.08f;
    static constexpr float APPEAR_DURATION = 0.25f;
    static constexpr float REST_DURATION = 1.4f;  // the result stays before the next run

    // One block of the script: its tile (column, row from the top) before and after the swipe.
    struct Piece {
        glm::ivec2 from{0};
        glm::ivec2 to{0};
        int32_t tier = 1;
        bool mergesAway = false;  // ends inside the piece that stays on its tile, which goes up one tier
    };
    struct Script {
        std::vector<Piece> pieces;
        glm::ivec2 spawn{-1};  // the newcomer's tile after the move; none when negative
        int32_t spawnTier = 1;
        glm::vec2 handFrom{0.0f}, handTo{0.0f};  // the finger's stroke, in the hand's parent's units
    };

    // --- set in the scene
    std::vector<engine::RectTransform*> _blocks;    // one per piece, then the newcomer
    std::vector<engine::RectTransform*> _nextTier;  // per piece: what it becomes when joined, else null
    engine::RectTransform* _hand = nullptr;         // shown while the board plays
    float _tilePitch = 1.0f;                        // board units from one tile to the next
    glm::ivec2 _tiles{4, 4};                        // columns and rows, about the board's centre
    Script _script;

    void Awake() override;  // the first layout

    void Play();  // from the start of the script, after START_DELAY
    void Stop();  // at once, back to the first layout
    bool IsPlaying() const { return _routine != 0; }

    glm::vec2 TilePosition(glm::ivec2 tile) const;

private:
    engine::Routine Loop();
    void Reset();

    engine::RoutineId _routine = 0;
};
