#include "engine/core/animation_player.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

AnimationPlayer::Clip* AnimationPlayer::Find(const std::string& name)
{
    for (Clip& c : _clips) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

void AnimationPlayer::AddClip(Clip clip) { _clips.push_back(std::move(clip)); }

// A clip starts from its beginning at normal speed; an unknown name changes nothing.
bool AnimationPlayer::Play(const std::string& name)
{
    if (!Find(name)) return false;
    _playing = name;
    _time = 0;
    _speed = 1;
    return true;
}

// Jumps within the playing clip and samples it at once, so the scene shows the new time in this frame.
void AnimationPlayer::SetTime(const std::string& name, float seconds)
{
    Clip* clip = Find(name);
    if (!clip || name != _playing) return;
    _time = clip->length > 0 ? std::fmod(std::max(seconds, 0.0f), clip->length) : 0;
    if (clip->sample) clip->sample(_time);
}

void AnimationPlayer::SetNormalizedTime(const std::string& name, float value)
{
    if (Clip* clip = Find(name)) SetTime(name, value * clip->length);
}

void AnimationPlayer::SetSpeed(const std::string& name, float speed)
{
    if (name == _playing) _speed = speed;
}

// Events between the last time and this one fire once each, across a loop's wrap too: none is skipped at
// low frame rates.
void AnimationPlayer::Update()
{
    Clip* clip = Find(_playing);
    if (!clip || clip->length <= 0) return;
    const float from = _time;
    float to = from + Time::deltaTime() * _speed;
    const bool wrapped = to >= clip->length;
    if (wrapped) to -= clip->length * std::floor(to / clip->length);
    for (const Event& e : clip->events) {
        const bool crossed = wrapped ? (e.time > from || e.time <= to) : (e.time > from && e.time <= to);
        if (crossed && e.callback) e.callback();
    }
    _time = to;
    if (clip->sample) clip->sample(_time);
}

}  // namespace engine
