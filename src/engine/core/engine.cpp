/*
 * Drives the game frame by frame over three lists: owned objects, raw behaviour pointers and
 * running routines. Tick takes them through a fixed sequence, and behaviour hooks, routines and
 * posted callbacks go through FaultGuard::Run, so a throw ends that call alone. Removal is always
 * in two steps, because hooks can create or destroy things while a list is being walked: objects
 * are marked, behaviour slots set to null and routines flagged, and the memory goes later in
 * DestroyNow and CompactRoutines. IsFrameStill and FrameShown compare the draw list Tick built
 * with the one last on screen.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/fault_guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/render/render_settings.h"
#include "engine/services/ad_sdk.h"
#include "engine/services/house_ad_sdk.h"
#include "engine/services/http_client.h"
#include "engine/tween/tween.h"

namespace engine {

Engine& Engine::Instance()
{
    static Engine engine;
    return engine;
}

void Engine::Tick(int64_t stepNs)
{
    Time::Advance(stepNs);
    // Built before RunStarts, so a new scene's active behaviours get Awake, Start and their first
    // Update within one frame.
    BuildPendingScene();
    RunStarts();
    Input::BeginFrame();
    if (_platform) _platform->PollEvents();
    Input::DispatchQueuedEvents();
    RunPosted();
    AdSdk::DeliverEvents();
    HttpClient::Poll();  // answers land before the updates and routines that wait for them
    RunUpdates(false);
    ResumeRoutines(false);
    Tween::AdvanceAll();
    RunUpdates(true);
    if (_platform) {
        // Stamped before Build asks for the fade cover, so a scene's first frame measures zero
        // elapsed time and is fully covered.
        if (!_sceneFirstFrameNs && !_activeSceneName.empty()) _sceneFirstFrameNs = Time::UnscaledTimeNs();
        _drawListBuilder.Build(_objects, _platform->ScreenSize(), _drawList, SceneFadeCover());
        _platform->Render(_drawList);
    }
    ResumeRoutines(true);
    // Last in the frame: what a hook or routine marked stays valid through the render and the
    // end-of-frame routines.
    DestroyMarked();
}

void Engine::Shutdown()
{
    AdSdk::SetInstance(nullptr);  // joins its thread and closes its overlay while the objects still exist
    // Copied to raw pointers first, since DestroyNow erases from _objects itself.
    std::vector<GameObject*> all;
    for (const auto& object : _objects) all.push_back(object.get());
    DestroyNow(all);
    // DestroyNow stops only routines with a destroyed owner; those started without one end here.
    _routines.clear();
    HttpClient::Shutdown();  // whatever is still in flight is dropped, so a dead server never holds the quit
    _posted.clear();
    _behaviours.clear();
    _awaitingAwake.clear();
    _pendingScene.clear();
    _activeSceneName.clear();
    _scenes.clear();
    _drawList.Clear();  // lets go of the meshes
    _shownList.Clear();
    _anyShown = false;
    _sceneFirstFrameNs.reset();
    Tween::KillAll();
    Input::Reset();
    Time::Reset();
}

void Engine::Post(std::function<void()> callback) { _posted.push_back(std::move(callback)); }

void Engine::RunPosted()
{
    std::vector<std::function<void()>> posted;
    // Swapped out before running, so a callback that posts another neither disturbs this loop nor
    // runs it in the same frame.
    posted.swap(_posted);
    for (auto& callback : posted) FaultGuard::Run("a posted callback", nullptr, callback);
}

void Engine::SetApplicationPause(bool paused)
{
    AdSdk::SetApplicationPause(paused);
    // Walked by index with the size read afresh: a hook may add behaviours, which can move the
    // vector's storage, and an unregistered one leaves a null slot.
    for (size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (b && b->_awoken)
            FaultGuard::Run("OnApplicationPause", b->gameObject(), [&] { b->OnApplicationPause(paused); });
    }
}

// --- redrawing on demand

namespace {
// Counts a press and a release as well as a held state, so the frame in which a button or key goes
// up is still redrawn.
bool InputLive()
{
    if (Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) return true;
    for (int32_t k = 0; k < static_cast<int32_t>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        if (Input::GetKey(key) || Input::GetKeyDown(key) || Input::GetKeyUp(key)) return true;
    }
    return false;
}

bool AdShowing()
{
    const HouseAdSdk* ads = HouseAdSdk::Active();
    return ads && ads->record().showing != 0;
}
}  // namespace

bool Engine::IsFrameStill()
{
    if (!_anyShown || _drawList.particlesLive) return false;
    // Two grades of difference: anything beyond light redraws at once, light alone only when the
    // interval has passed. A light-only change 1.5 s after the last shown frame goes on to the
    // tests below; at 2 s it returns false here.
    if (!_drawList.LooksLike(_shownList) &&
        (!_drawList.DiffersOnlyInLight(_shownList) || Time::UnscaledTimeNs() - _shownAtNs >= IDLE_LIGHT_INTERVAL_NS)) {
        return false;
    }
    if (Tween::ActiveCount() > 0 || !_pendingScene.empty() || !_posted.empty() || InputLive() || AdShowing()) {
        return false;
    }
    // A routine due later leaves the frame still; only one due now (0) makes it live.
    const std::optional<int64_t> due = NextChangeDueNs();
    return !(due && *due == 0);
}

void Engine::FrameShown()
{
    _shownList = _drawList;
    _anyShown = true;
    // Restarts the idle light interval, whatever caused this frame to be shown.
    _shownAtNs = Time::UnscaledTimeNs();
}

std::optional<int64_t> Engine::NextChangeDueNs() const
{
    // The minimum over routines that wait for a time: with waits of 500 ms and 200 ms left the
    // answer is 200 ms. Stopped routines still in the list are passed over.
    std::optional<int64_t> earliest;
    for (const auto& r : _routines) {
        if (r->stopped) continue;
        const std::optional<int64_t> due = r->routine.DueInNs();
        if (due && (!earliest || *due < *earliest)) earliest = due;
    }
    return earliest;
}

// Eased out: most of the scene is there within the first frames, and the last of the veil goes unnoticed.
float Engine::SceneFadeCover() const
{
    if (!_sceneFirstFrameNs) return 0.0f;
    // Halfway, at 175 ms of 350, left is 0.5 and the cover 0.25. A negative time is clamped to 0,
    // so the cover never exceeds 1.
    const int64_t since = Time::UnscaledTimeNs() - *_sceneFirstFrameNs;
    if (since >= SCENE_FADE_IN_NS) return 0.0f;
    const float left = 1.0f - static_cast<float>(std::max<int64_t>(since, 0)) / static_cast<float>(SCENE_FADE_IN_NS);
    return left * left;
}

// --- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _scenes[name] = std::move(builder); }

void Engine::LoadSceneAsync(const std::string& name)
{
    // An unknown name leaves an earlier request standing; a known one replaces it, so the last
    // request before the next frame wins.
    if (!_scenes.count(name)) {
        Log::Error("Scene not registered: " + name);
        return;
    }
    _pendingScene = name;
}

void Engine::BuildPendingScene()
{
    if (_pendingScene.empty()) return;
    // Emptied before the builder runs, so a load requested by the builder or an Awake is kept for
    // the next frame. The explicit clear is needed because a moved-from string has no guaranteed
    // content, and empty means nothing is pending.
    const std::string name = std::move(_pendingScene);
    _pendingScene.clear();

    std::vector<GameObject*> old;
    for (const auto& object : _objects) {
        if (object->sceneId() != PERSISTENT_SCENE) old.push_back(object.get());
    }
    DestroyNow(old);
    // The ambient light is the scene's own; the graphics level's switches carry on.
    RenderSettings::ResetSceneLighting();

    // Raised after the old objects are gone and before the builder runs, so objects built without
    // a parent carry the new scene's number.
    ++_activeSceneId;
    _activeSceneName = name;
    _sceneFirstFrameNs.reset();
    // While set, RegisterBehaviour queues behaviours instead of waking them, so each Awake finds
    // the whole scene built.
    _buildingScene = true;
    _scenes[name]();
    _buildingScene = false;

    std::vector<Behaviour*> awaiting;
    // The flag is already down, so a behaviour created inside one of these Awakes is woken at once
    // and never joins this list.
    awaiting.swap(_awaitingAwake);
    for (Behaviour* b : awaiting) {
        b->_awoken = true;
        FaultGuard::Run("Awake", b->gameObject(), [b] { b->Awake(); });
    }
}

// --- objects

GameObject* Engine::CreateObject(const std::string& name, Transform* parent)
{
    // A child takes its parent's scene: one created under a persistent object survives scene loads
    // too.
    const int32_t scene = parent ? parent->gameObject()->sceneId() : _activeSceneId;
    _objects.push_back(std::make_unique<GameObject>(name, scene));
    // The pointer stays good as _objects grows, since only the unique_ptrs move.
    GameObject* object = _objects.back().get();
    if (parent) object->transform().SetParent(parent);
    return object;
}

void Engine::CollectSubtree(GameObject* root, std::vector<GameObject*>& out)
{
    out.push_back(root);
    for (Transform* child : root->transform().children()) CollectSubtree(child->gameObject(), out);
}

// Only marks; the objects stay allocated until DestroyNow. Children are marked with their parent,
// and RunUpdates skips them all from now on.
void Engine::MarkDestroy(GameObject* object)
{
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->_markedForDestroy = true;
    _hasMarked = true;
}

void Engine::MakePersistent(GameObject* object)
{
    // Climbs to the top first, so a tree is persistent as a whole and a scene load never frees
    // part of it.
    GameObject* root = object;
    while (root->transform().parent()) root = root->transform().parent()->gameObject();
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) o->_sceneId = PERSISTENT_SCENE;
}

void Engine::DestroyMarked()
{
    if (!_hasMarked) return;
    // Lowered before the hooks run, so an OnDestroy that marks further objects raises it again for
    // the next pass.
    _hasMarked = false;
    std::vector<GameObject*> marked;
    for (const auto& object : _objects) {
        if (object->_markedForDestroy) marked.push_back(object.get());
    }
    DestroyNow(marked);
}

// Works in passes over the whole batch: hooks first, then detaching, then freeing. An OnDestroy
// can therefore still reach the other objects being destroyed with it. The list is taken by value,
// apart from _objects, which shrinks here.
void Engine::DestroyNow(std::vector<GameObject*> objects)
{
    if (objects.empty()) return;
    for (GameObject* object : objects) {
        object->_markedForDestroy = true;
        for (const auto& component : object->components()) {
            auto* b = dynamic_cast<Behaviour*>(component.get());
            if (!b) continue;
            StopRoutines(b);
            // A behaviour that never got its Awake gets no OnDestroy either.
            if (b->_awoken) FaultGuard::Run("OnDestroy", object, [b] { b->OnDestroy(); });
        }
        Tween::Kill(object);
    }
    const std::unordered_set<GameObject*> doomed(objects.begin(), objects.end());
    // Detach first so that destroying a parent never touches a child already freed.
    for (GameObject* object : objects) object->transform().SetParent(nullptr);
    std::erase_if(_objects, [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) > 0; });
    // Null slots are squeezed out only here, where no loop over _behaviours is running; doing it
    // in UnregisterBehaviour would shift the indices under a running hook loop.
    std::erase(_behaviours, nullptr);
    CompactRoutines();
}

// --- behaviours

void Engine::RegisterBehaviour(Behaviour* behaviour)
{
    _behaviours.push_back(behaviour);
    if (_buildingScene) {
        _awaitingAwake.push_back(behaviour);
        return;
    }
    // Outside a scene build, Awake has run by the time this returns. The flag is set first, so
    // OnDestroy still follows an Awake that threw.
    behaviour->_awoken = true;
    FaultGuard::Run("Awake", behaviour->gameObject(), [behaviour] { behaviour->Awake(); });
}

void Engine::UnregisterBehaviour(Behaviour* behaviour)
{
    // The slot becomes null rather than being erased, which keeps positions and length steady for
    // a loop in progress.
    std::replace(_behaviours.begin(), _behaviours.end(), behaviour, static_cast<Behaviour*>(nullptr));
    std::erase(_awaitingAwake, behaviour);
    StopRoutines(behaviour);
}

void Engine::RunStarts()
{
    // The size is read each round, so a behaviour created by a Start can get its own Start in this
    // same pass. An inactive one is tried again each frame.
    for (size_t i = 0; i < _behaviours.size(); ++i) {
        Behaviour* b = _behaviours[i];
        if (b && b->_awoken && !b->_started && b->isActiveAndEnabled()) {
            // Set before the call, so a Start that throws is not repeated.
            b->_started = true;
            FaultGuard::Run("Start", b->gameObject(), [b] { b->Start(); });
        }
    }
}

void Engine::RunUpdates(bool late)
{
    const size_t count = _behaviours.size();  // behaviours created now wait for their Start
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = _behaviours[i];
        if (!b || !b->_started || !b->isActiveAndEnabled() || b->gameObject()->IsMarkedForDestroy()) continue;
        if (late) {
            FaultGuard::Run("LateUpdate", b->gameObject(), [b] { b->LateUpdate(); });
        } else {
            FaultGuard::Run("Update", b->gameObject(), [b] { b->Update(); });
        }
    }
}

// --- routines

RoutineId Engine::StartRoutine(Behaviour* owner, Routine routine)
{
    // Ids count up from 1, which leaves 0 to mean that nothing was started.
    if (routine.Done()) return 0;
    const RoutineId id = _nextRoutineId++;
    // Held by pointer: the first resume may start more routines and grow _routines while entry is
    // in use.
    _routines.push_back(std::make_unique<RunningRoutine>(RunningRoutine{owner, id, std::move(routine)}));
    RunningRoutine* entry = _routines.back().get();
    // Runs up to its first wait, as the caller expects.
    FaultGuard::Run("a routine", owner ? owner->gameObject() : nullptr, [entry] { entry->routine.Resume(); });
    return id;
}

void Engine::StopRoutine(RoutineId id)
{
    // Only flags the routine, as it may be the one running; an id no longer in the list changes
    // nothing.
    for (auto& r : _routines) {
        if (r->id == id) r->stopped = true;
    }
}

void Engine::StopRoutines(Behaviour* owner)
{
    for (auto& r : _routines) {
        if (r->owner == owner) r->stopped = true;
    }
}

size_t Engine::RunningRoutineCount() const
{
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                             [](const auto& r) { return !r->stopped && !r->routine.Done(); }));
}

void Engine::ResumeRoutines(bool endOfFrame)
{
    // Collected before any is resumed, so a routine that starts or becomes ready during this pass
    // waits for a later one.
    std::vector<RunningRoutine*> ready;
    for (const auto& r : _routines) {
        if (!r->stopped && (endOfFrame ? r->routine.WaitsForEndOfFrame() : r->routine.IsReady()))
            ready.push_back(r.get());
    }
    // Due together, the one that began waiting first goes first (a move's slides land before its spawn).
    std::stable_sort(ready.begin(), ready.end(), [](const RunningRoutine* a, const RunningRoutine* b) {
        return a->routine.WaitSequence() < b->routine.WaitSequence();
    });
    for (RunningRoutine* r : ready) {
        // Checked again, because a routine resumed earlier in this loop may have stopped this one.
        if (!r->stopped) {
            FaultGuard::Run("a routine", r->owner ? r->owner->gameObject() : nullptr, [r] { r->routine.Resume(); });
        }
    }
    CompactRoutines();
}

void Engine::CompactRoutines()
{
    // A routine may stop itself while it runs; its frame is freed only here, outside any resume.
    std::erase_if(_routines, [](const auto& r) { return r->stopped || r->routine.Done(); });
}

}  // namespace engine
