#pragma once
// Every one-shot sound effect of the game ("Sounds/SFX/<name>"), each a short score of notes on the
// instrument patches, mastered to the shared effect level.
#include <string>
#include <vector>

#include "gen_assets/audio_buffer.h"
#include "gen_assets/patch_library.h"

namespace gen_assets {

struct EffectNote {
    Instrument instrument;
    double start = 0.0;  // seconds
    double duration = 0.1;
    double midi = 60.0;  // pitch (drums keep their own)
    double velocity = 1.0;
    double glideFrom = 1.0;
    double glideTime = 0.0;
};

struct Effect {
    std::string name;  // file name under Sounds/SFX, without extension
    std::vector<EffectNote> notes{};
    double maxSeconds = 1.0;  // rings longer than this are faded out
    double room = 0.0;        // how much of a small room to add
};

class EffectTable {
public:
    static const std::vector<Effect>& All();
    // Mono; silent at both ends, peak at most -1 dBFS.
    static AudioBuffer Render(const Effect& effect);
};

}  // namespace gen_assets
