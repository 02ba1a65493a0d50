/*
 * Turns a frequency and a Q into filter coefficients. The three designs share the angle terms from
 * AngleOf and pass through SetCoefficients, which leaves the running state alone.
 */
#include "gen_assets/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "gen_assets/audio_buffer.h"

namespace gen_assets {
namespace {

struct Angle {
    double cosW;
    double alpha;
};

// Keeps every design below Nyquist so that sweeps cannot blow the filter up.
Angle AngleOf(double hz, double q)
{
    const double nyquist = AudioBuffer::SAMPLE_RATE * 0.5;
    const double w = 2.0 * std::numbers::pi * std::clamp(hz, 10.0, nyquist * 0.95) / AudioBuffer::SAMPLE_RATE;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}

}  // namespace

void Biquad::SetLowPass(double hz, double q)
{
    const Angle a = AngleOf(hz, q);
    SetCoefficients((1 - a.cosW) / 2, 1 - a.cosW, (1 - a.cosW) / 2, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
}

void Biquad::SetHighPass(double hz, double q)
{
    const Angle a = AngleOf(hz, q);
    SetCoefficients((1 + a.cosW) / 2, -(1 + a.cosW), (1 + a.cosW) / 2, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
}

void Biquad::SetBandPass(double hz, double q)
{
    const Angle a = AngleOf(hz, q);
    SetCoefficients(a.alpha, 0, -a.alpha, 1 + a.alpha, -2 * a.cosW, 1 - a.alpha);
}

void Biquad::SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2)
{
    // Dividing by a0 here lets Process leave it out; a0 must not be zero.
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

}  // namespace gen_assets
