#pragma once
// The one place the game plays music and sound effects: an ordered list of music tracks addressed by index
// (country value; 8 is the world music), one shared voice for overlapping effects, the two mute settings and
// per-frame volume fades.
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class AudioManager : public engine::Behaviour {
public:
    // --- ducking under a fanfare: the music drops to a murmur and comes back after the caller's hold
    static constexpr float DUCK_VOLUME = 0.1f;       // quiet enough for the fanfare, loud enough to stay heard
    static constexpr float DUCK_FADE = 0.3f;         // quick, so the drop lands with the fanfare's first notes
    static constexpr float DUCK_RETURN_FADE = 0.7f;  // slower: the music eases back in rather than jumping

    static AudioManager* _audioManager;
    static std::vector<engine::AudioSource*> _bgmAudioSourceList;
    float _bgmVolume = 1.0f;

    static AudioManager* GetSharedInstance();

    void Start() override;
    void OnDestroy() override;

    // --- music
    engine::AudioSource* AddBgmAudioClip(const std::string& audioClipName, bool isLoop);
    void PlayBGM(int32_t index, float pitch);
    void StopBGM();
    void SetBgmVolume(float volume);
    void SetMute(bool isMute);
    bool IsBgmMute() const;
    void FadeBgm(int32_t index, float targetVolume, float fadeOutDuration);
    engine::Routine FadeBgmCoroutine(engine::AudioSource* audioSrc, float targetVolume, float fadeOutDuration);

    // --- effects
    // What every caller of the game does: the shared voice at volume 1, following the effects setting. A pitch
    // above 1 plays the effect higher (and shorter), as a merge of a higher tier does.
    static void PlayEffect(const std::string& path, float pitch = 1.0f);
    void PlaySimpleSound(const std::string& path, float vol, bool ignoreListenerVolume, float pitch = 1.0f);
    void PlaySimpleSound(const engine::AudioClip* audioClip, float vol, bool ignoreListenerVolume, float pitch = 1.0f);
    void SetSfxMute(bool isMute);
    bool IsSfxMute() const;
    void SetSfxVolume(float volume);

private:
    engine::AudioSource* Track(int32_t index) const;
    engine::AudioSource* _effectVoice = nullptr;
};
