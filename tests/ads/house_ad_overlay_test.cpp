/*
 * Drives the house-ad overlay through the ad SDK interface inside a headless run of the play
 * scene, checking that it blocks the game while an ad is up and leaves nothing behind afterwards.
 * The fixture registers one overlay as the SDK's presenter, then each test creates, loads and
 * shows an ad and sends taps, swipes or back keys by stepping frames. SDK events arrive through a
 * callback into a list that is emptied once the ad is showing, so the assertions see only what
 * happened after that.
 */
#include "ads/house_ad_overlay.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_game.h"
#include "ui/android_back_button_manager.h"

using engine::AdSdk;
using engine::GameObject;
using engine::HouseAdSdk;
using Kind = AdSdk::Event::Kind;

namespace {

struct BackProbe {
    int calls = 0;
    void OnBack() { ++calls; }
};

// The real overlay over the play scene, on the house-ads SDK.
class HouseAdOverlayGameTest : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        StartPlayScene();
        HouseAdSdk::SetPresenter(_overlay);
        AdSdk::SetInstance(std::make_unique<HouseAdSdk>(HouseAdSdk::Mode::House));
    }
    void TearDown() override
    {
        // The presenter is set through a static call and would outlast this fixture, so it is
        // cleared before the next test builds its own overlay.
        HouseAdSdk::SetPresenter(nullptr);
        HeadlessGame::TearDown();
    }

    // Creates an ad whose events are appended to _events, then runs 60 frames for the load to
    // finish and the scene to settle.
    AdSdk::AdId Load(AdSdk::Format format)
    {
        const AdSdk::AdId ad =
            AdSdk::Instance().Create(format, "unit", [this](const AdSdk::Event& e) { _events.push_back(e.kind); });
        AdSdk::Instance().Load(ad);
        Step(60);
        return ad;
    }
    AdSdk::AdId Show(AdSdk::AdId ad)
    {
        AdSdk::Instance().Show(ad);
        Step();
        // Drops the events of loading and showing, so a test can compare the whole list with just
        // the closing events.
        _events.clear();
        return ad;
    }
    AdSdk::AdId Show(AdSdk::Format format) { return Show(Load(format)); }

    // The path is relative to the overlay's root, which exists only while an ad is up, so call
    // this after Show.
    glm::vec2 CentreOf(const std::string& path) const
    {
        const engine::Transform* t = _overlay->root()->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        const engine::Rect r = t->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        return {r.x + 0.5f * r.width, r.y + 0.5f * r.height};
    }

    // Press and release fall in separate frames, so the interface processes each of them.
    void Tap(glm::vec2 p)
    {
        Press(p);
        Step();
        Release(p);
        Step();
    }

    std::shared_ptr<HouseAdOverlay> _overlay = std::make_shared<HouseAdOverlay>();
    std::vector<Kind> _events;
};

TEST_F(HouseAdOverlayGameTest, ItCoversEveryScreenAndTakesEveryTouch)
{
    Show(AdSdk::Format::Rewarded);
    ASSERT_NE(_overlay->root(), nullptr);
    // Starting from 0 means the overlay must sort above 0 even if no other canvas does.
    int highest = 0;
    for (const auto& object : engine::Engine::Instance().Objects()) {
        const auto* canvas = object->GetComponent<engine::Canvas>();
        if (canvas && object.get() != _overlay->root()) highest = std::max(highest, canvas->sortingOrder);
    }
    EXPECT_GT(_overlay->root()->GetComponent<engine::Canvas>()->sortingOrder, highest);

    const glm::vec2 points[] = {{10.0f, 10.0f}, {270.0f, 480.0f}, {530.0f, 950.0f}, ScreenPointOfTile(1, 1)};
    for (const glm::vec2& p : points) {
        // The topmost hit may be a nested child, so the loop climbs to the outermost parent before
        // comparing it with the overlay's root.
        const GameObject* hit = engine::EventSystem::RaycastTopmost(p);
        ASSERT_NE(hit, nullptr);
        const engine::Transform* t = &hit->transform();
        while (t->parent()) t = t->parent();
        EXPECT_EQ(t->gameObject(), _overlay->root()) << p.x << ", " << p.y;
    }
    // A swipe over the board moves nothing while the ad is up.
    const Tiers before = BoardTiers();
    Swipe(ScreenPointOfTile(0, 1), ScreenPointOfTile(3, 1));
    Step(20);
    EXPECT_EQ(BoardTiers(), before);
}

