#pragma once
// A block of float samples in [-1, 1], interleaved by channel, at the one rate every generated asset uses.
#include <cstddef>
#include <vector>

namespace gen_assets {

class AudioBuffer {
public:
    static constexpr int SAMPLE_RATE = 44100;

    AudioBuffer(int channels, std::size_t frames);

    // --- shape
    int Channels() const { return _channels; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double Seconds() const { return static_cast<double>(Frames()) / SAMPLE_RATE; }
    void Resize(std::size_t frames);

    // --- samples
    float& At(std::size_t frame, int channel) { return _samples[frame * _channels + channel]; }
    float At(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }
    const std::vector<float>& Interleaved() const { return _samples; }
    // Adds `samples` to the first channel from frame `first` on, growing the buffer to hold them.
    void AddAt(std::size_t first, const std::vector<float>& samples);

    // --- level
    float Peak() const;
    void Scale(float gain);

private:
    int _channels;
    std::vector<float> _samples;
};

}  // namespace gen_assets
