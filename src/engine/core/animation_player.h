#pragma once
// Plays named clips: a clip is a length, a function that poses the scene at a time, and events at times.
// Time runs with the game clock times the clip's speed and wraps at the clip's end; crossing an event's
// time calls it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

class AnimationPlayer : public Behaviour {
public:
    struct Event {
        float time;
        std::function<void()> callback;
    };
    struct Clip {
        std::string name;
        float length = 1;
        std::function<void(float time)> sample;
        std::vector<Event> events;
    };

    void AddClip(Clip clip);
    bool Play(const std::string& name);  // false when there is no such clip
    const std::string& playing() const { return _playing; }
    void SetTime(const std::string& name, float seconds);
    void SetNormalizedTime(const std::string& name, float value);
    void SetSpeed(const std::string& name, float speed);
    float time() const { return _time; }

    void Update() override;

private:
    Clip* Find(const std::string& name);

    std::vector<Clip> _clips;
    std::string _playing;
    float _time = 0;
    float _speed = 1;
};

}  // namespace engine
