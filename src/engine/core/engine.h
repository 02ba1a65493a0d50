#pragma once
// The frame loop and the owner of every object, behaviour, routine and scene.
// One Tick is one frame, in this order: time, pending scene load, Start, input and UI events,
// posted service answers, Update, routines, tweens, LateUpdate, render (the frame's DrawList built and handed to
// the platform), end-of-frame routines, deferred destruction.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_list_builder.h"

namespace engine {

class Platform;

class Engine {
public:
    using SceneBuilder = std::function<void()>;
    static constexpr int32_t PERSISTENT_SCENE = -1;
    static constexpr int64_t FIXED_STEP_NS = 16666667;  // 1/60 s, rounded up so 9 steps reach 0.15 s
    // A new scene comes up out of its own backdrop colour over this long from its first frame: the window never
    // shows the dark of an empty frame, and a cut between scenes reads as one soft change, too short to wait for.
    static constexpr int64_t SCENE_FADE_IN_NS = 350'000'000;

    static Engine& Instance();

    // --- running
    void SetPlatform(Platform* platform) { _platform = platform; }
    Platform* platform() const { return _platform; }
    void Tick(int64_t stepNs = FIXED_STEP_NS);
    void Shutdown();  // destroys every object, persistent ones too, forgets the scenes and resets the clocks
    void SetApplicationPause(bool paused);      // delivered to every behaviour at once
    void Post(std::function<void()> callback);  // runs on the next frame, before the updates (service answers)

    // --- redrawing on demand, asked by a window after the frame's updates
    // Whether the frame can show nothing the last one shown did not: no tween, live particle, routine due
    // now, input, pending scene, posted callback or showing ad, and this frame's draw list looks like the
    // one last shown (DrawList::LooksLike). Before any frame was shown, nothing is still. While nothing else
    // moves, the clock-driven light alone is brought up to date once every IDLE_LIGHT_INTERVAL_NS: a player who
    // only looks sees the day turn in small steps, and the idle window stays near 0 % of a core. At dawn, where
    // the light turns fastest and each step draws the whole scene again (about 30 ms on two cores), a step a
    // second cost about 3 % of a core; one every two seconds keeps it under 2 %.
    bool IsFrameStill();
    static constexpr int64_t IDLE_LIGHT_INTERVAL_NS = 2'000'000'000;
    void FrameShown();  // this frame's draw list is on screen now
    // Real nanoseconds until the next known change: the earliest routine wake (0 when one is due now),
    // none when no routine waits for a time.
    std::optional<int64_t> NextChangeDueNs() const;

    // --- what is drawn
    const DrawList& drawList() const { return _drawList; }  // the last frame's, built in Tick before Render
    // How much of the scene's backdrop colour still lies over the frame (1 on a scene's first frame, 0 once it
    // has faded in), from the unscaled time since that frame.
    float SceneFadeCover() const;

    // --- scenes
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void LoadSceneAsync(const std::string& name);  // built at the start of the next frame
    const std::string& ActiveSceneName() const { return _activeSceneName; }
    bool IsLoadingScene() const { return !_pendingScene.empty(); }

    // --- objects
    GameObject* CreateObject(const std::string& name, Transform* parent);
    void MarkDestroy(GameObject* object);
    void MakePersistent(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    size_t ObjectCount() const { return _objects.size(); }

    // --- behaviours and routines (used by Behaviour)
    void RegisterBehaviour(Behaviour* behaviour);
    void UnregisterBehaviour(Behaviour* behaviour);
    RoutineId StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(Behaviour* owner);
    size_t RunningRoutineCount() const;

private:
    struct RunningRoutine {
        Behaviour* owner;
        RoutineId id;
        Routine routine;
        bool stopped = false;
    };

    void BuildPendingScene();
    void RunPosted();
    void RunStarts();
    void RunUpdates(bool late);
    void ResumeRoutines(bool endOfFrame);
    void DestroyMarked();
    void DestroyNow(std::vector<GameObject*> objects);
    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
    void CompactRoutines();

    Platform* _platform = nullptr;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Behaviour*> _behaviours;
    std::vector<Behaviour*> _awaitingAwake;  // created while a scene is being built
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    std::vector<std::function<void()>> _posted;
    RoutineId _nextRoutineId = 1;
    std::map<std::string, SceneBuilder> _scenes;
    std::string _pendingScene;
    std::string _activeSceneName;
    int32_t _activeSceneId = 0;
    bool _buildingScene = false;
    bool _hasMarked = false;
    DrawListBuilder _drawListBuilder;
    DrawList _drawList;   // this frame's
    DrawList _shownList;  // the one on screen, copied into the same room
    bool _anyShown = false;
    std::optional<int64_t> _sceneFirstFrameNs;  // unscaled time of the active scene's first frame, once drawn
    int64_t _shownAtNs = 0;                     // unscaled time of the frame last shown
};

}  // namespace engine
