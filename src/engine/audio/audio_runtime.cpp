// The listener, the device slot and the log: small shared state of the audio classes.
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"

namespace engine {

namespace {
// One shared instance behind the three classes, with no lock around it.
struct AudioState {
    float listenerVolume = 1;
    bool listenerPause = false;
    // Borrowed: nothing here deletes it, so a device must stay alive until Use replaces it or sets
    // null.
    AudioDevice* device = nullptr;
    std::vector<AudioLog::Entry> log;
};

AudioState& S()
{
    static AudioState state;
    return state;
}
}  // namespace

float AudioListener::volume() { return S().listenerVolume; }
// Stored without clamping; a source at 0.5 under a listener at 0.5 comes out at 0.25.
void AudioListener::SetVolume(float volume) { S().listenerVolume = volume; }
bool AudioListener::pause() { return S().listenerPause; }
void AudioListener::SetPause(bool paused) { S().listenerPause = paused; }

AudioDevice* AudioDevice::Current() { return S().device; }
void AudioDevice::Use(AudioDevice* device) { S().device = device; }

void AudioLog::Add(Entry entry) { S().log.push_back(std::move(entry)); }
// A live reference: a later Add may move the entries and Clear empties them.
const std::vector<AudioLog::Entry>& AudioLog::Entries() { return S().log; }
void AudioLog::Clear() { S().log.clear(); }

}  // namespace engine
