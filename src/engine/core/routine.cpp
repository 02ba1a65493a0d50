#include "engine/core/routine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() { exception = std::current_exception(); }

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine()
{
    if (_handle) _handle.destroy();
}

// A routine never resumes in the frame it waited in, and end-of-frame waits are resumed by the render step only.
bool Routine::IsReady() const
{
    if (Done()) return false;
    const RoutineWait& w = _handle.promise().wait;
    if (w.kind == RoutineWait::Kind::EndOfFrame) return false;
    if (Time::frameCount() <= w.frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::GameTime:
            return Time::TimeNs() >= w.untilNs;
        case RoutineWait::Kind::RealTime:
            return Time::UnscaledTimeNs() >= w.untilNs;
        case RoutineWait::Kind::Until:
            return !w.predicate || w.predicate();
        default:
            return true;
    }
}

bool Routine::WaitsForEndOfFrame() const
{
    return !Done() && _handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame;
}

uint64_t Routine::WaitSequence() const { return Done() ? 0 : _handle.promise().wait.sequence; }

// How long the loop may sleep for this routine; a paused game clock never wakes it.
std::optional<int64_t> Routine::DueInNs() const
{
    if (Done()) return std::nullopt;
    const RoutineWait& w = _handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::GameTime: {
            const float scale = Time::timeScale();
            if (scale <= 0.0f) return std::nullopt;
            return std::max<int64_t>(0, static_cast<int64_t>(static_cast<double>(w.untilNs - Time::TimeNs()) / scale));
        }
        case RoutineWait::Kind::RealTime:
            return std::max<int64_t>(0, w.untilNs - Time::UnscaledTimeNs());
        case RoutineWait::Kind::Until:
            return std::nullopt;
        default:
            return 0;
    }
}

// An exception thrown inside the routine comes out here, where the frame loop's guard can catch it.
void Routine::Resume()
{
    if (Done()) return;
    _handle.promise().wait = RoutineWait{};
    _handle.resume();
    if (std::exception_ptr thrown = std::exchange(_handle.promise().exception, nullptr)) std::rethrow_exception(thrown);
}

namespace {
RoutineWait Wait(RoutineWait::Kind kind, int64_t untilNs = 0, std::function<bool()> predicate = {})
{
    RoutineWait wait;
    wait.kind = kind;
    wait.untilNs = untilNs;
    wait.predicate = std::move(predicate);
    return wait;
}
}  // namespace

namespace detail {
// The frame and a sequence number are stamped on every wait: nothing resumes in the frame it waited in, and
// routines due together resume in the order they waited.
void Suspend(Routine::Handle h, RoutineWait wait)
{
    static uint64_t sequence = 0;
    wait.frame = Time::frameCount();
    wait.sequence = ++sequence;
    h.promise().wait = std::move(wait);
}
}  // namespace detail

void WaitSeconds::await_suspend(Routine::Handle h) const
{
    detail::Suspend(h, Wait(RoutineWait::Kind::GameTime, Time::TimeNs() + Time::SecondsToNs(seconds)));
}

void WaitRealtime::await_suspend(Routine::Handle h) const
{
    detail::Suspend(h, Wait(RoutineWait::Kind::RealTime, Time::UnscaledTimeNs() + Time::SecondsToNs(seconds)));
}

void NextFrame::await_suspend(Routine::Handle h) const { detail::Suspend(h, Wait(RoutineWait::Kind::NextFrame)); }

void EndOfFrame::await_suspend(Routine::Handle h) const { detail::Suspend(h, Wait(RoutineWait::Kind::EndOfFrame)); }

void WaitUntil::await_suspend(Routine::Handle h) const
{
    detail::Suspend(h, Wait(RoutineWait::Kind::Until, 0, predicate));
}

}  // namespace engine
