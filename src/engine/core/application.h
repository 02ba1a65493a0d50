#pragma once
// Facts about the running application that game code branches on.
namespace engine {

class Application {
public:
    enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

    static RuntimePlatform platform();
    static bool IsMobilePlatform();  // Android or iOS: where the game asks for videos, prompts and notifications
    static void SetPlatform(RuntimePlatform platform);  // from the command line; desktop by default
    static const char* version();                       // the build's version, "major.minor.patch"

    // --- frame rate the window aims at; -1 or 0 is the platform's own (vsync or none, no cap). The
    // headless backend keeps its fixed step whatever is asked.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // --- quitting: the frame loop ends after the current frame and quits as a closed window does (saving first)
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();  // for a new run in the same process (tests)
};

}  // namespace engine
