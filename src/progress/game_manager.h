#pragma once
// The app-wide manager: the start-up of the whole game, the three mission slots (filled, refilled, counted)
// and the save when the application goes to the background.
#include <cstdint>
#include <string>

#include "data/enums.h"
#include "engine/core/behaviour.h"

class GameManager : public engine::Behaviour {
public:
    static constexpr int32_t MISSION_SLOT_COUNT = 3;
    static GameManager* _instance;

    bool _isEventAnalyticsReady = false;
    std::string CRASH_ANALYTICS_API_KEY;  // a setting of the build ("CrashAnalyticsApiKey")

    static GameManager* GetSharedInstance();  // the first call creates the manager and runs the start-up

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // --- missions
    void ProgressMission(Enums::MissionType missionType, int32_t param0, int32_t param1);
    void RefillMission(int32_t missionIndex);
    void CheckRefresh();
    engine::Routine CheckMissionRefresh();
    static void RefreshBadges();  // the mission badges of the screens that exist

private:
    void GiveFirstMissions();
};
