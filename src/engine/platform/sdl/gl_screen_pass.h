#pragma once
// A triangle covering the whole target, for passes that shade every pixel (sky, blur, composite).
// Its vertex shader is shared: it passes uv (0..1 across the target) to the fragment shader.
#include <GL/glew.h>

namespace engine {

class GlScreenPass {
public:
    static const char* const VERTEX_SOURCE;  // out vec2 vUv

    GlScreenPass();
    ~GlScreenPass();
    GlScreenPass(const GlScreenPass&) = delete;
    GlScreenPass& operator=(const GlScreenPass&) = delete;

    void Draw() const;  // with the program and target already bound

private:
    GLuint _vertexArray = 0;  // core profile draws need one bound, even with no attributes
};

}  // namespace engine
