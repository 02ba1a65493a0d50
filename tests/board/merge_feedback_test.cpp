/*
 * Checks how a merge is made to feel stronger with its tier: first the table that turns a tier
 * into pitch, particles and pulse, then a running play scene that has to apply it. The scene tests
 * lay out a board, swipe through the scene manager and let game time pass. They then compare the
 * audio log, the burst, the screen flash and the board's last feedback with what the expected tier
 * asks for. The log keeps growing, so its size is noted before a swipe whose sounds are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/block_controller.h"
#include "board/effect_manager.h"
#include "board/merge_feedback.h"
#include "board/tile_controller.h"
#include "data/game_data.h"
#include "engine/audio/audio_log.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "play/play_scene_manager.h"
#include "play_ui/flash_ui_controller.h"
#include "support/headless_game.h"

using Direction = PlayBoardController::Direction;

TEST(MergeFeedback, RisesOneStepPerTierUpToItsTop)
{
    struct Case {
        int32_t tier, level, semitones;
        bool pulse;
    };
    const Case cases[] = {
        {0, 1, 0, false}, {2, 1, 0, false}, {3, 2, 2, false}, {4, 3, 4, false},  {5, 4, 5, false},
        {6, 5, 7, true},  {7, 6, 9, true},  {9, 8, 12, true}, {10, 8, 12, true}, {16, 8, 12, true},
    };
    // Starts at tier 1 so that the first case, tier 0, has something to be compared with. The
    // cases must stay in rising tier order, or the comparisons with the previous one lose their
    // meaning.
    MergeFeedback previous = MergeFeedback::ForTier(1);
    for (const Case& c : cases) {
        const MergeFeedback f = MergeFeedback::ForTier(c.tier);
        EXPECT_EQ(f.tier, c.tier);
        EXPECT_EQ(f.level, c.level) << "tier " << c.tier;
        // A semitone is a twelfth of an octave and an octave doubles the pitch: tier 4 is 4
        // semitones up, 2^(4/12) = 1.26, and tier 9 is 12 up, exactly 2.
        EXPECT_NEAR(f.pitch, std::exp2(static_cast<float>(c.semitones) / 12.0f), 1e-5f) << "tier " << c.tier;
        EXPECT_EQ(f.pulse, c.pulse) << "tier " << c.tier;
        EXPECT_GE(f.particleCount, previous.particleCount);
        EXPECT_GE(f.particleSize, previous.particleSize);
        previous = f;
    }
    // The everyday merge stays light; the top one is a shower.
    EXPECT_LE(MergeFeedback::ForTier(2).particleCount, 8);
    EXPECT_GE(MergeFeedback::ForTier(9).particleCount, 4 * MergeFeedback::ForTier(2).particleCount);
    EXPECT_GT(MergeFeedback::ForTier(9).particleSize, 2.0f * MergeFeedback::ForTier(2).particleSize);
}

namespace {
class MergeFeedbackInPlay : public HeadlessGame {
protected:
    void SetUp() override
    {
        HeadlessGame::SetUp();
        GameData::SetIsTutorialClear(1);
        StartPlayScene();
    }
    static std::vector<engine::AudioLog::Entry> EffectsSince(size_t from)
    {
        std::vector<engine::AudioLog::Entry> effects;
        const auto& entries = engine::AudioLog::Entries();
        // Begins at the caller's mark and skips entries of other kinds, so earlier moves do not
        // count.
        for (size_t i = from; i < entries.size(); ++i) {
            if (entries[i].kind == engine::AudioLog::Entry::Kind::Effect) effects.push_back(entries[i]);
        }
        return effects;
    }
    static engine::ParticleSystem& Burst() { return *EffectManager::_instance->_mergeEffect; }
};
}  // namespace

// Three merges in one move (tiers 2, 3 and 4 made): one merge sound at the pitch of tier 4, one burst over the
// tier-4 block, and no pulse below tier 6.
TEST_F(MergeFeedbackInPlay, TheMovesHighestMergeDecidesOneSoundAndOneBurst)
{
    // FromRows lists the rows from z = 3 down to z = 0, so the 3 3 pair lies at z = 1 and its
    // survivor ends at x = 3.
    SetBoard(FromRows({{{1, 1, 0, 0}, {2, 2, 0, 0}, {3, 3, 0, 0}, {0, 0, 0, 0}}}));
    const size_t before = engine::AudioLog::Entries().size();
    const uint32_t bursts = Burst().playCount();
    PlaySceneManager::_instance->ProcessSwipe(Direction::Right);
    StepSeconds(0.3);

    const MergeFeedback expected = MergeFeedback::ForTier(4);
    const auto effects = EffectsSince(before);
    // Stops the test here when the count is wrong, because both entries are indexed below.
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].resourcePath, "Sounds/SFX/move");
    EXPECT_FLOAT_EQ(effects[0].pitch, 1.0f);
    EXPECT_EQ(effects[1].resourcePath, "Sounds/SFX/match");
    EXPECT_FLOAT_EQ(effects[1].pitch, expected.pitch);

    EXPECT_EQ(Burst().playCount(), bursts + 1);
    EXPECT_EQ(Burst().burstCount, expected.particleCount);
    EXPECT_FLOAT_EQ(Burst().startSize, expected.particleSize);
    const glm::vec3 top = Board().GetTile(3, 1)->GetBlock()->transform()->position();  // the 3 3 row's survivor
    // Only x and z are compared, so the burst may sit at another height than the block.
    EXPECT_NEAR(glm::distance(glm::vec2(Burst().transform()->position().x, Burst().transform()->position().z),
                              glm::vec2(top.x, top.z)),
                0.0f, 1e-4f);

    const PlayBoardController::Feedback& last = Board().GetLastFeedback();
    EXPECT_EQ(last.effect, PlayBoardController::Feedback::Effect::Merge);
    EXPECT_EQ(last.merge.tier, 4);
    EXPECT_FALSE(last.merge.pulse);
    EXPECT_FALSE(FlashUIController::Instance->IsPulsing());
}

// The pulse starts at tier 6, lasts at most a quarter second, and the next move's sound is back at its own pitch.
TEST_F(MergeFeedbackInPlay, TierSixPulsesTheScreenBrieflyAndThePitchDoesNotCarryOver)
{
    SetBoard(FromRows({{{5, 5, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    PlaySceneManager::_instance->ProcessSwipe(Direction::Left);
    StepSeconds(0.15);
    EXPECT_TRUE(FlashUIController::Instance->IsPulsing());
    EXPECT_TRUE(Board().GetLastFeedback().merge.pulse);
    // Now 0.4 s after the swipe: the flash must have ended by itself and switched off its image
    // object.
    StepSeconds(0.25);
    EXPECT_FALSE(FlashUIController::Instance->IsPulsing());
    EXPECT_FALSE(FlashUIController::Instance->_flashImage->gameObject()->activeSelf());

    SetBoard(FromRows({{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 0}}}));
    // Noted after the merge has played, so that the single block sliding left without a merge
    // leaves just the move sound to count.
    const size_t before = engine::AudioLog::Entries().size();
    PlaySceneManager::_instance->ProcessSwipe(Direction::Left);
    StepSeconds(0.3);
    const auto effects = EffectsSince(before);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_FLOAT_EQ(effects[0].pitch, 1.0f);
}
