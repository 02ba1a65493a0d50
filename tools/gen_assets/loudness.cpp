/*
 * Measures a buffer in LUFS in three stages: filter and square the samples, average the power over
 * overlapping blocks, then reduce the block powers to one figure. Both public methods share the
 * first two stages; one then averages the blocks that pass two gates, the other takes the
 * strongest block. Averages are taken on power, with decibels used only for gates and results, and
 * nothing is kept between calls.
 */
#include "gen_assets/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "gen_assets/biquad.h"

namespace gen_assets {
namespace {

constexpr double BLOCK_SECONDS = 0.4;
constexpr std::size_t BLOCK_HOPS = 4;  // 75 % overlap
constexpr double ABSOLUTE_GATE = -70.0;
constexpr double RELATIVE_GATE = -10.0;
// Reported where the logarithm would be minus infinity; it lies below ABSOLUTE_GATE, so silent
// blocks do not pass the gate.
constexpr double SILENT = -120.0;

// The two K-weighting stages (a high shelf for the head, a high-pass for the ear's low end), designed for any
// rate from their analogue prototypes so that they match the standard's 48 kHz coefficients exactly.
Biquad HeadShelf()
{
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / AudioBuffer::SAMPLE_RATE);
    const double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    Biquad shelf;
    shelf.SetCoefficients(vh + vb * k / q + k * k, 2.0 * (k * k - vh), vh - vb * k / q + k * k, 1.0 + k / q + k * k,
                          2.0 * (k * k - 1.0), 1.0 - k / q + k * k);
    return shelf;
}

Biquad LowCut()
{
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / AudioBuffer::SAMPLE_RATE);
    const double q = 0.5003270373238773;
    Biquad highPass;
    highPass.SetCoefficients(1.0, -2.0, 1.0, 1.0 + k / q + k * k, 2.0 * (k * k - 1.0), 1.0 - k / q + k * k);
    return highPass;
}

double ToLufs(double meanSquare) { return meanSquare > 0.0 ? -0.691 + 10.0 * std::log10(meanSquare) : SILENT; }

// The K-weighted power of each frame, summed over channels.
std::vector<double> WeightedPower(const AudioBuffer& buffer)
{
    std::vector<double> power(buffer.Frames(), 0.0);
    for (int c = 0; c < buffer.Channels(); ++c) {
        // The filters remember earlier samples, so each channel needs a fresh pair.
        Biquad shelf = HeadShelf();
        Biquad highPass = LowCut();
        for (std::size_t n = 0; n < buffer.Frames(); ++n) {
            const double y = highPass.Process(shelf.Process(buffer.At(n, c)));
            power[n] += y * y;
        }
    }
    return power;
}

// Mean power of every 400 ms block, stepping a quarter block; blocks may hang over either end into silence.
std::vector<double> BlockPowers(const std::vector<double>& power, bool padEnds)
{
    const auto block = static_cast<std::size_t>(BLOCK_SECONDS * AudioBuffer::SAMPLE_RATE);
    const std::size_t hop = block / BLOCK_HOPS;
    std::vector<double> padded(padEnds ? block : 0, 0.0);
    padded.insert(padded.end(), power.begin(), power.end());
    padded.insert(padded.end(), padEnds ? block : 0, 0.0);

    // Running sums turn each block's mean into one subtraction, however long the block is.
    std::vector<double> prefix(padded.size() + 1, 0.0);
    for (std::size_t i = 0; i < padded.size(); ++i) {
        prefix[i + 1] = prefix[i] + padded[i];
    }
    std::vector<double> blocks;
    // Without padding, a buffer shorter than one block yields no blocks, and a remainder shorter
    // than a hop is left out.
    for (std::size_t start = 0; start + block <= padded.size(); start += hop) {
        blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
    }
    return blocks;
}

double MeanAbove(const std::vector<double>& blocks, double gateLufs)
{
    double sum = 0.0;
    std::size_t count = 0;
    for (double b : blocks) {
        if (ToLufs(b) > gateLufs) {
            sum += b;
            ++count;
        }
    }
    // Zero means that no block passed; ToLufs turns it into SILENT.
    return count > 0 ? sum / static_cast<double>(count) : 0.0;
}

}  // namespace

double Loudness::Integrated(const AudioBuffer& buffer)
{
    const std::vector<double> blocks = BlockPowers(WeightedPower(buffer), false);
    const double ungated = MeanAbove(blocks, ABSOLUTE_GATE);
    if (ungated <= 0.0) {
        return SILENT;
    }
    // An ungated mean of -20 LUFS puts the second gate at -30; a mean of -65 would put it at -75,
    // so the absolute gate of -70 holds instead.
    return ToLufs(MeanAbove(blocks, std::max(ABSOLUTE_GATE, ToLufs(ungated) + RELATIVE_GATE)));
}

double Loudness::MomentaryMax(const AudioBuffer& buffer)
{
    // Padding lets one block hold a short sound whole: 0.1 s of steady power fills a quarter of
    // the block and reads about 6 dB under its own level.
    const std::vector<double> blocks = BlockPowers(WeightedPower(buffer), true);
    return blocks.empty() ? SILENT : ToLufs(*std::max_element(blocks.begin(), blocks.end()));
}

}  // namespace gen_assets
