#pragma once
// Where sound goes: the window backend plays it through the sound card; with no device nothing is heard.
// Volumes given here are final (the listener already applied); a one-shot keeps the volume it started with.
#include <memory>

namespace engine {

class AudioClip;
class AudioSource;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void PlayOneShot(const AudioClip& clip, float volume, float pitch) = 0;
    virtual void StartTrack(const AudioSource& source) = 0;
    virtual void StopTrack(const AudioSource& source) = 0;
    virtual void UpdateTrack(const AudioSource& source) = 0;  // volume, mute or pitch changed

    static AudioDevice* Current();  // null: silent
    static void Use(AudioDevice* device);
};

}  // namespace engine
