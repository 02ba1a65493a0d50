/*
 * Keeps the platform, the quit flag and the frame rate target as process-wide values. Setters only
 * record a value, so a change acts when some caller next reads it.
 */
#include "engine/core/application.h"

namespace engine {

namespace {
Application::RuntimePlatform g_platform = Application::RuntimePlatform::Desktop;
bool g_quit = false;
int g_targetFrameRate = -1;
}  // namespace

Application::RuntimePlatform Application::platform() { return g_platform; }

bool Application::IsMobilePlatform()
{
    return g_platform == RuntimePlatform::Android || g_platform == RuntimePlatform::IPhonePlayer;
}
void Application::SetPlatform(RuntimePlatform platform) { g_platform = platform; }
const char* Application::version() { return BRICKMERE_VERSION; }

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { g_targetFrameRate = framesPerSecond; }

// Returns at once, so the caller runs on; the flag stays up until ResetQuit.
void Application::Quit() { g_quit = true; }
bool Application::IsQuitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace engine
