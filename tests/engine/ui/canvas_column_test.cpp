// The interface in a window wider than its reference: a canvas of the reference height whose layouts keep to a
// portrait column in the middle, backdrops that reach the screen's sides, pointers beside the column, and the
// column's clip in the frame's draw list, widened under a strip that may reach beside it.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_engine.h"

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;

namespace {
class CanvasColumn : public HeadlessEngine {
protected:
    void SetUp() override
    {
        HeadlessEngine::SetUp();
        _platform.SetScreenSize({1280, 720});  // 16:9: the column is 405 pixels from x = 437
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        canvas = root->AddComponent<engine::Canvas>();
    }
    RectTransform* Add(const std::string& name, GameObject* parent, bool image = true)
    {
        GameObject* o = GameObject::Create(name, &parent->transform());
        auto* rect = o->AddComponent<RectTransform>();
        if (image) o->AddComponent<engine::Image>();
        return rect;
    }
    static void ExpectRect(const Rect& r, Rect want, const char* what)
    {
        EXPECT_NEAR(r.x, want.x, 0.01f) << what;
        EXPECT_NEAR(r.y, want.y, 0.01f) << what;
        EXPECT_NEAR(r.width, want.width, 0.01f) << what;
        EXPECT_NEAR(r.height, want.height, 0.01f) << what;
    }
    engine::Canvas* canvas = nullptr;
};

TEST_F(CanvasColumn, KeepsTheReferenceHeightAndAPortraitColumnInTheMiddle)
{
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 720.0f / 1334.0f);
    EXPECT_FLOAT_EQ(canvas->SizeInUnits().y, 1334.0f);
    EXPECT_NEAR(canvas->SizeInUnits().x, 750.0f, 0.5f);
    EXPECT_EQ(canvas->ColumnOrigin(), glm::vec2(437.0f, 0.0f));

    // A button pinned to the top right corner sits at the column's corner, not the window's.
    RectTransform* corner = Add("Corner", canvas->gameObject());
    corner->anchorMin = corner->anchorMax = corner->pivot = glm::vec2(1.0f);
    corner->sizeDelta = glm::vec2(100.0f);
    const float s = canvas->ScaleFactor();
    ExpectRect(corner->ScreenRect(), {842.0f - 100.0f * s, 720.0f - 100.0f * s, 100.0f * s, 100.0f * s}, "corner");
    // A bar across the bottom spans the column.
    RectTransform* bar = Add("Bar", canvas->gameObject());
    bar->anchorMin = {0.0f, 0.0f};
    bar->anchorMax = {1.0f, 0.0f};
    bar->pivot = {0.5f, 0.0f};
    bar->sizeDelta = {0.0f, 200.0f};
    ExpectRect(bar->ScreenRect(), {437.0f, 0.0f, 405.0f, 200.0f * s}, "bottom bar");
}

TEST_F(CanvasColumn, BackdropsCoverTheWholeScreenWhileTheirContentStaysInTheColumn)
{
    RectTransform* dim = Add("bgImage", canvas->gameObject());
    dim->Stretch();
    ExpectRect(dim->ScreenRect(), {0.0f, 0.0f, 1280.0f, 720.0f}, "backdrop");
    RectTransform* inner = Add("Popup", dim->gameObject());
    inner->Stretch();
    EXPECT_NEAR(inner->CanvasRect().width, canvas->SizeInUnits().x, 0.01f) << "laid out in the column";
    RectTransform* box = Add("Box", inner->gameObject());
    box->sizeDelta = {600.0f, 400.0f};
    const Rect b = box->ScreenRect();
    EXPECT_NEAR(b.x + 0.5f * b.width, 640.0f, 0.5f) << "centred on the screen";
    EXPECT_LT(b.width, 405.0f);

    // A panel parked off screen, or a box short of a side by more than the slack, is not a backdrop.
    dim->anchoredPosition = {5000.0f, -5000.0f};
    EXPECT_GT(dim->ScreenRect().x, 1280.0f);
    dim->anchoredPosition = {0.0f, 0.0f};
    dim->sizeDelta = {-2.0f, 0.0f};
    EXPECT_GT(dim->ScreenRect().x, 437.0f);
    dim->sizeDelta = {-0.9f, 0.0f};
    ExpectRect(dim->ScreenRect(), {0.0f, 0.0f, 1280.0f, 720.0f}, "within the slack");
}

