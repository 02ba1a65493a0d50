#pragma once
// The one listener: a global volume and pause that act on every source not set to ignore them.
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
