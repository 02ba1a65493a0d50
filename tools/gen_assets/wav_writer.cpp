/*
 * Builds a complete 16-bit PCM WAV image in memory and stores it on disk. Write calls Encode
 * before opening the file, so an existing target is not truncated until encoding has succeeded.
 */
#include "gen_assets/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace gen_assets {
namespace {

// The bound of 5 accepts four-character literals; their terminator is not copied.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

// Lowest byte first on any host: 0x1234 in 2 bytes becomes 34 12.
void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> WavWriter::Encode(const AudioBuffer& buffer)
{
    const auto channels = static_cast<std::uint32_t>(buffer.Channels());
    const std::uint32_t blockAlign = channels * 2;
    const auto dataSize = static_cast<std::uint32_t>(buffer.Frames() * blockAlign);

    std::vector<std::uint8_t> out;
    out.reserve(HEADER_SIZE + dataSize);
    PutTag(out, "RIFF");
    // Counts what follows this field: the 44 header bytes less the first 8, plus the samples.
    PutLe(out, 36 + dataSize, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutLe(out, 16, 4);  // size of the PCM format block
    PutLe(out, 1, 2);   // integer PCM
    PutLe(out, channels, 2);
    PutLe(out, AudioBuffer::SAMPLE_RATE, 4);
    PutLe(out, AudioBuffer::SAMPLE_RATE * blockAlign, 4);
    PutLe(out, blockAlign, 2);
    PutLe(out, 16, 2);
    PutTag(out, "data");
    PutLe(out, dataSize, 4);
    for (float s : buffer.Interleaved()) {
        // Clamping precedes the narrowing so loud peaks flatten instead of changing sign: 1.5
        // scales to 49151 and is stored as 32767.
        const long q = std::clamp(std::lround(static_cast<double>(s) * 32767.0), -32768L, 32767L);
        PutLe(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(q)) & 0xFFFFu, 2);
    }
    return out;
}

void WavWriter::Write(const std::filesystem::path& path, const AudioBuffer& buffer)
{
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    const std::vector<std::uint8_t> bytes = Encode(buffer);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so it is reported here.
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace gen_assets
