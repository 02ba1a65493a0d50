/*
 * Pushes callbacks of fake screens onto the shared back-key stack and presses the key to see which
 * one runs. A press runs the newest live entry and removes it, except that the last one left stays
 * for the next press. The fixture empties the stack and pushes a root handler first, so depths
 * count that entry until a test clears the list. The evidence is the order of names in
 * FakeScreen::calls together with the depth.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "ui/android_back_button_manager.h"
#include "ui/screen_fixture.h"

using engine::GameObject;
using Callback = AndroidBackButtonManager::VoidCallback;

namespace {
class BackButtons : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        _manager = AndroidBackButtonManager::GetSharedInstance();
        _manager->ClearBackButtonEvent();
        // Pushing after the clear makes the depth exactly 1 at the start of each test, whatever
        // the shared list held before.
        _manager->SetBackButtonEvent({_root, &FakeScreen::BackButtonEvent});
    }
    // Entries of destroyed screens count too until a press drops them.
    size_t Depth() const { return _manager->_backButtonEventList.size(); }

    AndroidBackButtonManager* _manager = nullptr;
};
}  // namespace

TEST_F(BackButtons, TheRootHandlerRunsOnEveryPressAndStays)
{
    for (int i = 0; i < 3; ++i) PressBack();
    EXPECT_EQ(FakeScreen::calls, (std::vector<std::string>{"Root", "Root", "Root"}));
    EXPECT_EQ(Depth(), 1u);
}

TEST_F(BackButtons, APopupHandlerGoesFirstAndIsRemovedThenTheRootRuns)
{
    _manager->SetBackButtonEvent({_popup, &FakeScreen::BackButtonEvent});
    PressBack();
    EXPECT_EQ(FakeScreen::calls, std::vector<std::string>{"Popup"});
    // The popup's entry left as it ran, so the depth went from 2 to 1 and the second press reaches
    // the root.
    EXPECT_EQ(Depth(), 1u);
    PressBack();
    EXPECT_EQ(FakeScreen::calls, (std::vector<std::string>{"Popup", "Root"}));
    EXPECT_EQ(Depth(), 1u);
}

TEST_F(BackButtons, RemovingAHandlerPushedTwiceTakesTheOldestAndTheOtherStillRuns)
{
    FakeScreen* menu = Screen("Menu");
    _manager->SetBackButtonEvent({_popup, &FakeScreen::BackButtonEvent});
    _manager->SetBackButtonEvent({menu, &FakeScreen::BackButtonEvent});
    _manager->SetBackButtonEvent({_popup, &FakeScreen::BackButtonEvent});
    // A fresh callback to the same object and method finds the entry.
    _manager->RemoveBackButtonEvent({_popup, &FakeScreen::BackButtonEvent});
    // The stack was Root, Popup, Menu, Popup; taking index 1 leaves Root, Menu, Popup. Had the
    // newest Popup gone instead, the presses below would give Menu, Popup, Root.
    ASSERT_EQ(Depth(), 3u);
    EXPECT_TRUE(_manager->_backButtonEventList[1] == Callback(menu, &FakeScreen::BackButtonEvent));
    EXPECT_TRUE(_manager->_backButtonEventList[2] == Callback(_popup, &FakeScreen::BackButtonEvent));
    PressBack();
    PressBack();
    PressBack();
    EXPECT_EQ(FakeScreen::calls, (std::vector<std::string>{"Popup", "Menu", "Root"}));
}

TEST_F(BackButtons, RemovingWhatIsNotThereAndPressingOnAnEmptyStackDoNothing)
{
    // The first call has an object that was never pushed, the second the right object with another
    // method. Either difference is enough to leave the root entry in place.
    _manager->RemoveBackButtonEvent({_popup, &FakeScreen::BackButtonEvent});
    _manager->RemoveBackButtonEvent({_root, &FakeScreen::OtherEvent});
    EXPECT_EQ(Depth(), 1u);
    _manager->ClearBackButtonEvent();
    PressBack();
    EXPECT_TRUE(FakeScreen::calls.empty());
}

TEST_F(BackButtons, CallbacksAreEqualWhenBoundToTheSameObjectAndMethod)
{
    auto* derived = GameObject::Create("Derived")->AddComponent<DerivedScreen>();
    FakeScreen* asBase = derived;
    EXPECT_TRUE(Callback(_root, &FakeScreen::BackButtonEvent) == Callback(_root, &FakeScreen::BackButtonEvent));
    EXPECT_FALSE(Callback(_root, &FakeScreen::BackButtonEvent) == Callback(_root, &FakeScreen::OtherEvent));
    EXPECT_FALSE(Callback(_root, &FakeScreen::BackButtonEvent) == Callback(_popup, &FakeScreen::BackButtonEvent));
    // One object seen through its derived and its base type must still compare equal, so equality
    // cannot depend on the pointer type used for binding.
    EXPECT_TRUE(Callback(derived, &DerivedScreen::BackButtonEvent) == Callback(asBase, &FakeScreen::BackButtonEvent));
    EXPECT_TRUE(Callback() == Callback());
    EXPECT_FALSE(Callback() == Callback(_root, &FakeScreen::BackButtonEvent));
}

// Entries of an unloaded scene stay until the next scene seeds the stack; the back key must never reach them.
TEST_F(BackButtons, HandlersOfDestroyedScreensNeverRun)
{
    BuildScene([] {});
    FakeScreen* sceneRoot = Screen("SceneRoot");
    FakeScreen* menu = Screen("Menu");
    _manager->ClearBackButtonEvent();
    _manager->SetBackButtonEvent({sceneRoot, &FakeScreen::BackButtonEvent});
    _manager->SetBackButtonEvent({menu, &FakeScreen::BackButtonEvent});
    // A frame passes before the press, so Menu is already gone while its entry still lies on top.
    GameObject::Destroy(menu->gameObject());
    Step();
    PressBack();
    // The same press skips the dead Menu entry and runs the live one below it; the user does not
    // have to press twice.
    EXPECT_EQ(FakeScreen::calls, std::vector<std::string>{"SceneRoot"});
    EXPECT_TRUE(engine::Log::Contains("AndroidBackButtonManager: dropped 1"));

    // SceneRoot is now the last entry, which would stay if it were alive. Its screen went with the
    // old scene, so the press drops it unrun and the depth falls to 0.
    BuildScene([] {});  // the next scene has not started its interface yet
    PressBack();
    EXPECT_EQ(FakeScreen::calls, std::vector<std::string>{"SceneRoot"});
    EXPECT_EQ(Depth(), 0u);
}

TEST_F(BackButtons, TheManagerIsCreatedOnceOnAPersistentObject)
{
    EXPECT_EQ(AndroidBackButtonManager::GetSharedInstance(), _manager);
    EXPECT_EQ(_manager->gameObject()->name(), "AndroidBackButtonManager");
    EXPECT_EQ(_manager->gameObject()->sceneId(), engine::Engine::PERSISTENT_SCENE);
    BuildScene([] {});
    // Reads the static pointer directly, because a getter that creates the manager on demand could
    // hide its loss in the scene change.
    EXPECT_EQ(AndroidBackButtonManager::_sharedInstance, _manager);
    EXPECT_EQ(GameObject::Find("AndroidBackButtonManager"), _manager->gameObject());
}
