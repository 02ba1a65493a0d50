#pragma once
// What the cached image of a frame's static meshes (GlSceneRenderer) was drawn from: the target's size and
// samples, the view, its shadow map, each static mesh with its upload, place and colours (kept in the order
// of their uploads and places: meshes at the same depth trade places in the list from frame to frame) and
// the light the lit shader was given. LooksLike says whether a new frame's key would draw the same picture:
// the uploads, size and shadow map exactly; the view within a ten-thousandth and the meshes' places and
// colours within a hundred-thousandth (transforms set every frame wobble by their last bits); the light to
// the step the shadow map also waits for (a fifth of a degree of sun) and a thousandth of its colours, so
// that the slow day-night light redraws the layer every few seconds and not every frame. SameScene says
// whether the two differ in the light alone (the light, the shadow map's contents), which a layer may follow
// over several frames (StaticLayerPlan). No GL here.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class StaticLayerKey {
public:
    // The light the lit shader takes, all in linear units after the eye's exposure.
    struct Lighting {
        glm::vec3 sunDirection{0.0f, 1.0f, 0.0f};  // towards the sun
        glm::vec3 sunColor{0.0f};
        glm::vec3 sky{0.0f}, ground{0.0f};
        glm::vec3 hazeColor{0.0f};
        glm::vec3 hazeRange{0.0f};  // start and end distance, strength
        int shadowTaps = 0;         // 0: unshadowed
        bool operator==(const Lighting&) const = default;
    };

    // Starts a frame's key; shadowMap names the shadow map's contents (0 without one).
    void Begin(glm::ivec2 size, int samples, const glm::mat4& viewProjection, glm::vec3 camera, uint64_t shadowMap);
    // One static mesh as drawn: its upload (address and version), model matrix and shader colours.
    void Add(const void* mesh, uint64_t version, const glm::mat4& model, glm::vec4 color, glm::vec3 emission);

    Lighting lighting;
    size_t count() const { return _meshes.size(); }
    bool LooksLike(const StaticLayerKey& drawn) const;
    bool SameScene(const StaticLayerKey& drawn) const;
    uint64_t shadowMap() const { return _shadowMap; }

private:
    template <typename T>
    static void Fold(uint64_t& hash, const T& value);

    struct Entry {
        const void* mesh;
        uint64_t version;
        glm::ivec3 place;  // the translation in hundredths, to sort by
        glm::mat4 model;
        glm::vec4 color;
        glm::vec3 emission;
    };
    static bool Before(const Entry& a, const Entry& b);

    glm::mat4 _viewProjection{1.0f};
    glm::vec3 _camera{0.0f};
    uint64_t _hash = 0;  // of the size and samples
    uint64_t _shadowMap = 0;
    std::vector<Entry> _meshes;  // sorted by Before
    bool _begun = false;         // a default key matches nothing
};

}  // namespace engine
