#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "board/block_controller.h"
#include "board/block_multiple_controller.h"
#include "board/tile_controller.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "support/headless_game.h"
#include "ui/label_fitter.h"

using Numbers = BlockMultipleController;

namespace {
class BlockNumbers : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        StartPlayScene();
    }
    static glm::vec2 OnScreen(const glm::vec3& world)
    {
        return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
    }
};
}  // namespace

TEST(BlockNumberSize, FollowsTheBlockOnScreenWithinItsLimits)
{
    const float ref = Numbers::REFERENCE_UNIT_WIDTH, lo = Numbers::MIN_LABEL_SCALE, hi = Numbers::MAX_LABEL_SCALE;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float unitWidth, blockScale, scale;
    };
    const Case cases[] = {
        {ref, 1.0f, 1.0f},
        {1.2f * ref, 1.0f, 1.2f},
        {lo * ref, 1.0f, lo},          // at the lower limit
        {0.99f * lo * ref, 1.0f, lo},  // just under it: held
        {0.2f * ref, 1.0f, lo},        // a far board still shows a readable number
        {hi * ref, 1.0f, hi},          // at the upper limit
        {1.01f * hi * ref, 1.0f, hi},  // just over it: held
        {4.0f * ref, 1.0f, hi},        // the landmark's close-up
        {ref, 0.0f, 0.0f},             // a block popping in: its number grows with it
        {ref, 0.5f, 0.5f},
        {0.2f * ref, 0.5f, 0.5f * lo},
        {ref, 2.0f, hi},  // a merge's bump never blows the number up past the limit
        {ref, -1.0f, 0.0f},
        {nan, 1.0f, lo},
        {ref, nan, lo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unit " + std::to_string(c.unitWidth) + ", block " + std::to_string(c.blockScale));
        EXPECT_NEAR(Numbers::LabelScale(c.unitWidth, c.blockScale), c.scale, 1e-4f);
    }
}

TEST_F(BlockNumbers, EveryNumberFitsItsPlate)
{
    const engine::Label* label = Numbers::Instance->_multipleTextList.at(0);
    EXPECT_EQ(Numbers::PlateWidth(0), Numbers::PlateWidth(1));
    for (size_t digits = 1; digits <= std::to_string(Numbers::GetMultipleNumber(INT32_MAX)).size(); ++digits) {
        SCOPED_TRACE(digits);
        EXPECT_LE(LabelFitter::EstimateWidth(std::string(digits, '8'), label->fontSize), Numbers::PlateWidth(digits));
        EXPECT_LT(Numbers::PlateWidth(digits), Numbers::PlateWidth(digits + 1));
    }
    // The plate and the digits are one object, the plate drawn first.
    EXPECT_NE(label->gameObject()->GetComponent<engine::Image>(), nullptr);
}

// Each number lies on its own tile's front half, wholly below the point where its building stands, so it never
// covers the building's roof; it is centred under the block and sized with it.
TEST_F(BlockNumbers, SitOnTheirTilesFrontHalfBelowTheBuilding)
{
    SetBoard(FromRows({{{13, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10, 11}, {12, 1, 2, 3}}}));
    Step();
    const auto& lent = Board().GetLendBlockList();
    ASSERT_EQ(lent.size(), 16u);
    for (size_t i = 0; i < lent.size(); ++i) {
        const BlockController* block = lent[i];
        const engine::Label* label = Numbers::Instance->_multipleTextList[i];
        SCOPED_TRACE(label->text);
        const engine::Rect plate = label->gameObject()->GetComponent<engine::RectTransform>()->ScreenRect();
        const glm::vec2 base = OnScreen(block->transform()->position());
        // The tile's front corner: the one nearest the camera, lowest on screen.
        const engine::Transform* tile = block->_tile->transform();
        float front = base.y;
        for (const glm::vec2 c : {glm::vec2(-0.5f), glm::vec2(0.5f), glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, -0.5f)}) {
            front =
                std::min(front, OnScreen(glm::vec3(tile->LocalToWorldMatrix() * glm::vec4(c.x, 0.2f, c.y, 1.0f))).y);
        }
        const float middle = plate.y + 0.5f * plate.height;
        EXPECT_NEAR(plate.x + 0.5f * plate.width, base.x, 1.0f);
        EXPECT_LT(plate.y + plate.height, base.y);  // below the building
        EXPECT_GT(middle, front);                   // on its own tile
        EXPECT_LT(middle, 0.5f * (front + base.y) + 0.25f * (base.y - front));
    }

    // A block popping in shows its number small, growing with it.
    BlockController* popping = lent[0];
    const float full = Numbers::Instance->_multipleTextList[0]->transform()->localScale().x;
    popping->transform()->SetLocalScale(glm::vec3(0.5f));
    Step();
    EXPECT_NEAR(Numbers::Instance->_multipleTextList[0]->transform()->localScale().x, 0.5f * full, 1e-3f);
}
