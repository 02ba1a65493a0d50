#pragma once
// One row of the mission screen, mirroring one stored mission slot: a mission in progress (title, text, bar,
// reward, discard), a complete one (reward and claim), or an empty slot (countdown to its new mission and a
// rewarded video that fills it at once). The stored slot is the only state: every change redraws from it.
#include <cstdint>
#include <optional>
#include <string>

#include "data/enums.h"
#include "engine/core/behaviour.h"
#include "engine/core/date_time.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine
class SpriteChangeController;

class MissionItemUIController : public engine::Behaviour {
public:
    static constexpr float UI_REFRESH_INTERVAL = 0.1f;        // seconds between two countdown texts
    static constexpr int64_t EMPTY_SLOT_SECONDS = 12 * 3600;  // the wait after a claim or a discard
    static constexpr int32_t EMPTY_SLOT_MAX_PROGRESS = 100;
    static constexpr int32_t CLEAR_CHECK_COMPLETE = 0;  // looks of _clearCheckImage
    static constexpr int32_t CLEAR_CHECK_OPEN = 1;

    // --- set in the scene
    int32_t _itemIndex = 0;  // the slot shown; its place in the screen's row list
    SpriteChangeController* _clearCheckImage = nullptr;
    engine::GameObject* _missionObj = nullptr;  // title, text and progress
    engine::Label* _missionNameText = nullptr;
    engine::Label* _missionContentsText = nullptr;
    // The bar's fill: its right anchor is the fill amount, so it grows from the left edge of its track.
    engine::Image* _progressGaugeImage = nullptr;
    engine::Label* _progressText = nullptr;
    engine::GameObject* _rewardObj = nullptr;
    SpriteChangeController* _rewardIconImage = nullptr;  // look = Enums::ItemType
    engine::Label* _rewardCountText = nullptr;
    engine::Button* _collectRewardButton = nullptr;
    engine::GameObject* _refillObj = nullptr;
    engine::Button* _refillButton = nullptr;
    engine::GameObject* _remainTimeObj = nullptr;
    engine::Label* _remainTimeText = nullptr;
    engine::Button* _removeMissionButton = nullptr;

    // --- state
    engine::DateTime _refreshDate;
    float _uiRefreshTime = UI_REFRESH_INTERVAL;

    void Start() override;   // binds the row's buttons
    void Update() override;  // the countdown text

    void SetMissionItemInfo(Enums::MissionType missionType, int32_t missionParam0, int32_t missionParam1,
                            int32_t progress, int32_t maxProgress, Enums::ItemType rewardItemType, int32_t rewardCount,
                            const engine::DateTime& refreshTime);
    // The refill video was watched: a new mission now.
    void AdFinishCallback();

    // --- button handlers
    void OnClickCollectRewardButton();
    void OnClickRemoveMissionButton();
    void OnClickRefillButton();

    // "HH:MM:SS" until time from now; a time already past reads 00:00:00.
    static std::string RemainTimeText(const engine::DateTime& time, const engine::DateTime& now);
    // The mission's text with its country, tier or difficulty filled in; nothing for a kind without a text.
    static std::optional<std::string> MissionContents(Enums::MissionType missionType, int32_t missionParam0,
                                                      int32_t missionParam1, int32_t maxProgress);

private:
    void SetRewardInfo(Enums::ItemType rewardItemType, int32_t rewardCount);
    void SetRemainTimeText();
    void EmptySlot();  // claimed or discarded: the 12-hour wait starts
    void Redraw();     // from the stored slot
};
