/*
 * Stores and mixes the samples of generated sounds. The vector's size is always a whole number of
 * frames times the channel count, which Frames relies on.
 */
#include "gen_assets/audio_buffer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gen_assets {

AudioBuffer::AudioBuffer(int channels, std::size_t frames) : _channels(channels)
{
    // Checked before the cast below, where a negative count would become huge; zero would make
    // Frames divide by zero.
    if (channels < 1) {
        throw std::invalid_argument("an audio buffer needs at least one channel");
    }
    _samples.assign(frames * static_cast<std::size_t>(channels), 0.0f);
}

void AudioBuffer::Resize(std::size_t frames) { _samples.resize(frames * static_cast<std::size_t>(_channels), 0.0f); }

// Mixes by adding, so overlapping notes sum. Writing 50 samples from frame 100 grows a shorter
// buffer to 150 frames.
void AudioBuffer::AddAt(std::size_t first, const std::vector<float>& samples)
{
    if (first + samples.size() > Frames()) {
        Resize(first + samples.size());
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        At(first + i, 0) += samples[i];
    }
}

float AudioBuffer::Peak() const
{
    float peak = 0.0f;
    for (float s : _samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void AudioBuffer::Scale(float gain)
{
    for (float& s : _samples) {
        s *= gain;
    }
}

}  // namespace gen_assets
