#pragma once
// A small board on a tutorial page playing one scripted swipe again and again: a finger strokes, the
// blocks slide, equal ones merge into the next tier with the board's pop, a newcomer appears. It runs only while
// its page is at rest and the tutorial open; stopped, it shows the script's first layout and nothing animates.
// While it runs the board is live: the country's real building models stand on camera-facing 3D tiles in front of
// the camera, seen through a hole cut in the panel (the interface draws over all 3D). Stopped, the flat drawn
// picture shows again and every 3D part is inactive.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class TutorialBoardView : public engine::Behaviour {
public:
    static constexpr float START_DELAY = 0.35f;    // after the box has opened or the strip has settled
    static constexpr float HAND_DURATION = 0.45f;  // the finger's stroke, which leads the slide
    static constexpr float SLIDE_DURATION = 0.3f;  // slower than a real move, so the eye can follow it
    static constexpr float POP_SWELL = 1.15f;      // the board's merge pop
    static constexpr float POP_STEP = 0.08f;
    static constexpr float APPEAR_DURATION = 0.25f;
    static constexpr float REST_DURATION = 1.4f;  // the result stays before the next run
    // Camera-facing depths: the models stand at BlockViewController::DISTANCE, the tiles and plate behind them.
    static constexpr float TILE_DEPTH = 9.0f;
    static constexpr float PLATE_DEPTH = 9.5f;
    static constexpr float PLATE_MARGIN = 4.0f;  // pixels the plate reaches under the hole's edges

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

    // A flat 3D slab standing behind an interface rectangle, in one colour whatever the light.
    struct Slab {
        engine::RectTransform* rect = nullptr;
        engine::GameObject* quad = nullptr;  // a child of rect, on the "UI" layer
        float depth = 0;
        float margin = 0;  // pixels beyond the rectangle on every side
    };
    // --- the live picture, set in the scene
    std::array<engine::Prefab, 8> _blockPrefabs;        // by WorldManager::Country
    std::vector<engine::RectTransform*> _modelAnchors;  // where a model stands: inside every block of the script
    std::vector<int32_t> _modelTiers;                   // per anchor
    std::vector<Slab> _slabs;                           // the board's plate and its tiles
    std::vector<engine::Image*> _seeThrough;            // cleared while live: what covers the hole
    std::vector<engine::GameObject*> _liveParts;        // active only while live
    std::vector<engine::GameObject*> _stillParts;       // active only while not

    // --- state
    std::vector<engine::GameObject*> _models;  // per anchor, null where the template made none

    void Awake() override;  // the first layout
    void BuildModels();     // once, as the scene starts: the models of the country being played
    void LateUpdate() override;

    void Play();  // from the start of the script, after START_DELAY
    void Stop();  // at once, back to the first layout
    bool IsPlaying() const { return _routine != 0; }
    bool IsLive() const { return _live; }

    glm::vec2 TilePosition(glm::ivec2 tile) const;

private:
    engine::Routine Loop();
    void Reset();
    void SetLive(bool live);
    void PlaceSlab(const Slab& slab) const;

    engine::RoutineId _routine = 0;
    bool _live = false;
    std::vector<glm::vec4> _seeThroughColors;  // as built
};
