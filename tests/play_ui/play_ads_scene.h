#pragma once
// The play scene with rewarded videos on the desktop advertising SDK and the clock fixed at START; the SDK, the
// platform and the clock are put back after each test.
#include <memory>
#include <optional>

#include "ads/admob_manager.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/services/house_ad_sdk.h"
#include "play_ui/play_ui_scene.h"

class PlayAdsTest : public PlayUiTest {
public:
    static inline const engine::DateTime START{2026, 12, 24, 12, 0, 0};

protected:
    void SetUp() override
    {
        PlayUiTest::SetUp();
        engine::Clock::SetFixedStart(START);
    }
    void TearDown() override
    {
        PlayUiTest::TearDown();
        engine::AdSdk::SetInstance(nullptr);
        engine::Application::SetPlatform(engine::Application::RuntimePlatform::Desktop);
        engine::Clock::SetFixedStart(std::nullopt);
    }
    // The scene with an ad manager whose videos have had time to load before any screen asks for one.
    void OpenWith(engine::HouseAdSdk::Mode mode)
    {
        engine::AdSdk::SetInstance(std::make_unique<engine::HouseAdSdk>(mode));
        Open();
        AdmobManager::GetSharedInstance();
        StepSeconds(1.5);
    }
};
