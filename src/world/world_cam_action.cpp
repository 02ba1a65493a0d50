#include "world/world_cam_action.h"

#include "data/game_data.h"
#include "engine/core/log.h"
#include "world/world_manager.h"

// The world scene opens in one of three ways: a new country to announce, a clear to celebrate, or a plain return.
void WorldCamAction::WorldSceneStartAction()
{
    const bool isClearAction = GameData::GetIsClearAction();
    engine::Log::Info(std::string("WorldSceneStartAction isClearAction ") + (isClearAction ? "true" : "false"));
    WorldManager* world = WorldManager::_instance;
    if (!world) return;
    if (WorldManager::IsFranceAnnouncementDue()) {
        world->PlayNewCountryAddedAction(_worldStartCameraActionDuration, _tweenType);
    } else if (isClearAction) {
        world->PlayClearAction(_worldStartCameraActionDuration);
    } else {
        world->PlayNoneClearAction(_worldStartCameraActionDuration, _tweenType);
    }
}
