/*
 * Streams the particle list into an instance buffer and draws four strip corners for each
 * particle. Init must succeed first: it builds the shader and records the buffer layout in the
 * vertex array, which Draw then only binds. The vertex shader spreads the corners along the
 * camera's axes, and the fragment shader writes premultiplied colour and a separate glow.
 */
#include "engine/platform/sdl/gl_particle_renderer.h"

#include <cstddef>

namespace engine {

namespace {
// The list's particles are the instances as they are: centre and diameter, then the colour.
using Instance = DrawList::Particle;
// The list is copied as raw bytes, and location 0 reads position and size as one vec4, so size
// must directly follow position.
static_assert(sizeof(Instance) == 8 * sizeof(float) && offsetof(Instance, size) == 3 * sizeof(float) &&
              offsetof(Instance, color) == 4 * sizeof(float));

// Corners come from gl_VertexID alone: 2 gives (0, 1), scaled to (-1, 1). With a size of 2 the
// half size is 1, so that corner lies one unit left and one up.
const char* const VERTEX = R"(#version 330 core
layout(location = 0) in vec4 aCenterSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main()
{
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;  // a strip of four
    vec3 p = aCenterSize.xyz + (uRight * corner.x + uUp * corner.y) * (aCenterSize.w * 0.5);
    vUv = corner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(p, 1.0);
}
)";

// At r2 = 0.25 and full alpha, soft is 0.5625 and core 0.25, so the written alpha is 0.28. Core is
// zero from r2 = 1/3 outwards, which keeps the glow to the middle. The glow's alpha of 0 makes it
// purely additive.
const char* const FRAGMENT = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
layout(location = 0) out vec4 fragColor;
layout(location = 1) out vec4 fragGlow;
const float ADDITIVE = 0.5;
void main()
{
    float r2 = dot(vUv, vUv);
    if (r2 >= 1.0) discard;
    float soft = (1.0 - r2) * (1.0 - r2);
    float core = max(1.0 - r2 * 3.0, 0.0);
    float alpha = clamp(vColor.a, 0.0, 1.0) * soft;
    vec3 rgb = max(vColor.rgb, vec3(0.0));
    fragColor = vec4(rgb * (1.0 + core) * alpha, alpha * (1.0 - ADDITIVE));
    fragGlow = vec4(rgb * (core * core * alpha * 0.6), 0.0);
}
)";

}  // namespace

GlParticleRenderer::~GlParticleRenderer()
{
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

bool GlParticleRenderer::Init()
{
    if (!_shader.Build("particles", VERTEX, FRAGMENT)) return false;
    _viewProjection = _shader.Location("uViewProjection");
    _right = _shader.Location("uRight");
    _up = _shader.Location("uUp");

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const auto perInstance = [](GLuint index, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offset));
        // Steps once per particle, so all four corners read the same one.
        glVertexAttribDivisor(index, 1);
    };
    perInstance(0, offsetof(Instance, position));
    perInstance(1, offsetof(Instance, color));
    glBindVertexArray(0);
    return true;
}

void GlParticleRenderer::Draw(const std::vector<DrawList::Particle>& particles, const glm::mat4& viewProjection,
                              const glm::mat4& cameraToWorld)
{
    if (particles.empty() || !_shader.valid()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const size_t bytes = particles.size() * sizeof(Instance);
    if (particles.size() > _capacity) {
        // Counted in particles, with room to spare: 100 reserve 200, and the next allocation comes
        // at 201. The buffer keeps its name, so the layout recorded by Init still holds.
        _capacity = particles.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(Instance)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), particles.data());

    _shader.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    // The first two columns are the camera's right and up in world space; normalised, so a scale
    // in the matrix does not resize particles.
    const glm::vec3 right = glm::normalize(glm::vec3(cameraToWorld[0]));
    const glm::vec3 up = glm::normalize(glm::vec3(cameraToWorld[1]));
    glUniform3fv(_right, 1, &right[0]);
    glUniform3fv(_up, 1, &up[0]);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles must not hide each other through the depth buffer. The mask also governs depth
    // clears, so it is switched back on below.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_vertexArray);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(particles.size()));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
