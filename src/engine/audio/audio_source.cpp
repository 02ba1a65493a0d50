#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/core/time.h"

namespace engine {

AudioSource::~AudioSource()
{
    if (_playing && AudioDevice::Current()) AudioDevice::Current()->StopTrack(*this);
}

float AudioSource::EffectiveVolume() const
{
    if (_mute) return 0;
    return ignoreListenerVolume ? _volume : _volume * AudioListener::volume();
}

void AudioSource::SetVolume(float volume)
{
    _volume = volume;
    if (_playing && AudioDevice::Current()) AudioDevice::Current()->UpdateTrack(*this);
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = pitch;
    if (_playing && AudioDevice::Current()) AudioDevice::Current()->UpdateTrack(*this);
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    if (_playing && AudioDevice::Current()) AudioDevice::Current()->UpdateTrack(*this);
}

// Every start is recorded for tests and the dump; the device plays it when there is one.
void AudioSource::Play()
{
    if (!clip) return;
    _playing = true;
    _startedAt = Time::unscaledTime();
    AudioLog::Add(
        {AudioLog::Entry::Kind::TrackStart, clip->resourcePath(), _startedAt, EffectiveVolume(), _pitch, _mute});
    if (AudioDevice::Current()) AudioDevice::Current()->StartTrack(*this);
}

// Stopping a source that is not playing records nothing, so the log holds only real changes.
void AudioSource::Stop()
{
    if (!_playing) return;
    _playing = false;
    if (clip)
        AudioLog::Add({AudioLog::Entry::Kind::TrackStop, clip->resourcePath(), Time::unscaledTime(), 0, _pitch, _mute});
    if (AudioDevice::Current()) AudioDevice::Current()->StopTrack(*this);
}

// Worked out from the clip's length and pitch, so the headless backend answers as a device would.
bool AudioSource::isPlaying() const
{
    if (!_playing || !clip) return false;
    if (loop || clip->length() <= 0) return true;
    return Time::unscaledTime() - _startedAt < clip->length() / (_pitch > 0 ? _pitch : 1.0f);
}

// An effect over whatever the source plays; a muted one is still recorded, marked as silent.
void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale)
{
    const float volume = EffectiveVolume() * volumeScale;
    AudioLog::Add(
        {AudioLog::Entry::Kind::Effect, oneShot.resourcePath(), Time::unscaledTime(), volume, _pitch, volume <= 0});
    if (AudioDevice::Current()) AudioDevice::Current()->PlayOneShot(oneShot, volume, _pitch);
}

}  // namespace engine
