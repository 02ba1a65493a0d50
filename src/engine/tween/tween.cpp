/*
 * Keeps the tweens in one list and moves them on at each AdvanceAll. The factory methods wrap
 * their work in two closures, one that reads the start value and one that writes the mixed value,
 * and pass them to Add, which returns a handle holding just an id. AdvanceAll waits out the delay,
 * runs begin once, then feeds eased progress to apply until the duration is over. The list has no
 * lock, so calls must come from one thread.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/fault_guard.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Add fills this by position, so a field added or moved here must be matched there.
struct TweenState {
    Tween::Id id;
    GameObject* target;
    // Read on the clock that realtime selects; the two must change together.
    int64_t createdNs;
    int64_t delayNs = 0;
    int64_t durationNs;
    bool realtime = false;
    bool begun = false;
    // Set for finished tweens as well as cancelled ones; the entry stays in the list until
    // AdvanceAll sweeps it.
    bool killed = false;
    Ease ease;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
};

// Tweens are held by pointer so that a callback adding one, which may regrow the vector, does not
// move the state AdvanceAll is working on.
struct Registry {
    std::vector<std::unique_ptr<TweenState>> tweens;
    Tween::Id nextId = 1;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

// Null once the tween has been removed, which turns later calls on its handle into no-ops. A
// killed tween is still found until the sweep.
TweenState* Lookup(Tween::Id id)
{
    for (auto& t : R().tweens) {
        if (t->id == id) return t.get();
    }
    return nullptr;
}

int64_t Now(const TweenState& t) { return t.realtime ? Time::UnscaledTimeNs() : Time::TimeNs(); }

// Passes through every point, with the ends repeated, so the minimap's hop starts and lands where it should.
glm::vec3 CatmullRom(const std::vector<glm::vec3>& p, float u)
{
    // Needs at least two points, which Spline ensures: with one, segments - 1 would wrap around.
    const size_t segments = p.size() - 1;
    const float scaled = u * static_cast<float>(segments);
    // The cap matters at u = 1: with four points scaled is 3, i is held at 2 and t becomes 1,
    // which gives the last point.
    const size_t i = std::min(static_cast<size_t>(scaled), segments - 1);
    const float t = scaled - static_cast<float>(i);
    const glm::vec3& p1 = p[i];
    const glm::vec3& p2 = p[i + 1];
    const glm::vec3& p0 = i == 0 ? p1 : p[i - 1];
    const glm::vec3& p3 = i + 2 < p.size() ? p[i + 2] : p2;
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
}  // namespace

// The delay counts from the tween's creation, not from this call, and replaces an earlier one.
Tween::Handle& Tween::Handle::SetDelay(float seconds)
{
    if (TweenState* t = Lookup(_id)) t->delayNs = Time::SecondsToNs(seconds);
    return *this;
}

// Switching clocks restarts the tween's start on the new clock, so it neither jumps nor stalls.
Tween::Handle& Tween::Handle::SetRealtime(bool realtime)
{
    if (TweenState* t = Lookup(_id)) {
        if (t->realtime != realtime) t->createdNs = realtime ? Time::UnscaledTimeNs() : Time::TimeNs();
        t->realtime = realtime;
    }
    return *this;
}

Tween::Handle& Tween::Handle::OnComplete(std::function<void()> callback)
{
    if (TweenState* t = Lookup(_id)) t->onComplete = std::move(callback);
    return *this;
}

// The start values are read by begin when the tween starts, after its delay, not when it is made.
Tween::Handle Tween::Add(GameObject* target, float duration, Ease ease, std::function<void()> begin,
                         std::function<void(float)> apply)
{
    Registry& r = R();
    auto state = std::make_unique<TweenState>(TweenState{r.nextId++,
                                                         target,
                                                         Time::TimeNs(),
                                                         0,
                                                         Time::SecondsToNs(std::max(duration, 0.0f)),
                                                         false,
                                                         false,
                                                         false,
                                                         ease,
                                                         std::move(begin),
                                                         std::move(apply),
                                                         {}});
    // Taken before the move, which leaves state null.
    const Id id = state->id;
    r.tweens.push_back(std::move(state));
    return Handle(id);
}

// Each kind of tween reads its start when it begins and mixes towards the target.
Tween::Handle Tween::Move(Transform* t, const glm::vec3& worldTarget, float duration, Ease ease)
{
    // Shared because begin writes the start value and apply reads it from a separate closure. Both
    // closures keep the raw transform, so the tween has to be killed before the transform is
    // destroyed.
    auto from = std::make_shared<glm::vec3>();
    return Add(
        t->gameObject(), duration, ease, [t, from] { *from = t->position(); },
        [t, from, worldTarget](float k) { t->SetPosition(glm::mix(*from, worldTarget, k)); });
}

Tween::Handle Tween::MoveLocal(Transform* t, const glm::vec3& localTarget, float duration, Ease ease)
{
    auto from = std::make_shared<glm::vec3>();
    return Add(
        t->gameObject(), duration, ease, [t, from] { *from = t->localPosition(); },
        [t, from, localTarget](float k) { t->SetLocalPosition(glm::mix(*from, localTarget, k)); });
}

Tween::Handle Tween::Scale(Transform* t, const glm::vec3& target, float duration, Ease ease)
{
    auto from = std::make_shared<glm::vec3>();
    return Add(
        t->gameObject(), duration, ease, [t, from] { *from = t->localScale(); },
        [t, from, target](float k) { t->SetLocalScale(glm::mix(*from, target, k)); });
}

Tween::Handle Tween::Rotate(Transform* t, const glm::quat& localTarget, float duration, Ease ease)
{
    // Slerp turns at an even rate along the shorter arc, unlike EulerAngles, which mixes each
    // angle as a plain number.
    auto from = std::make_shared<glm::quat>();
    return Add(
        t->gameObject(), duration, ease, [t, from] { *from = t->localRotation(); },
        [t, from, localTarget](float k) { t->SetLocalRotation(glm::slerp(*from, localTarget, k)); });
}

// Angles do not wrap: from 350 to 10 degrees the halfway value is 180, so the object turns back
// the long way.
Tween::Handle Tween::EulerAngles(Transform* t, const glm::vec3& localDegrees, float duration, Ease ease)
{
    auto from = std::make_shared<glm::vec3>();
    return Add(
        t->gameObject(), duration, ease, [t, from] { *from = t->localEulerAngles(); },
        [t, from, localDegrees](float k) { t->SetLocalEulerAngles(glm::mix(*from, localDegrees, k)); });
}

Tween::Handle Tween::Value(GameObject* target, std::function<float()> from, float to, float duration, Ease ease,
                           std::function<void(float)> apply)
{
    auto start = std::make_shared<float>();
    // With a start of 2 and a target of 10, an eased progress of 0.25 applies 4.
    return Add(
        target, duration, ease, [from, start] { *start = from(); },
        [start, to, apply](float k) { apply(*start + (to - *start) * k); });
}

Tween::Handle Tween::Spline(Transform* t, std::vector<glm::vec3> points, float duration, Ease ease)
{
    // With no points the object is held where it stands now, at creation; a single point is
    // doubled to make the two CatmullRom needs, so the object jumps there and stays.
    if (points.empty()) points.push_back(t->position());
    if (points.size() == 1) points.push_back(points.front());
    auto path = std::make_shared<std::vector<glm::vec3>>(std::move(points));
    // The path is fixed at creation, so there is no start to read, but AdvanceAll calls begin
    // unchecked and needs something callable.
    return Add(
        t->gameObject(), duration, ease, [] {}, [t, path](float k) { t->SetPosition(CatmullRom(*path, k)); });
}

// Marked, not erased: Kill may come from a tween's own callback while the list is being walked.
void Tween::Kill(GameObject* target)
{
    for (auto& t : R().tweens) {
        if (t->target == target) t->killed = true;
    }
}

void Tween::Kill(Id id)
{
    if (TweenState* t = Lookup(id)) t->killed = true;
}

// Tweens still waiting out their delay count as well.
bool Tween::IsTweening(const GameObject* target)
{
    return std::any_of(R().tweens.begin(), R().tweens.end(),
                       [target](const auto& t) { return t->target == target && !t->killed; });
}

// Destroys the states at once instead of marking them, so it must not be called from a begin or
// apply closure, whose state AdvanceAll still uses afterwards.
void Tween::KillAll() { R().tweens.clear(); }

size_t Tween::ActiveCount()
{
    return static_cast<size_t>(
        std::count_if(R().tweens.begin(), R().tweens.end(), [](const auto& t) { return !t->killed; }));
}

// Runs in the frame order after routines; completions may start new tweens, which join this pass.
void Tween::AdvanceAll()
{
    Registry& r = R();
    // Completion callbacks may add tweens; those are appended and advanced in this pass too.
    for (size_t i = 0; i < r.tweens.size(); ++i) {
        TweenState* t = r.tweens[i].get();
        if (t->killed) continue;
        // Created at 10 s with a 0.5 s delay, a tween has run 0.2 s at 10.7 s; with a duration of
        // 0.8 s its progress is 0.25. A negative result means the delay is not over.
        const int64_t elapsed = Now(*t) - t->createdNs - t->delayNs;
        if (elapsed < 0) continue;
        if (!t->begun) {
            // The start value is read right before the first apply, in the same pass.
            t->begun = true;
            t->begin();
        }
        // A zero duration skips the division, and the cap turns a late frame into exactly 1, for
        // which Evaluate returns 1. Dividing as double keeps precision that large nanosecond
        // counts would lose in float.
        const float progress = t->durationNs <= 0
                                   ? 1.0f
                                   : std::min(1.0f, static_cast<float>(static_cast<double>(elapsed) / t->durationNs));
        t->apply(Evaluate(t->ease, progress));
        if (progress >= 1.0f) {
            // Marked before the callback, so IsTweening no longer counts this tween there and a
            // Kill of the object spares whatever the callback starts afterwards.
            t->killed = true;
            if (t->onComplete) {
                // Moved to a local so that the callable outlives its state if the callback calls
                // KillAll.
                auto done = std::move(t->onComplete);
                FaultGuard::Run("a tween's OnComplete", t->target, done);
            }
        }
    }
    // Removal waits until the walk is over, so the indices stay valid during it.
    std::erase_if(r.tweens, [](const auto& t) { return t->killed; });
}

}  // namespace engine
