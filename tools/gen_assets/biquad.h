#pragma once
// A second-order IIR section (transposed direct form II) with the usual audio-cookbook designs.
// Setting a new design keeps the filter state, so a sweeping filter can be retuned while it runs.

namespace gen_assets {

class Biquad {
public:
    Biquad() = default;  // passes the signal through

    // --- designs (frequencies in Hz at the generator's sample rate)
    void SetLowPass(double hz, double q);
    void SetHighPass(double hz, double q);
    void SetBandPass(double hz, double q);  // 0 dB at the centre
    // Any design given as its transfer function b(z) / a(z); a0 need not be 1.
    void SetCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);

    // --- running (inline: it runs once per sample of every filtered signal)
    double Process(double x)
    {
        const double y = _b0 * x + _z1;
        _z1 = _b1 * x - _a1 * y + _z2;
        _z2 = _b2 * x - _a2 * y;
        return y;
    }

private:
    double _b0 = 1.0, _b1 = 0.0, _b2 = 0.0, _a1 = 0.0, _a2 = 0.0;
    double _z1 = 0.0, _z2 = 0.0;
};

}  // namespace gen_assets
