#pragma once
// A sound resource: the file behind a resource path and its length. Clips are loaded once and shared.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // Null, with one warning naming the path, when no sound file is behind it ("Sounds/SFX/move" →
    // assets/Sounds/SFX/move.wav or .ogg).
    static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

    const std::string& resourcePath() const { return _resourcePath; }
    const std::string& file() const { return _file; }
    float length() const { return _length; }  // seconds; 0 when the file's header cannot tell

private:
    std::string _resourcePath;
    std::string _file;
    float _length = 0;
};

}  // namespace engine
