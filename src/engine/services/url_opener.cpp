#include "engine/services/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/build_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

extern char** environ;

namespace engine {

namespace {
std::vector<pid_t>& Running()
{
    static std::vector<pid_t> running;
    return running;
}

// Checks once per frame until every opener has ended, so none is left a zombie.
void ScheduleReap()
{
    Engine::Instance().Post([] {
        if (UrlOpener::RunningCount() > 0) ScheduleReap();
    });
}
}  // namespace

// xdg-open through posix_spawn with an argument vector: an address is never seen by a shell.
bool UrlOpener::Open(const std::string& url)
{
    ReapFinished();
    if (url.empty()) {
        Log::Warning("UrlOpener: no address to open");
        return false;
    }
    std::string program = PROGRAM;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, PROGRAM, nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::Warning(std::string("UrlOpener: cannot start ") + PROGRAM + " (" + std::strerror(error) + "), " + url +
                     " not opened");
        return false;
    }
    Running().push_back(pid);
    ScheduleReap();
    return true;
}

// Links come from the build settings; a missing one is logged instead of opening nothing silently.
bool UrlOpener::OpenSetting(std::string_view setting)
{
    const std::string url = BuildSettings::Get(setting);
    if (url.empty()) {
        Log::Warning("UrlOpener: no address in the setting " + std::string(setting));
        return false;
    }
    return Open(url);
}

int UrlOpener::RunningCount()
{
    ReapFinished();
    return static_cast<int>(Running().size());
}

// Finished viewers are reaped, so opening links never leaves zombies behind.
void UrlOpener::ReapFinished()
{
    std::vector<pid_t>& running = Running();
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [](pid_t pid) {
                                     int status = 0;
                                     const pid_t result = waitpid(pid, &status, WNOHANG);
                                     // ECHILD: someone else reaped it; either way it is gone.
                                     return result == pid || (result < 0 && errno == ECHILD);
                                 }),
                  running.end());
}

}  // namespace engine
