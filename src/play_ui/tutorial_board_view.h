#pragma once
// A small board on a tutorial page playing one scripted swipe again and again: a finger strokes, the
// blocks slide, equal ones merge into the next tier with the board's own pop, a newcomer appears. It plays a few
// runs while its page is at rest and the tutorial open, then rests on the result; stopped, it shows the script's
// first layout and nothing animates.
// Live, the country's real building models stand on camera-facing 3D tiles in front of the camera, seen through
// a hole cut in the panel (the interface draws over all 3D); nothing 3D reaches past the box, where the dimmer
// would show it. A page turned to goes live on its first frame; not live, the flat drawn picture shows and every
// 3D part is inactive.
#include <array>
#include <cstdint>
#include <functional>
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
    static constexpr float START_DELAY = 0.35f;    // from Play to the first run: a turned page has landed
    static constexpr float HAND_DURATION = 0.45f;  // the finger's stroke, which leads the slide
    static constexpr float SLIDE_DURATION = 0.3f;  // slower than a real move, so the eye can follow it
    static constexpr float APPEAR_DURATION = 0.25f;
    static constexpr float REST_DURATION = 1.4f;  // the result stays before the next run
    static constexpr int32_t MAX_RUNS = 6;        // then it rests on the result: a tutorial left open sleeps
    // Camera-facing depths: the models stand at BlockViewController::DISTANCE, the tiles and plate behind them.
    static constexpr float TILE_DEPTH = 9.0f;
    static constexpr float PLATE_DEPTH = 9.5f;
    static constexpr float PLATE_MARGIN = 4.0f;  // pixels the plate reaches under the hole's edges

    // Where a run is, for the state dump and tests.
    enum class Phase : int32_t { Still, Rest, Stroke, Slide, Merged };
    static const char* PhaseName(Phase phase);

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
    std::vector<engine::RectTransform*> _modelAnchors;  // where a model and its tier tag stand: in every block
    std::vector<int32_t> _modelTiers;                   // per anchor
    std::vector<Slab> _slabs;                           // the board's plate and its tiles
    std::vector<engine::Image*> _seeThrough;            // cleared while live: what covers the hole
    std::vector<engine::GameObject*> _liveParts;        // active only while live
    std::vector<engine::GameObject*> _stillParts;       // active only while not
    engine::RectTransform* _clip = nullptr;             // the box: the 3D shows within it only
    std::function<void()> _onLiveChanged;               // the screen opens the box's own hole while any board is live

    // --- state
    std::vector<engine::GameObject*> _models;  // per anchor, null where the template made none

    void Awake() override;  // the first layout
    void BuildModels();     // once, as the scene starts: the models of the country being played
    void LateUpdate() override;

    void Play(float liveAfter = 0.0f);  // live after liveAfter seconds (at once by default), runs from START_DELAY
    void Show();                        // live and still on the first layout, unless it plays already
    void Stop();                        // at once, back to the first layout
    bool IsPlaying() const { return _routine != 0; }
    bool IsLive() const { return _live; }
    Phase GetPhase() const { return _phase; }
    int32_t GetRuns() const { return _runs; }

    glm::vec2 TilePosition(glm::ivec2 tile) const;
    // The tier of the block at rest on each tile, row by row from the top; 0 where none stands (or it moves).
    std::vector<int32_t> TiersByTile() const;

private:
    engine::Routine Loop(float liveAfter);
    void Reset();
    void SetLive(bool live);
    void PlaceSlab(const Slab& slab) const;
    void ClipModels();

    engine::RoutineId _routine = 0;
    bool _live = false;
    Phase _phase = Phase::Still;
    int32_t _runs = 0;
    std::vector<glm::vec4> _seeThroughColors;  // as built
};
