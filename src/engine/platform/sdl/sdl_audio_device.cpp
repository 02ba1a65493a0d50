/*
 * Plays effects and one music track through SDL_mixer, loading each file on first use and keeping
 * it until the device is destroyed. An effect goes from its clip's file name to a cached chunk,
 * resampled first if its pitch differs from 1, and then to a free channel. SDL_mixer has a single
 * music stream, so the source that last started it is remembered, and stop and volume requests
 * from other sources are ignored.
 */
#include "engine/platform/sdl/sdl_audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// One-shots that can sound at once; with all of them busy a further effect is dropped.
constexpr int CHANNELS = 24;
constexpr float PITCH_STEP = 0.01f;  // pitches this close share one resampled copy
constexpr float MIN_PITCH = 0.25f;   // keeps a copy's length bounded whatever a caller asks
constexpr float MAX_PITCH = 4.0f;

// Maps 0..1 to the mixer's 0..128, rounded to nearest: 0.3 gives 38.4 + 0.5, cut to 38.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No sound: ") + Mix_GetError());
        // Undoes the successful SDL_InitSubSystem, since no device object will exist to do it in
        // its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Playback stops first because channels and music still read the samples freed next, and the
    // frees come before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
    for (auto& [file, music] : _music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& file)
{
    auto it = _chunks.find(file);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("Cannot load sound " + file + ": " + Mix_GetError());
    _chunks.emplace(file, chunk);  // a broken file is tried once
    return chunk;
}

Mix_Music* SdlAudioDevice::Music(const std::string& file)
{
    auto it = _music.find(file);
    if (it != _music.end()) return it->second;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) Log::Warning("Cannot load music " + file + ": " + Mix_GetError());
    // A failed load is stored as null too, so it is neither retried nor logged again.
    _music.emplace(file, music);
    return music;
}

// SDL_mixer has no pitch of its own: a pitched effect is a copy of the chunk resampled (linearly) to the new
// speed, made on its first use and kept with the others.
Mix_Chunk* SdlAudioDevice::PitchedChunk(const std::string& file, float pitch)
{
    // The pitch becomes a whole number of hundredths, which serves as the cache key: 1.258 gives
    // 126, so "file@126", and 9.0 is clamped to 400.
    const long step = std::lround(std::clamp(pitch, MIN_PITCH, MAX_PITCH) / PITCH_STEP);
    const std::string key = file + "@" + std::to_string(step);
    auto it = _chunks.find(key);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* source = Chunk(file);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_Chunk* copy = nullptr;
    // The device's format is 16-bit (opened so): anything else plays at its own pitch.
    if (source && Mix_QuerySpec(&frequency, &format, &channels) && format == AUDIO_S16SYS && channels > 0) {
        const auto* in = reinterpret_cast<const int16_t*>(source->abuf);
        const size_t frames = source->alen / (sizeof(int16_t) * static_cast<size_t>(channels));
        const double speed = static_cast<double>(step) * PITCH_STEP;
        // Faster playback means fewer frames: 1000 frames at speed 2 become 500, at speed 0.5 they
        // become 2000.
        const auto outFrames = static_cast<size_t>(static_cast<double>(frames) / speed);
        const size_t bytes = outFrames * static_cast<size_t>(channels) * sizeof(int16_t);
        auto* out = static_cast<int16_t*>(SDL_malloc(std::max<size_t>(bytes, 1)));
        // Interpolation needs two neighbouring frames, and the check also keeps frames - 2 from
        // wrapping below zero.
        if (out && frames > 1) {
            for (size_t f = 0; f < outFrames; ++f) {
                const double at = static_cast<double>(f) * speed;
                const size_t i = std::min(static_cast<size_t>(at), frames - 2);
                // Past the last pair the final sample is held: with 1000 frames at speed 0.5,
                // output frame 1999 reads at 999.5, so i is 998 and k is cut from 1.5 to 1.
                const double k = std::min(at - static_cast<double>(i), 1.0);
                for (int c = 0; c < channels; ++c) {
                    const double a = in[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
                    const double b = in[(i + 1) * static_cast<size_t>(channels) + static_cast<size_t>(c)];
                    out[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                        static_cast<int16_t>(std::lround(a + (b - a) * k));
                }
            }
            // The chunk points at this buffer without copying it, so the buffer must live as long
            // as the chunk.
            copy = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(out), static_cast<Uint32>(bytes));
        }
        if (copy) {
            copy->allocated = 1;  // Mix_FreeChunk then frees the samples with the chunk
        } else {
            SDL_free(out);
        }
    }
    if (!copy) copy = source;
    // The source is owned under its own key; a fallback to it is not a second owner.
    if (copy != source) _chunks.emplace(key, copy);
    return copy;
}

void SdlAudioDevice::PlayOneShot(const AudioClip& clip, float volume, float pitch)
{
    if (volume <= 0) return;
    Mix_Chunk* chunk =
        std::fabs(pitch - 1.0f) < 0.5f * PITCH_STEP ? Chunk(clip.file()) : PitchedChunk(clip.file(), pitch);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    // A channel keeps its volume from the previous effect, so it is set on each play, once the
    // channel is known.
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::StartTrack(const AudioSource& source)
{
    if (!source.clip) return;
    Mix_Music* music = Music(source.clip->file());
    if (!music) return;
    Mix_VolumeMusic(MixVolume(source.EffectiveVolume()));
    // Music counts plays, so 1 is once and -1 is endless, whereas the 0 given to a channel counts
    // extra repeats.
    if (Mix_PlayMusic(music, source.loop ? -1 : 1) == 0) _playingTrack = &source;
}

void SdlAudioDevice::StopTrack(const AudioSource& source)
{
    // A source whose track was replaced by another's must not silence the new one.
    if (_playingTrack != &source) return;
    Mix_HaltMusic();
    _playingTrack = nullptr;
}

void SdlAudioDevice::UpdateTrack(const AudioSource& source)
{
    // The music volume is global to the mixer, so only the playing source may set it.
    if (_playingTrack == &source) Mix_VolumeMusic(MixVolume(source.EffectiveVolume()));
}

}  // namespace engine
