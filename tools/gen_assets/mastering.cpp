/*
 * Brings rendered sound to its final length, edges and level. A one-shot goes through
 * FinishEffect, which filters, trims, fades, scales and limits in that order, since each step
 * relies on what the one before left. A loop is wrapped by FoldLoop first and then levelled by
 * FinishLoop. Both finishing paths scale by a measured loudness and then apply the per-frame gain
 * from LimiterGain, which is shared by all channels so that the balance between them holds.
 */
#include "gen_assets/mastering.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gen_assets/biquad.h"
#include "gen_assets/loudness.h"

namespace gen_assets {
namespace {

constexpr double EFFECT_DC_HZ = 20.0;
constexpr double EFFECT_TOP_HZ = 12000.0;
constexpr double EFFECT_TAIL_FLOOR = 1e-3;  // -60 dB under the peak ends an effect
constexpr double EFFECT_FADE_IN = 0.001;
constexpr double EFFECT_FADE_OUT = 0.02;
constexpr double EFFECT_CUT_FADE_SHARE = 0.3;  // an effect cut short fades over this share of its length
constexpr double LIMITER_LOOKAHEAD = 0.005;
constexpr double LIMITER_RELEASE = 0.12;

// Gives an amplitude ratio, not a power ratio: +6 dB is about 2.0.
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

double FramePeak(const AudioBuffer& b, std::size_t n)
{
    double peak = 0.0;
    for (int c = 0; c < b.Channels(); ++c) {
        peak = std::max(peak, static_cast<double>(std::fabs(b.At(n, c))));
    }
    return peak;
}

// Raised-cosine ramps; the first and last samples become exactly zero.
void FadeEdges(AudioBuffer& b, double inSeconds, double outSeconds)
{
    const std::size_t frames = b.Frames();
    // The extra sample leaves a zero at the edge of a non-empty buffer even when the fade is
    // shorter than one sample.
    const auto fadeIn = std::min(frames, static_cast<std::size_t>(inSeconds * AudioBuffer::SAMPLE_RATE) + 1);
    const auto fadeOut = std::min(frames, static_cast<std::size_t>(outSeconds * AudioBuffer::SAMPLE_RATE) + 1);
    for (std::size_t i = 0; i < fadeIn; ++i) {
        const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeIn);
        for (int c = 0; c < b.Channels(); ++c) {
            b.At(i, c) *= static_cast<float>(g);
        }
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        const double g = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fadeOut);
        for (int c = 0; c < b.Channels(); ++c) {
            b.At(frames - 1 - i, c) *= static_cast<float>(g);
        }
    }
}

// The gain each frame needs to stay under the ceiling (the end of the buffer joined to its start), smoothed so
// that it is already down when a peak arrives (look-ahead window, then a moving average of the same length)
// and recovers gently after it.
std::vector<double> LimiterGain(const AudioBuffer& buffer, double ceiling)
{
    const std::size_t frames = buffer.Frames();
    const auto window = static_cast<std::size_t>(LIMITER_LOOKAHEAD * AudioBuffer::SAMPLE_RATE);
    std::vector<double> ahead(frames, 1.0);
    for (std::size_t n = 0; n < frames; ++n) {
        const double peak = FramePeak(buffer, n);
        if (peak <= ceiling) {
            continue;
        }
        const double need = ceiling / peak;
        for (std::size_t k = 0; k < window; ++k) {
            // Adding frames before subtracting keeps the unsigned index from dropping below zero:
            // with 1000 frames, n = 2 and k = 5 give 997.
            double& g = ahead[(n + frames - k) % frames];
            g = std::min(g, need);
        }
    }

    // Two laps, so that the start of the loop already carries the recovery from its end.
    const double recover = 1.0 - std::exp(-1.0 / (LIMITER_RELEASE * AudioBuffer::SAMPLE_RATE));
    std::vector<double> held(frames, 1.0);
    double state = 1.0;
    for (int lap = 0; lap < 2; ++lap) {
        for (std::size_t n = 0; n < frames; ++n) {
            // The gain drops at once but climbs back exponentially: let go at 0.5, it has reached
            // about 0.82 after LIMITER_RELEASE seconds.
            state = std::min(ahead[n], state + (1.0 - state) * recover);
            held[n] = state;
        }
    }

    std::vector<double> gain(frames, 1.0);
    double sum = 0.0;
    for (std::size_t k = 0; k < window; ++k) {
        sum += held[(frames - k) % frames];
    }
    for (std::size_t n = 0; n < frames; ++n) {
        sum += held[n] - held[(n + frames - window) % frames];
        gain[n] = sum / static_cast<double>(window);
    }
    return gain;
}

