#pragma once
// A voice: one clip played as a track (Play, Stop) or any number of overlapping one-shots.
#include <memory>

#include "engine/core/component.h"

namespace engine {

class AudioClip;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    // --- settings
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    float volume() const { return _volume; }
    void SetVolume(float volume);
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool mute() const { return _mute; }
    void SetMute(bool mute);

    // --- playing
    void Play();  // from the start of the clip
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    float EffectiveVolume() const;  // volume after the listener, 0 when muted

private:
    float _volume = 1;
    float _pitch = 1;
    bool _mute = false;
    bool _playing = false;
    float _startedAt = 0;
};

}  // namespace engine
