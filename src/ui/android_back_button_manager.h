#pragma once
// The back-button stack: the device's back key (Escape or a gamepad's B on the desktop) closes the topmost screen. Screens
// push a handler while they are open and remove it when they close; the bottom entry is the scene's root
// handler, which the back key invokes but never removes. Lives on a persistent object for the whole run.
#include <vector>

#include "engine/core/behaviour.h"
#include "ui/bound_callback.h"

class AndroidBackButtonManager : public engine::Behaviour {
public:
    using VoidCallback = BoundCallback;

    static constexpr const char* OBJECT_NAME = "AndroidBackButtonManager";

    static AndroidBackButtonManager* _sharedInstance;
    std::vector<VoidCallback> _backButtonEventList;  // the last entry is the top

    // The manager, created on a persistent object on first use.
    static AndroidBackButtonManager* GetSharedInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- the stack
    void SetBackButtonEvent(const VoidCallback& backButtonEvent);     // push on top
    void RemoveBackButtonEvent(const VoidCallback& backButtonEvent);  // the oldest equal entry, if any
    void ClearBackButtonEvent();

private:
    void DropDestroyedHandlers();
};