void ApplyGain(AudioBuffer& b, const std::vector<double>& gain)
{
    for (std::size_t n = 0; n < b.Frames(); ++n) {
        for (int c = 0; c < b.Channels(); ++c) {
            b.At(n, c) *= static_cast<float>(gain[n]);
        }
    }
}

}  // namespace

void Mastering::BandLimit(AudioBuffer& buffer, double lowHz, double highHz)
{
    for (int c = 0; c < buffer.Channels(); ++c) {
        // Each channel gets its own filters because they carry state; a Q of 0.707 keeps the pass
        // band flat, with no bump at the cutoff.
        Biquad low;
        low.SetHighPass(lowHz, std::numbers::sqrt2 / 2.0);
        Biquad high;
        high.SetLowPass(highHz, std::numbers::sqrt2 / 2.0);
        for (std::size_t n = 0; n < buffer.Frames(); ++n) {
            buffer.At(n, c) = static_cast<float>(high.Process(low.Process(buffer.At(n, c))));
        }
    }
}

void Mastering::FinishEffect(AudioBuffer& buffer, double maxSeconds)
{
    // Filtering comes first, because a DC offset in the tail could hold it above the floor and
    // defeat the trimming.
    BandLimit(buffer, EFFECT_DC_HZ, EFFECT_TOP_HZ);
    const double floor = buffer.Peak() * EFFECT_TAIL_FLOOR;
    std::size_t end = buffer.Frames();
    while (end > 0 && FramePeak(buffer, end - 1) < floor) {
        --end;
    }
    // The fade-out gets its own room after the last audible frame, so it eats into the sound only
    // if the buffer or maxSeconds ends sooner.
    const auto natural = end + static_cast<std::size_t>(EFFECT_FADE_OUT * AudioBuffer::SAMPLE_RATE);
    const auto longest = static_cast<std::size_t>(maxSeconds * AudioBuffer::SAMPLE_RATE);
    const std::size_t frames = std::min({buffer.Frames(), natural, longest});
    buffer.Resize(frames);
    const bool cut = frames == longest;
    // With maxSeconds at 1.0, a cut effect fades over its last 0.3 s instead of 0.02 s.
    FadeEdges(buffer, EFFECT_FADE_IN, cut ? EFFECT_CUT_FADE_SHARE * maxSeconds : EFFECT_FADE_OUT);

    // Scaling may lift the peak to +5 dB, which leaves the limiter about 6 dB to take off. A peak
    // of 0.5 allows a gain of 3.56; if the loudness measures -20 LUFS it asks for 2.24, and the
    // smaller gain wins.
    const double peakGain = FromDb(EFFECT_PEAK_DB + EFFECT_MAX_LIMITING_DB) / buffer.Peak();
    const double loudGain = FromDb(EFFECT_LOUDNESS_LUFS - Loudness::MomentaryMax(buffer));
    buffer.Scale(static_cast<float>(std::min(peakGain, loudGain)));
    ApplyGain(buffer, LimiterGain(buffer, FromDb(EFFECT_PEAK_DB)));
}

AudioBuffer Mastering::FoldLoop(const AudioBuffer& rendered, std::size_t loopFrames)
{
    AudioBuffer loop(rendered.Channels(), loopFrames);
    for (std::size_t n = 0; n < rendered.Frames(); ++n) {
        for (int c = 0; c < rendered.Channels(); ++c) {
            // Needs loopFrames above zero. In a loop of 1000 frames, frame 1100 is added to frame
            // 100, and a tail longer than the loop wraps round again.
            loop.At(n % loopFrames, c) += rendered.At(n, c);
        }
    }
    return loop;
}

void Mastering::FinishLoop(AudioBuffer& loop)
{
    // A loop measured at -21 LUFS gets +6 dB, a gain of about 2. Limiting has to follow, since
    // this scaling decides which peaks cross the ceiling.
    loop.Scale(static_cast<float>(FromDb(MUSIC_LOUDNESS_LUFS - Loudness::Integrated(loop))));
    ApplyGain(loop, LimiterGain(loop, FromDb(MUSIC_CEILING_DB)));
}

}  // namespace gen_assets
