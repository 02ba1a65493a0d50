#pragma once
// Opens a web address in the desktop's browser through xdg-open, started with an argument vector (never a
// shell, so no character of the address means anything to a shell). The frame never waits for the browser:
// finished openers are reaped on later frames.
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    static constexpr const char* PROGRAM = "xdg-open";  // looked up on PATH

    // False, with one log line, when the address is empty or the opener cannot be started.
    static bool Open(const std::string& url);
    // Opens the address held in a build setting; an empty setting is one log line naming it.
    static bool OpenSetting(std::string_view setting);
    static int RunningCount();  // openers started and not yet reaped

private:
    static void ReapFinished();
};

}  // namespace engine
