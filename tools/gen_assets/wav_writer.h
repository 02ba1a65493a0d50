#pragma once
// Encodes an AudioBuffer as a canonical 16-bit PCM RIFF/WAVE file (44-byte header, then the samples).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "gen_assets/audio_buffer.h"

namespace gen_assets {

class WavWriter {
public:
    static constexpr std::size_t HEADER_SIZE = 44;

    // Samples are rounded to the nearest step and clamped to the 16-bit range.
    static std::vector<std::uint8_t> Encode(const AudioBuffer& buffer);
    // Creates missing parent folders; throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, const AudioBuffer& buffer);
};

}  // namespace gen_assets