TEST_F(CanvasColumn, PointersBesideTheColumnMapToCanvasUnitsOutsideIt)
{
    const float s = canvas->ScaleFactor();
    EXPECT_NEAR(canvas->ScreenToCanvas({437.0f, 0.0f}).x, 0.0f, 1e-3f);
    EXPECT_NEAR(canvas->ScreenToCanvas({10.0f, 360.0f}).x, (10.0f - 437.0f) / s, 1e-3f);
    EXPECT_NEAR(canvas->ScreenToCanvas({10.0f, 360.0f}).y, 667.0f, 1e-3f);
    const Rect screen = canvas->ScreenInUnits();
    EXPECT_NEAR(screen.x, -437.0f / s, 1e-3f);
    EXPECT_NEAR(screen.width, 1280.0f / s, 1e-3f);
}

TEST_F(CanvasColumn, DrawsClipToTheColumnExceptBackdrops)
{
    RectTransform* dim = Add("bgImage", canvas->gameObject());
    dim->Stretch();
    RectTransform* box = Add("Box", dim->gameObject());
    box->anchoredPosition = {500.0f, 0.0f};  // sliding in from the right: past the column's side
    Step();
    const auto ui = _platform.lastList()->ui();
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_TRUE(ui[0].clip.IsNone()) << "the backdrop reaches the window's sides";
    EXPECT_FLOAT_EQ(ui[1].clip.min.x, 437.0f);
    EXPECT_FLOAT_EQ(ui[1].clip.max.x, 842.0f);
}

// A card strip that reaches beside the column: its cards clip to the strip, not the column, and a box beside it
// still clips to the column.
TEST_F(CanvasColumn, AStripThatReachesBesideTheColumnClipsToItsOwnSides)
{
    const float s = canvas->ScaleFactor();
    RectTransform* strip = Add("Strip", canvas->gameObject(), false);
    strip->sizeDelta = {1680.0f, 600.0f};
    strip->reachesBesideColumn = true;
    RectTransform* neighbour = Add("Neighbour", strip->gameObject());
    neighbour->anchoredPosition = {560.0f, 0.0f};  // past the column's right side, inside the strip
    neighbour->sizeDelta = {470.0f, 560.0f};
    RectTransform* beside = Add("Beside", canvas->gameObject());
    beside->anchoredPosition = {560.0f, 0.0f};
    Step();
    const auto ui = _platform.lastList()->ui();
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_NEAR(ui[0].clip.min.x, 639.5f - 840.0f * s, 0.01f) << "the neighbour clips to the strip";
    EXPECT_NEAR(ui[0].clip.max.x, 639.5f + 840.0f * s, 0.01f);  // the column centred at 437 + 405 / 2
    EXPECT_GT(ui[0].clip.max.x, ui[0].rect.x + ui[0].rect.width) << "and shows whole";
    EXPECT_FLOAT_EQ(ui[1].clip.max.x, 842.0f) << "the rest of the interface keeps to the column";

    // On a phone-shaped screen the strip changes nothing: there is no column to reach beside.
    _platform.SetScreenSize({540, 960});
    Step();
    EXPECT_TRUE(_platform.lastList()->ui()[0].clip.IsNone());
}

TEST_F(CanvasColumn, APhoneShapedScreenIsItsOwnColumn)
{
    _platform.SetScreenSize({540, 960});
    RectTransform* dim = Add("bgImage", canvas->gameObject());
    dim->Stretch();
    EXPECT_EQ(canvas->ColumnOrigin(), glm::vec2(0.0f));
    ExpectRect(dim->ScreenRect(), {0.0f, 0.0f, 540.0f, 960.0f}, "backdrop");
    Step();
    EXPECT_TRUE(_platform.lastList()->ui()[0].clip.IsNone());
}

}  // namespace
