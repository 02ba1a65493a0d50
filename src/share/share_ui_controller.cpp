/*
 * Publishes the live share screen through a static pointer and passes its button presses on as
 * mission progress, skipped when no game manager exists.
 */
#include "share/share_ui_controller.h"

#include "data/enums.h"
#include "progress/game_manager.h"

ShareUIController* ShareUIController::Instance = nullptr;

void ShareUIController::Awake()
{
    Instance = this;
    SharePanel::Awake();
}

void ShareUIController::OnDestroy()
{
    // A newer instance may already hold the pointer, and it must stay.
    if (Instance == this) Instance = nullptr;
    SharePanel::OnDestroy();
}

void ShareUIController::Start() { BindButtons(_instaButton); }

void ShareUIController::OnShareButton()
{
    if (GameManager* manager = GameManager::_instance) manager->ProgressMission(Enums::MissionType::Share, 0, 0);
}
