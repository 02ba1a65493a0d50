#include "ui/android_back_button_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

AndroidBackButtonManager* AndroidBackButtonManager::_sharedInstance = nullptr;

// Made on first use and kept across scenes: every screen's back-key entry lives on this one stack.
AndroidBackButtonManager* AndroidBackButtonManager::GetSharedInstance()
{
    // Stored here too: while a scene is being built the engine calls Awake only afterwards.
    if (!_sharedInstance) _sharedInstance = engine::GameObject::CreatePersistent<AndroidBackButtonManager>(OBJECT_NAME);
    return _sharedInstance;
}

void AndroidBackButtonManager::Awake() { _sharedInstance = this; }

void AndroidBackButtonManager::OnDestroy()
{
    if (_sharedInstance == this) _sharedInstance = nullptr;
}

// The back key runs the top entry; the bottom one (the scene's root) is never popped, so the key always has a meaning.
void AndroidBackButtonManager::Update()
{
    if (!engine::Input::GetBackDown()) return;
    DropDestroyedHandlers();
    if (_backButtonEventList.empty()) return;
    // A copy: the handler usually changes the stack (a screen removes its entry, the pause menu pushes one).
    const VoidCallback top = _backButtonEventList.back();
    if (_backButtonEventList.size() >= 2) _backButtonEventList.pop_back();
    top();
}

void AndroidBackButtonManager::SetBackButtonEvent(const VoidCallback& backButtonEvent)
{
    if (!backButtonEvent) return;
    _backButtonEventList.push_back(backButtonEvent);
}

void AndroidBackButtonManager::RemoveBackButtonEvent(const VoidCallback& backButtonEvent)
{
    const auto it = std::find(_backButtonEventList.begin(), _backButtonEventList.end(), backButtonEvent);
    if (it != _backButtonEventList.end()) _backButtonEventList.erase(it);
}

void AndroidBackButtonManager::ClearBackButtonEvent() { _backButtonEventList.clear(); }

// Each scene clears the stack when its main interface starts; until then the entries of the scene just
// unloaded point at destroyed screens and must never run.
void AndroidBackButtonManager::DropDestroyedHandlers()
{
    const size_t before = _backButtonEventList.size();
    std::erase_if(_backButtonEventList, [](const VoidCallback& entry) { return !entry.IsAlive(); });
    if (_backButtonEventList.size() != before) {
        engine::Log::Warning("AndroidBackButtonManager: dropped " +
                             std::to_string(before - _backButtonEventList.size()) +
                             " back button event(s) of destroyed objects");
    }
}
