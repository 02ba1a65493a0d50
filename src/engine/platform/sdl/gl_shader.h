#pragma once
// A linked OpenGL program built from a vertex and a fragment source. Compile and link errors are
// logged with the driver's info log; a program that failed stays invalid and draws nothing.
#include <string>

#include <GL/glew.h>

namespace engine {

class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool valid() const { return _program != 0; }
    void Use() const { glUseProgram(_program); }
    GLint Location(const char* uniform) const;  // -1 (ignored by glUniform) when the driver dropped it

private:
    GLuint _program = 0;
};

}  // namespace engine
