#include "engine/platform/sdl/sdl_audio_device.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int CHANNELS = 24;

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
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(CHANNELS);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice()
{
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
    _music.emplace(file, music);
    return music;
}

void SdlAudioDevice::PlayOneShot(const AudioClip& clip, float volume, float /*pitch*/)
{
    if (volume <= 0) return;
    Mix_Chunk* chunk = Chunk(clip.file());
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioDevice::StartTrack(const AudioSource& source)
{
    if (!source.clip) return;
    Mix_Music* music = Music(source.clip->file());
    if (!music) return;
    Mix_VolumeMusic(MixVolume(source.EffectiveVolume()));
    if (Mix_PlayMusic(music, source.loop ? -1 : 1) == 0) _playingTrack = &source;
}

void SdlAudioDevice::StopTrack(const AudioSource& source)
{
    if (_playingTrack != &source) return;
    Mix_HaltMusic();
    _playingTrack = nullptr;
}

void SdlAudioDevice::UpdateTrack(const AudioSource& source)
{
    if (_playingTrack == &source) Mix_VolumeMusic(MixVolume(source.EffectiveVolume()));
}

}  // namespace engine
