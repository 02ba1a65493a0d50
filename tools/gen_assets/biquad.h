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

    // --- running
    double Process(double x);

private:
    double _b0 = 1.0, _b1 = 0.0, _b2 = 0.0, _a1 = 0.0, _a2 = 0.0;
    double _z1 = 0.0, _z2 = 0.0;
};

}  // namespace gen_assets
