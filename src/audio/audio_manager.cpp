#include "audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/prefs/player_prefs.h"

using engine::AudioSource;
using engine::PlayerPrefs;

AudioManager* AudioManager::_audioManager = nullptr;
std::vector<AudioSource*> AudioManager::_bgmAudioSourceList;

// Made on first use with the listener and the shared effect voice, and kept across scenes.
AudioManager* AudioManager::GetSharedInstance()
{
    if (_audioManager) return _audioManager;
    _bgmAudioSourceList.clear();
    auto* manager = engine::GameObject::CreatePersistent<AudioManager>("AudioManager");
    manager->_effectVoice = manager->gameObject()->AddComponent<AudioSource>();
    manager->gameObject()->AddComponent<engine::AudioListener>();
    _audioManager = manager;
    return manager;
}

void AudioManager::Start() { SetSfxMute(IsSfxMute()); }

// The track list belongs to the instance: a later one starts with its own.
void AudioManager::OnDestroy()
{
    if (_audioManager == this) {
        _audioManager = nullptr;
        _bgmAudioSourceList.clear();
    }
}

// --- music

AudioSource* AudioManager::Track(int32_t index) const
{
    if (index < 0 || index >= static_cast<int32_t>(_bgmAudioSourceList.size())) return nullptr;
    return _bgmAudioSourceList[static_cast<size_t>(index)];
}

// Music ignores the listener's pause and volume: menus pause the game, not its music.
AudioSource* AudioManager::AddBgmAudioClip(const std::string& audioClipName, bool isLoop)
{
    engine::GameObject* child = engine::GameObject::Create(audioClipName, transform());
    auto* source = child->AddComponent<AudioSource>();
    source->clip = engine::AudioClip::Load(audioClipName);
    source->loop = isLoop;
    source->ignoreListenerPause = true;
    source->ignoreListenerVolume = true;
    source->spatialBlend = 0;
    _bgmAudioSourceList.push_back(source);
    return source;
}

// Asking for the track that already plays changes nothing, so a scene reload never restarts its music.
void AudioManager::PlayBGM(int32_t index, float pitch)
{
    AudioSource* track = Track(index);
    if (!track || track->isPlaying()) return;
    StopBGM();
    track->SetPitch(pitch);
    track->SetVolume(_bgmVolume);
    track->SetMute(IsBgmMute());
    track->Play();
}

void AudioManager::StopBGM()
{
    for (AudioSource* track : _bgmAudioSourceList) track->Stop();
}

void AudioManager::SetBgmVolume(float volume)
{
    _bgmVolume = volume;
    for (AudioSource* track : _bgmAudioSourceList) track->SetVolume(volume);
}

void AudioManager::SetMute(bool isMute)
{
    PlayerPrefs::SetInt("IsBgmMute", isMute ? 1 : 0);
    for (AudioSource* track : _bgmAudioSourceList) track->SetMute(isMute);
}

bool AudioManager::IsBgmMute() const { return PlayerPrefs::GetInt("IsBgmMute", 0) != 0; }

void AudioManager::FadeBgm(int32_t index, float targetVolume, float fadeOutDuration)
{
    if (AudioSource* track = Track(index)) StartRoutine(FadeBgmCoroutine(track, targetVolume, fadeOutDuration));
}

// Per frame in game time, from whatever volume the track has when the fade starts.
engine::Routine AudioManager::FadeBgmCoroutine(AudioSource* audioSrc, float targetVolume, float fadeOutDuration)
{
    float elapsed = 0;
    const float start = audioSrc->volume();
    while (elapsed < fadeOutDuration) {
        elapsed += engine::Time::deltaTime();
        audioSrc->SetVolume(start + std::clamp(elapsed / fadeOutDuration, 0.0f, 1.0f) * (targetVolume - start));
        co_await engine::NextFrame{};
    }
    audioSrc->SetVolume(targetVolume);
}

// --- effects

void AudioManager::PlayEffect(const std::string& path, float pitch)
{
    GetSharedInstance()->PlaySimpleSound(path, 1.0f, false, pitch);
}

void AudioManager::PlaySimpleSound(const std::string& path, float vol, bool ignoreListenerVolume, float pitch)
{
    PlaySimpleSound(engine::AudioClip::Load(path).get(), vol, ignoreListenerVolume, pitch);
}

// Every effect shares one flat, non-positional voice: overlapping effects mix, none is placed in space. The
// pitch is set for each effect, so a raised one never carries over to the next.
void AudioManager::PlaySimpleSound(const engine::AudioClip* audioClip, float vol, bool ignoreListenerVolume,
                                   float pitch)
{
    _effectVoice->SetVolume(vol);
    _effectVoice->spatialBlend = 0;
    _effectVoice->minDistance = _effectVoice->maxDistance = 100000;
    _effectVoice->SetPitch(pitch);
    _effectVoice->ignoreListenerVolume = ignoreListenerVolume;
    if (audioClip) _effectVoice->PlayOneShot(*audioClip);
}

void AudioManager::SetSfxMute(bool isMute)
{
    PlayerPrefs::SetInt("IsSfxMute", isMute ? 1 : 0);
    engine::AudioListener::SetVolume(isMute ? 0.0f : 1.0f);
}

bool AudioManager::IsSfxMute() const { return PlayerPrefs::GetInt("IsSfxMute", 0) != 0; }

void AudioManager::SetSfxVolume(float volume) { engine::AudioListener::SetVolume(volume); }
