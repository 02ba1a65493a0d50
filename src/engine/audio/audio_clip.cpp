#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {
uint32_t ReadU32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// Length of a PCM WAV file from its chunks; 0 when it is not one.
float WavLength(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0) {
        return 0;
    }
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const uint32_t size = ReadU32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = ReadU32(fmt + 8);
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}
}  // namespace

// Clips are cached by path, misses included, so a missing sound is looked for (and reported) once.
std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath)
{
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::Locate(resourcePath, {".wav", ".ogg"})) {
        clip = std::make_shared<AudioClip>();
        clip->_resourcePath = std::string(resourcePath);
        clip->_file = *file;
        clip->_length = WavLength(*file);
    } else {
        // Once per path, as the miss is cached: the game plays on without the sound.
        Log::Warning("Sound " + std::string(resourcePath) + " has no .wav or .ogg file in " + Resources::Root() +
                     ": not played");
    }
    cache.emplace(std::string(resourcePath), clip);
    return clip;
}

}  // namespace engine
