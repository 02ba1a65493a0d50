#include "play/day_night_ani_event.h"

#include "board/block_controller.h"
#include "board/play_board_controller.h"

void DayNightAniEvent::SetOnBlockLight() { SetLights(true); }
void DayNightAniEvent::SetOffBlockLight() { SetLights(false); }

// Pooled blocks too, so a block that spawns later already matches the time of day.
void DayNightAniEvent::SetLights(bool isOn)
{
    PlayBoardController* board = PlayBoardController::_instance;
    if (!board) return;
    for (BlockController* b : board->GetBlockList()) b->SetOnOffLightObject(isOn);
    for (BlockController* b : board->GetLendBlockList()) b->SetOnOffLightObject(isOn);
}
