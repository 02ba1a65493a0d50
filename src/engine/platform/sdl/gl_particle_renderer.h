#pragma once
// Live particles as soft round billboards facing the camera, drawn in one instanced call. They blend
// half additively: sparks glow (and feed the bloom) while dust still reads on a bright board.
#include <vector>

#include <GL/glew.h>
#include <glm/glm.hpp>

#include "engine/platform/sdl/gl_shader.h"
#include "engine/render/draw_list.h"

namespace engine {

class GlParticleRenderer {
public:
    GlParticleRenderer() = default;
    ~GlParticleRenderer();
    GlParticleRenderer(const GlParticleRenderer&) = delete;
    GlParticleRenderer& operator=(const GlParticleRenderer&) = delete;

    bool Init();
    // Into the bound target with its depth buffer; cameraToWorld orients the billboards.
    void Draw(const std::vector<DrawList::Particle>& particles, const glm::mat4& viewProjection,
              const glm::mat4& cameraToWorld);

private:
    GlShader _shader;
    GLint _viewProjection = -1;
    GLint _right = -1;
    GLint _up = -1;
    GLuint _vertexArray = 0;
    GLuint _instanceBuffer = 0;
    size_t _capacity = 0;
};

}  // namespace engine
