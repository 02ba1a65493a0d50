#pragma once
// The last line of defence of the frame loop: a hook, routine or callback that throws is caught per call,
// logged with the exception's type and message, the object and the hook, and the frame goes on.
// Strict mode (the sanitizer build, or a test that asks) aborts instead, so no fault goes unseen there;
// FaultCount lets tests fail on any fault caught in Log mode.
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class GameObject;

class FaultGuard {
public:
    enum class Policy { Log, Abort };

    // --- running a call
    template <class Fn>
    static void Run(const char* hook, const GameObject* object, Fn&& fn)
    {
        try {
            std::forward<Fn>(fn)();
        } catch (...) {
            Report(hook, object);
        }
    }

    // --- policy and counting
    static void SetPolicy(Policy policy);
    static Policy GetPolicy();
    static uint64_t FaultCount();
    static void ResetFaultCount();

    // The exception being handled as "type: message" ("no exception" outside a handler).
    static std::string DescribeCurrentException();

private:
    static void Report(const char* hook, const GameObject* object);  // called inside a catch
};

}  // namespace engine
