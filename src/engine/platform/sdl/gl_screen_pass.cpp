/*
 * Draws three vertices computed from gl_VertexID alone, with no vertex buffer.
 */
#include "engine/platform/sdl/gl_screen_pass.h"

namespace engine {

// Vertices 0, 1, 2 land at (-1,-1), (3,-1), (-1,3) in clip space, which encloses the screen
// square.
const char* const GlScreenPass::VERTEX_SOURCE = R"(#version 330 core
out vec2 vUv;
void main()
{
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

GlScreenPass::GlScreenPass() { glGenVertexArrays(1, &_vertexArray); }

GlScreenPass::~GlScreenPass() { glDeleteVertexArrays(1, &_vertexArray); }

void GlScreenPass::Draw() const
{
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
