#include "engine/services/crash_reporter.h"

#include <cstdlib>
#include <exception>

#include "engine/core/fault_guard.h"
#include "engine/core/log.h"

namespace engine {

namespace {
bool g_started = false;

[[noreturn]] void OnTerminate()
{
    Log::Error("CrashReporter: the game stopped on an unhandled error (" + FaultGuard::DescribeCurrentException() +
               ")");
    std::abort();
}
}  // namespace

// The key is never logged; termination is caught only when crash reporting is asked for.
void CrashReporter::Start(const std::string& apiKey, const Options& options)
{
    g_started = true;
    if (options.crashReporting) std::set_terminate(&OnTerminate);
    // The key is a secret of the build: say only whether there is one.
    if (options.logging)
        Log::Info(apiKey.empty() ? "CrashReporter started without an API key: reports stay local"
                                 : "CrashReporter started");
}

bool CrashReporter::IsStarted() { return g_started; }

}  // namespace engine
