#pragma once
// Sound through SDL_mixer: effects as chunks on free channels (overlapping one-shots), the music track streamed.
// The device is opened once per run; with no sound card the game runs silent.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_device.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    // Null (and a log line) when no audio device can be opened.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    void PlayOneShot(const AudioClip& clip, float volume, float pitch) override;
    void StartTrack(const AudioSource& source) override;
    void StopTrack(const AudioSource& source) override;
    void UpdateTrack(const AudioSource& source) override;

private:
    SdlAudioDevice() = default;
    Mix_Chunk* Chunk(const std::string& file);
    Mix_Chunk* PitchedChunk(const std::string& file, float pitch);  // resampled once per file and pitch step
    Mix_Music* Music(const std::string& file);

    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, Mix_Music*> _music;
    const AudioSource* _playingTrack = nullptr;
};

}  // namespace engine
