#pragma once
// Stand-in screens for the back-key tests. A FakeScreen's handlers record the screen's name (and which handler ran)
// in one list shared by all screens, so that a test sees the order across screens.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "ui/ui_fixture.h"

class FakeScreen : public engine::Behaviour {
public:
    static inline std::vector<std::string> calls;

    void BackButtonEvent() { calls.push_back(gameObject()->name()); }
    void OtherEvent() { calls.push_back(gameObject()->name() + ".other"); }
    void OnClick() { calls.push_back(gameObject()->name() + ".click"); }
    void CloseUI() { calls.push_back(gameObject()->name() + ".close"); }
};

// For handlers named through the base class of the screen that holds them.
class DerivedScreen : public FakeScreen {};

// A scene's root screen that counts the back presses that reach it.
class RootScreen : public engine::Behaviour {
public:
    int calls = 0;
    void BackButtonEvent() { ++calls; }
};

// A root screen and a popup over a fresh list of calls.
class ScreenTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        FakeScreen::calls.clear();
        _root = Screen("Root");
        _popup = Screen("Popup");
    }
    static FakeScreen* Screen(const std::string& name)
    {
        return engine::GameObject::Create(name)->AddComponent<FakeScreen>();
    }

    FakeScreen* _root = nullptr;
    FakeScreen* _popup = nullptr;
};
