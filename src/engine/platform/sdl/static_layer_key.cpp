#include "engine/platform/sdl/static_layer_key.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/render/draw_list.h"

namespace engine {

namespace {
constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325ull;
constexpr uint64_t FNV_PRIME = 0x100000001b3ull;
// How far the layer's light may lag the frame's: a fifth of the picture's step keeps it within a display level.
const float SUN_TURN_COS = std::cos(glm::radians(DrawList::SUN_STEP_DEGREES * 0.2f));
constexpr float COLOR_STEP = 1e-3f;   // linear light, below a display level where it counts
constexpr float VIEW_STEP = 1e-4f;    // of each view matrix entry, relative: a twentieth of a pixel; it wobbles by 3e-5
constexpr float MESH_STEP = 1e-5f;    // of each model matrix entry, relative, and of colours
constexpr float CAMERA_STEP = 1e-4f;  // world units

bool Near(glm::vec3 a, glm::vec3 b, float step)
{
    const glm::vec3 d = glm::abs(a - b);
    return d.x <= step && d.y <= step && d.z <= step;
}
bool NearMatrix(const glm::mat4& a, const glm::mat4& b, float step)
{
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            if (std::abs(a[c][r] - b[c][r]) > step * std::max(1.0f, std::abs(b[c][r]))) return false;
        }
    }
    return true;
}
}  // namespace

// FNV-1a over the value's bytes: the same floats give the same hash, any change of a bit another one.
template <typename T>
void StaticLayerKey::Fold(uint64_t& hash, const T& value)
{
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash = (hash ^ b) * FNV_PRIME;
}

void StaticLayerKey::Begin(glm::ivec2 size, int samples, const glm::mat4& viewProjection, glm::vec3 camera,
                           uint64_t shadowMap)
{
    _hash = FNV_OFFSET;
    _meshes.clear();
    _begun = true;
    lighting = Lighting{};
    _viewProjection = viewProjection;
    _camera = camera;
    Fold(_hash, size);
    Fold(_hash, samples);
    _shadowMap = shadowMap;
}

void StaticLayerKey::Add(const void* mesh, uint64_t version, const glm::mat4& model, glm::vec4 color,
                         glm::vec3 emission)
{
    const Entry entry{mesh, version, glm::ivec3(glm::round(glm::vec3(model[3]) * 100.0f)), model, color, emission};
    _meshes.insert(std::upper_bound(_meshes.begin(), _meshes.end(), entry, Before), entry);
}

// By upload, then by place: an order that a wobble in the last bits does not change.
bool StaticLayerKey::Before(const Entry& a, const Entry& b)
{
    if (a.mesh != b.mesh) return std::less<>()(a.mesh, b.mesh);
    if (a.version != b.version) return a.version < b.version;
    if (a.place.x != b.place.x) return a.place.x < b.place.x;
    if (a.place.y != b.place.y) return a.place.y < b.place.y;
    return a.place.z < b.place.z;
}

// The view is compared relative to its size.
bool StaticLayerKey::SameScene(const StaticLayerKey& drawn) const
{
    if (!_begun || !drawn._begun || _hash != drawn._hash || _meshes.size() != drawn._meshes.size()) return false;
    if (!Near(_camera, drawn._camera, CAMERA_STEP) || !NearMatrix(_viewProjection, drawn._viewProjection, VIEW_STEP)) {
        return false;
    }
    for (size_t i = 0; i < _meshes.size(); ++i) {
        const Entry& a = _meshes[i];
        const Entry& b = drawn._meshes[i];
        if (a.mesh != b.mesh || a.version != b.version || a.place != b.place ||
            !NearMatrix(a.model, b.model, MESH_STEP) || !Near(glm::vec3(a.color), glm::vec3(b.color), MESH_STEP) ||
            std::abs(a.color.a - b.color.a) > MESH_STEP || !Near(a.emission, b.emission, MESH_STEP)) {
            return false;
        }
    }
    return true;
}

// The haze's distances are compared relative to their size.
bool StaticLayerKey::LooksLike(const StaticLayerKey& drawn) const
{
    if (!SameScene(drawn) || _shadowMap != drawn._shadowMap) return false;
    const Lighting& a = lighting;
    const Lighting& b = drawn.lighting;
    const float hazeStep = COLOR_STEP * std::max(1.0f, std::abs(b.hazeRange.y));
    return a.shadowTaps == b.shadowTaps && glm::dot(a.sunDirection, b.sunDirection) >= SUN_TURN_COS &&
           Near(a.sunColor, b.sunColor, COLOR_STEP) && Near(a.sky, b.sky, COLOR_STEP) &&
           Near(a.ground, b.ground, COLOR_STEP) && Near(a.hazeColor, b.hazeColor, COLOR_STEP) &&
           Near(a.hazeRange, b.hazeRange, hazeStep);
}

}  // namespace engine
