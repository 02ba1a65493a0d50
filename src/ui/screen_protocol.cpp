#include "ui/screen_protocol.h"

#include "audio/audio_manager.h"
#include "engine/ui/button.h"
#include "ui/android_back_button_manager.h"

void ScreenProtocol::PushBackKey(const BoundCallback& entry)
{
    AndroidBackButtonManager::GetSharedInstance()->SetBackButtonEvent(entry);
}

void ScreenProtocol::RemoveBackKey(const BoundCallback& entry)
{
    AndroidBackButtonManager::GetSharedInstance()->RemoveBackButtonEvent(entry);
}

// For a screen that may be opened again while it is open: a second entry would outlive it once it closes.
void ScreenProtocol::RaiseBackKey(const BoundCallback& entry)
{
    AndroidBackButtonManager* back = AndroidBackButtonManager::GetSharedInstance();
    back->RemoveBackButtonEvent(entry);
    back->SetBackButtonEvent(entry);
}

// A scene's main interface starts the stack afresh: entries of the scene before point at destroyed screens.
void ScreenProtocol::StartSceneBackKeys(const BoundCallback& root)
{
    AndroidBackButtonManager* back = AndroidBackButtonManager::GetSharedInstance();
    back->ClearBackButtonEvent();
    back->SetBackButtonEvent(root);
}

void ScreenProtocol::PlayButtonSound() { AudioManager::PlayEffect(BUTTON_SOUND); }

void ScreenProtocol::Bind(engine::Button* button, std::function<void()> action)
{
    if (button) button->onClickAction = std::move(action);
}
