#include "engine/core/fault_guard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {
#ifdef BRICKMERE_STRICT_FAULTS
FaultGuard::Policy g_policy = FaultGuard::Policy::Abort;
#else
FaultGuard::Policy g_policy = FaultGuard::Policy::Log;
#endif
uint64_t g_faults = 0;

// A readable type name for the log; the raw one when it cannot be demangled.
std::string Demangle(const char* name)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}
}  // namespace

void FaultGuard::SetPolicy(Policy policy) { g_policy = policy; }
FaultGuard::Policy FaultGuard::GetPolicy() { return g_policy; }
uint64_t FaultGuard::FaultCount() { return g_faults; }
void FaultGuard::ResetFaultCount() { g_faults = 0; }

// The type name too: an exception that is not a std::exception still says what it was.
std::string FaultGuard::DescribeCurrentException()
{
    const std::exception_ptr current = std::current_exception();
    if (!current) return "no exception";
    const std::type_info* type = abi::__cxa_current_exception_type();
    const std::string typeName = type ? Demangle(type->name()) : "unknown type";
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return typeName + ": " + e.what();
    } catch (...) {
        return typeName + " (not a std::exception)";
    }
}

// Counted for the tests; in strict mode the program stops at the first fault.
void FaultGuard::Report(const char* hook, const GameObject* object)
{
    ++g_faults;
    const std::string where = object ? "\"" + object->name() + "\"" : std::string("the engine");
    Log::Error("Exception " + DescribeCurrentException() + " in " + hook + " of " + where +
               (g_policy == Policy::Abort ? ": stopping (strict mode)" : ": skipped, the frame goes on"));
    if (g_policy == Policy::Abort) std::abort();
}

}  // namespace engine