TEST_F(HouseAdOverlayGameTest, ItsCloseButtonClosesTheAdAndTheOverlayGoes)
{
    Show(AdSdk::Format::Rewarded);
    Tap(CentreOf("Backdrop/CloseButton"));
    Step();
    // Comparing the whole list also rules out a second Closed or any other event.
    EXPECT_EQ(_events, std::vector<Kind>{Kind::Closed});
    EXPECT_EQ(_overlay->root(), nullptr);
    EXPECT_EQ(GameObject::Find(HouseAdOverlay::OBJECT_NAME), nullptr);
}

TEST_F(HouseAdOverlayGameTest, AnInterstitialShowsItsCloseButtonOnlyWhenItCanClose)
{
    Show(AdSdk::Format::Interstitial);
    const auto closeShown = [this] {
        return _overlay->root()->transform().Find("Backdrop/CloseButton")->gameObject()->activeSelf();
    };
    // Show already ran one frame, so 1 + 178 = 179 frames have passed, just under 3 s at 60 frames
    // a second; the next step makes it 180.
    Step(3 * 60 - 2);  // 2.98 s
    EXPECT_FALSE(closeShown());
    Step();
    EXPECT_TRUE(closeShown());
}

TEST_F(HouseAdOverlayGameTest, TheBackKeyNeverReachesTheScreensBehind)
{
    const AdSdk::AdId ad = Load(AdSdk::Format::Interstitial);  // the scene's own screens are up by now
    BackProbe probe;
    AndroidBackButtonManager* back = AndroidBackButtonManager::GetSharedInstance();
    back->SetBackButtonEvent(BoundCallback(&probe, &BackProbe::OnBack));  // a screen behind the ad
    // Counted with the probe registered but before the ad is shown, so an equal count afterwards
    // means the overlay left no entry of its own behind.
    const size_t entries = back->_backButtonEventList.size();

    Show(ad);
    Key(engine::Key::Escape);  // too early to close: swallowed
    Step(2);
    Key(engine::Key::Escape);
    Step(2);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_TRUE(_events.empty());

    Step(3 * 60);
    Key(engine::Key::Escape);  // closes the ad, and only the ad
    Step(2);
    EXPECT_EQ(_events, std::vector<Kind>{Kind::Closed});
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(back->_backButtonEventList.size(), entries);
    // With the ad gone the same key reaches the probe, which shows the earlier zeros came from the
    // overlay and not from a dead callback.
    Key(engine::Key::Escape);
    EXPECT_EQ(probe.calls, 1);
}

TEST_F(HouseAdOverlayGameTest, EachCountryHasItsCardAndTheOverlayOutlivesASceneLoad)
{
    std::set<int32_t> countries;
    for (int i = 0; i < WorldManager::COUNTRY_COUNT; ++i) {
        const AdSdk::AdId ad = Show(AdSdk::Format::Rewarded);
        ASSERT_NE(_overlay->root(), nullptr);
        countries.insert(_overlay->country());
        const auto* name =
            _overlay->root()->transform().Find("Backdrop/Card/Country")->gameObject()->GetComponent<engine::Label>();
        EXPECT_FALSE(name->text.empty()) << "country " << _overlay->country();
        EXPECT_GT(_overlay->root()->transform().Find("Backdrop/Landmark")->children().size(), 10u);
        // The scene is reloaded only during the first ad, so the later ones also show that the
        // overlay can be presented again after a load.
        if (i == 0) {
            engine::Engine::Instance().LoadSceneAsync("InGameScene");
            Step(2);
            ASSERT_NE(_overlay->root(), nullptr);
            EXPECT_NE(GameObject::Find(HouseAdOverlay::OBJECT_NAME), nullptr);
        }
        HouseAdSdk::Active()->RequestClose(ad);
        Step(2);
        EXPECT_EQ(_overlay->root(), nullptr);
    }
    // The set ignores duplicates, so its size matches the number of ads shown only if no country
    // came up twice.
    EXPECT_EQ(countries.size(), static_cast<size_t>(WorldManager::COUNTRY_COUNT));
}

}  // namespace
