#include "engine/core/application.h"

namespace engine {

namespace {
Application::RuntimePlatform g_platform = Application::RuntimePlatform::Desktop;
bool g_quit = false;
}  // namespace

Application::RuntimePlatform Application::platform() { return g_platform; }
void Application::SetPlatform(RuntimePlatform platform) { g_platform = platform; }

void Application::Quit() { g_quit = true; }
bool Application::IsQuitRequested() { return g_quit; }
void Application::ResetQuit() { g_quit = false; }

}  // namespace engine
