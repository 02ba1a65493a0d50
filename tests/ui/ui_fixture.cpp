#include "ui/ui_fixture.h"

#include <cmath>

#include "engine/audio/audio_log.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/services/system_language.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "locale/localization_manager.h"

namespace {
constexpr const char* SCENE = "UiTestScene";

void Queue(engine::InputEvent::Type type, glm::vec2 point, engine::Key key = engine::Key::Count)
{
    engine::Input::QueueEvent({type, point, key});
}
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
    Step();
}

void UiTest::StepSeconds(double seconds)
{
    Step(static_cast<int>(std::ceil(seconds * 1e9 / static_cast<double>(engine::Engine::FIXED_STEP_NS) - 1e-9)));
}

void UiTest::Press(glm::vec2 point)
{
    Queue(engine::InputEvent::Type::PointerDown, point);
    Step();
}

void UiTest::MoveTo(glm::vec2 point)
{
    Queue(engine::InputEvent::Type::PointerMove, point);
    Step();
}

void UiTest::Release(glm::vec2 point)
{
    Queue(engine::InputEvent::Type::PointerUp, point);
    Step();
}

void UiTest::Tap(glm::vec2 point)
{
    Press(point);
    Release(point);
}

void UiTest::PressBack()
{
    Queue(engine::InputEvent::Type::KeyDown, {}, engine::Key::Escape);
    Step();
    Queue(engine::InputEvent::Type::KeyUp, {}, engine::Key::Escape);
    Step();
}

glm::vec2 UiTest::CenterOf(const engine::Component* widget)
{
    const auto* rect = widget->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect r = rect->ScreenRect();
    return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
}

int UiTest::EffectCount(std::string_view path)
{
    int count = 0;
    for (const engine::AudioLog::Entry& e : engine::AudioLog::Entries()) {
        if (e.kind == engine::AudioLog::Entry::Kind::Effect && e.resourcePath == path) ++count;
    }
    return count;
}
