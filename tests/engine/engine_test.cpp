/*
 * Checks the frame loop: when scenes load, in which order the hooks of behaviours run, when
 * destroyed objects go away and how time advances. Recorder behaviours write every hook they
 * receive into one shared list, and the tests compare that list after ticking the engine by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "support/headless_engine.h"

using engine::Engine;
using engine::GameObject;

namespace {
// Global because the recorders are destroyed together with their scene while their calls are still
// to be read. SetUp empties it, so no test sees the calls of another.
std::vector<std::string> g_calls;

class Recorder : public engine::Behaviour {
public:
    explicit Recorder(std::string name) : _name(std::move(name)) {}
    void Awake() override { g_calls.push_back(_name + ".Awake"); }
    void Start() override { g_calls.push_back(_name + ".Start"); }
    void Update() override { g_calls.push_back(_name + ".Update"); }
    void LateUpdate() override { g_calls.push_back(_name + ".LateUpdate"); }
    void OnDestroy() override { g_calls.push_back(_name + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { g_calls.push_back(_name + (paused ? ".Pause" : ".Resume")); }

private:
    std::string _name;
};

class EngineLoop : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        g_calls.clear();
    }
};
}  // namespace

TEST_F(EngineLoop, SceneBuildAwakesAfterEverythingExistsThenStartsBeforeUpdates)
{
    Engine::Instance().RegisterScene("A", [] {
        GameObject::Create("one")->AddComponent<Recorder>("one");
        g_calls.push_back("built one");
        GameObject::Create("two")->AddComponent<Recorder>("two");
    });
    Engine::Instance().LoadSceneAsync("A");
    EXPECT_TRUE(g_calls.empty());  // loads at the next frame
    Engine::Instance().Tick();
    // Each phase finishes for all objects before the next begins. An Awake may therefore look up
    // any object of its scene, and a Start can rely on every Awake having run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built one", "one.Awake", "two.Awake", "one.Start", "two.Start",
                                                 "one.Update", "two.Update", "one.LateUpdate", "two.LateUpdate"}));
}

TEST_F(EngineLoop, LoadingASceneDestroysAllButPersistentObjects)
{
    Engine::Instance().RegisterScene("A", [] {
        GameObject* keep = GameObject::Create("keep");
        keep->AddComponent<Recorder>("keep");
        // The child is not marked itself; it has to survive the load through its parent.
        GameObject::Create("child", &keep->transform());
        GameObject::DontDestroyOnLoad(keep);
        GameObject::Create("gone")->AddComponent<Recorder>("gone");
    });
    Engine::Instance().RegisterScene("B", [] { GameObject::Create("new"); });
    Engine::Instance().LoadSceneAsync("A");
    Engine::Instance().Tick();
    Engine::Instance().LoadSceneAsync("B");
    // Emptied after the first scene has run, so the first entry below belongs to the change to B.
    g_calls.clear();
    Engine::Instance().Tick();
    EXPECT_EQ(g_calls.front(), "gone.OnDestroy");
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_NE(GameObject::Find("keep")->FindChild("child"), nullptr);
    EXPECT_EQ(GameObject::Find("gone"), nullptr);
    EXPECT_NE(GameObject::Find("new"), nullptr);
    EXPECT_EQ(Engine::Instance().ActiveSceneName(), "B");
}

TEST_F(EngineLoop, DestroyHappensAtTheEndOfTheFrameWithChildren)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>("child");
    // The tween lasts one second and a tick a sixtieth of that, so it can end during this test
    // only because its target is destroyed.
    engine::Tween::Scale(&child->transform(), glm::vec3(2.0f), 1.0f);
    const size_t before = Engine::Instance().ObjectCount();
    GameObject::Destroy(parent);
    // Destroy just marks the object; it still counts until the frame ends.
    EXPECT_EQ(Engine::Instance().ObjectCount(), before);
    Engine::Instance().Tick();
    // Two fewer, because the child goes with its parent.
    EXPECT_EQ(Engine::Instance().ObjectCount(), before - 2);
    EXPECT_EQ(g_calls.back(), "child.OnDestroy");
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
}

TEST_F(EngineLoop, InactiveObjectsGetNoUpdatesAndPausesReachEveryBehaviour)
{
    GameObject* object = GameObject::Create("o");
    object->AddComponent<Recorder>("o");
    object->SetActive(false);
    Engine::Instance().Tick();
    // Awake has run although the object was switched off before its first frame; Start and the
    // updates are held back.
    EXPECT_EQ(g_calls, std::vector<std::string>{"o.Awake"});
    // A pause goes to inactive objects as well.
    Engine::Instance().SetApplicationPause(true);
    EXPECT_EQ(g_calls.back(), "o.Pause");
}

TEST_F(EngineLoop, FindResolvesChildPaths)
{
    GameObject* root = GameObject::Create("Panel");
    GameObject* bg = GameObject::Create("bgImage", &root->transform());
    GameObject* popup = GameObject::Create("Popup", &bg->transform());
    // FindChild follows a path from the object it is called on, while the global Find below gets a
    // nested object by its bare name.
    EXPECT_EQ(root->FindChild("bgImage/Popup"), popup);
    EXPECT_EQ(root->FindChild("bgImage/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Popup"), popup);
}

TEST_F(EngineLoop, TimeAdvancesScaledAndUnscaled)
{
    engine::Time::SetTimeScale(0.5f);
    // Sixty ticks make one second of unscaled time and, at a scale of 0.5, half a second of scaled
    // time.
    for (int i = 0; i < 60; ++i) Engine::Instance().Tick();
    EXPECT_NEAR(engine::Time::unscaledTime(), 1.0f, 1e-5f);
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-5f);
    EXPECT_EQ(engine::Time::frameCount(), 60u);
    // The scale is static and would slow down later tests.
    engine::Time::SetTimeScale(1.0f);
}
