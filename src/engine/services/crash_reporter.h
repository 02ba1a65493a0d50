#pragma once
// Crash reporting: started once with the build's API key. On the desktop a crash is noted in the log.
#include <string>

namespace engine {

class CrashReporter {
public:
    struct Options {
        bool crashReporting = true;
        bool logging = true;  // its own log lines at the information level
        bool location = true;
    };

    static void Start(const std::string& apiKey, const Options& options);
    static bool IsStarted();
};

}  // namespace engine
