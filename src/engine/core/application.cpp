#include "engine/core/application.h"

namespace engine {

namespace {
Application::RuntimePlatform g_platform = Application::RuntimePlatform::Desktop;
}

Application::RuntimePlatform Application::platform() { return g_platform; }
void Application::SetPlatform(RuntimePlatform platform) { g_platform = platform; }

}  // namespace engine
