#pragma once
// What the game asked to hear, in order: effects and tracks with their volume, pitch and mute state.
// Kept whatever the backend, for tests and the state dump.
#include <string>
#include <vector>

namespace engine {

class AudioLog {
public:
    struct Entry {
        enum class Kind { Effect, TrackStart, TrackStop };
        Kind kind;
        std::string resourcePath;
        float time;    // unscaled seconds
        float volume;  // after the listener
        float pitch;
        bool muted;
    };

    static void Add(Entry entry);
    static const std::vector<Entry>& Entries();
    static void Clear();
};

}  // namespace engine
