#pragma once
// What a frame shows, reduced to numbers: every object with its place in the tree, its transform and the
// properties the renderers draw (meshes and materials, the sun, cameras, interface rectangles, images,
// labels, fades, buttons' looks), the screen and the render settings. Two snapshots that look alike show
// the same picture, so the window can skip drawing it again. Particles are not in it: a live system is
// judged by the engine.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

class FrameSnapshot {
public:
    void Capture(const std::vector<std::unique_ptr<GameObject>>& objects, glm::ivec2 screen);

    // The same objects, texts, sprites and switches, and every number within what one step of the picture
    // shows (a colour within one display level, a place within a thousandth of a unit, the sun's direction
    // within a degree, so that the slow day-night light redraws every few seconds).
    bool LooksLike(const FrameSnapshot& shown) const;

private:
    enum class Step : uint8_t { Place, Colour, Sun };
    static float Tolerance(Step step);

    void Add(float value, Step step);
    void Add(glm::vec2 value, Step step);
    void Add(glm::vec3 value, Step step);
    void Add(glm::vec4 value, Step step);
    void AddExact(uint64_t value) { _exact.push_back(value); }
    void AddObject(const GameObject& object);

    std::vector<float> _values;
    std::vector<Step> _steps;
    std::vector<uint64_t> _exact;  // identities, flags, hashes of texts
};

}  // namespace engine
