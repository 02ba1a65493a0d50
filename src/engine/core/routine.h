#pragma once
// Timed routines on C++20 coroutines. A behaviour starts one with StartRoutine; it runs at once up to
// its first wait and is resumed by the engine when the wait is over. Routines end with their owner.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    int64_t untilNs = 0;
    uint64_t frame = 0;     // frame of the suspension: nothing but EndOfFrame resumes in that frame
    uint64_t sequence = 0;  // order of suspension: routines due together resume in the order they began waiting
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr exception;  // what ended the routine, passed on by Resume
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : _handle(handle) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !_handle || _handle.done(); }
    bool IsReady() const;  // the wait is over (EndOfFrame waits are resumed separately)
    bool WaitsForEndOfFrame() const;
    uint64_t WaitSequence() const;
    // Real nanoseconds until the wait ends: 0 for a frame wait, none for a condition, a paused clock or a done
    // routine (nothing known ends it).
    std::optional<int64_t> DueInNs() const;
    void Resume();  // rethrows what the routine threw; it is done then

private:
    Handle _handle;
};

// --- awaitables
namespace detail {
void Suspend(Routine::Handle h, RoutineWait wait);
}

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
