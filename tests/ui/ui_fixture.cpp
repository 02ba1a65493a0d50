/*
 * Gives UI tests a common starting state and a way to load a scene from a builder function. Logs
 * are cleared so that a test finds only its own messages and sounds.
 */
#include "ui/ui_fixture.h"

#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/services/system_language.h"
#include "engine/ui/event_system.h"
#include "locale/localization_manager.h"

namespace {
constexpr const char* SCENE = "UiTestScene";
}  // namespace

void UiTest::SetUp()
{
    HeadlessEngine::SetUp();
    engine::Log::Clear();
    engine::PlayerPrefs::UseStore(nullptr);
    engine::Resources::SetRoot(BRICKMERE_BUILD_ASSETS);
    engine::AudioLog::Clear();
    engine::EventSystem::Reset();
    LocalizationManager::GetSharedInstance()->LoadScript(engine::SystemLanguage::English);
}

void UiTest::BuildScene(std::function<void()> builder)
{
    engine::Engine::Instance().RegisterScene(SCENE, std::move(builder));
    engine::Engine::Instance().LoadSceneAsync(SCENE);
    // The load is asynchronous: this frame lets the builder run before the caller uses its
    // objects.
    Step();
}
