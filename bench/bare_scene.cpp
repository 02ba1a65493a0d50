// The reference the game's frame times are read against: a bare SDL2 + OpenGL 3.3 window of the game's size with
// 20 lit boxes (one shader, per-pixel diffuse light) and one line of text, vsync off, timed by the game's own
// FrameStats so that both print the same "Frame stats: ..." line. bench/frame_ratio runs it next to the game.
//   brickmere-bare-scene [frames] [font.ttf]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <GL/glew.h>
#include <SDL.h>
#include <SDL_ttf.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/platform/sdl/frame_stats.h"

namespace {

constexpr int WIDTH = 540, HEIGHT = 960;  // the game's design size
constexpr int BOX_COUNT = 20;
constexpr int DEFAULT_FRAMES = 600;

// The normal goes through the upper 3x3 of the model matrix, which keeps it perpendicular to its
// face only because main() scales each axis by the same factor. Its length changes with that
// scale, so the fragment shader normalizes it again.
const char* const BOX_VERTEX = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel) * aNormal;
    gl_Position = uViewProjection * world;
})";

// Diffuse light from one point, worked out per pixel as the game's lit pass does.
const char* const BOX_FRAGMENT = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec3 uColor;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    float diffuse = max(dot(normalize(vNormal), normalize(uLight - vWorld)), 0.0);
    fragColor = vec4(uColor * (0.25 + 0.75 * diffuse), 1.0);
})";

const char* const TEXT_VERTEX = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() { vUv = aUv; gl_Position = vec4(aPosition, 0.0, 1.0); })";

const char* const TEXT_FRAGMENT = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uText;
out vec4 fragColor;
void main() { fragColor = texture(uText, vUv); })";

// The null length makes GL read the source up to its terminating zero. When compiling fails, the
// log goes to stderr, cut to 1024 bytes, and the shader's name is returned all the same.
GLuint Compile(GLenum type, const char* source)
{
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024];
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        std::fprintf(stderr, "shader: %s\n", text);
    }
    return shader;
}

GLuint Program(const char* vertex, const char* fragment)
{
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    return program;
}

// A unit cube as 36 vertices of position and face normal.
std::vector<float> CubeVertices()
{
    std::vector<float> out;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u is one axis across the face and v = n x u the other, so u x v points along n and the
        // corners run counter-clockwise seen from outside. For n = (1, 0, 0): u = (0, 1, 0), v =
        // (0, 0, 1), and the first corner n - u - v = (1, -1, -1) is halved to (0.5, -0.5, -0.5).
        const glm::vec3 u = glm::abs(n.x) > 0 ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 corners[4] = {n - u - v, n + u - v, n + u + v, n - u + v};
        for (int i : {0, 1, 2, 0, 2, 3}) {
            const glm::vec3 p = corners[i] * 0.5f;
            out.insert(out.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : DEFAULT_FRAMES;
    const std::string font = argc > 2 ? argv[2] : BRICKMERE_BARE_SCENE_FONT;
    // atoi gives 0 for text that is not a number, so such a count ends here too. Exit code 2 means
    // bad arguments, 1 a failed setup.
    if (frames < 1) {
        std::fprintf(stderr, "usage: %s [frames] [font.ttf]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    // SDL reads these attributes when the window and its context are made, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("Bare scene", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // glewInit loads its function pointers from the current context, which SDL_GL_CreateContext
    // has just made current; without a context the || skips it.
    glewExperimental = GL_TRUE;
    if (!context || glewInit() != GLEW_OK) {
        std::fprintf(stderr, "OpenGL 3.3: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    engine::FrameStats stats;

    const GLuint boxProgram = Program(BOX_VERTEX, BOX_FRAGMENT);
    const std::vector<float> cube = CubeVertices();
    GLuint boxArray = 0, boxBuffer = 0;
    glGenVertexArrays(1, &boxArray);
    // The vertex array keeps the attribute layout and the buffer each attribute reads, so the
    // frame loop binds only the array.
    glBindVertexArray(boxArray);
    glGenBuffers(1, &boxBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, boxBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(cube.size() * sizeof(float)), cube.data(), GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);

    // The line of text is laid out once, as the game caches its labels, and drawn as one quad each frame.
    TTF_Font* face = TTF_OpenFont(font.c_str(), 36);
    SDL_Surface* rendered =
        face ? TTF_RenderUTF8_Blended(face, "Brickmere World 2048", SDL_Color{255, 255, 255, 255}) : nullptr;
    // RGBA32 means the byte order R, G, B, A on either endianness, as the GL_RGBA upload below
    // reads it. A null from an earlier step passes down to line, so one test covers the font, the
    // rendering and the conversion.
    SDL_Surface* line = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (!line) {
        std::fprintf(stderr, "font %s: %s\n", font.c_str(), TTF_GetError());
        return 1;
    }
    const GLuint textProgram = Program(TEXT_VERTEX, TEXT_FRAGMENT);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // SDL may pad its rows, and GL counts the row length in pixels, so the pitch in bytes is
    // divided by 4.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, line->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, line->w, line->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, line->pixels);
    // The default minifying filter expects mipmaps; with only level 0 uploaded the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clip space is 2 units across, so a line w pixels wide spans 2w / 540, half of it on each
    // side of the centre. A line of 270 x 48 pixels would run from x = -0.5 to 0.5 and from y =
    // 0.9 down to 0.8.
    const float x0 = -static_cast<float>(line->w) / WIDTH, x1 = -x0;
    const float y1 = 0.9f, y0 = y1 - 2.0f * static_cast<float>(line->h) / HEIGHT;
    // Two triangles of x, y, u, v. SDL's first row is the top one, so v = 0 goes with the upper
    // edge y1.
    const float quad[] = {x0, y0, 0, 1, x1, y0, 1, 1, x1, y1, 1, 0, x0, y0, 0, 1, x1, y1, 1, 0, x0, y1, 0, 0};
    SDL_FreeSurface(line);
    SDL_FreeSurface(rendered);
    TTF_CloseFont(face);
    GLuint textArray = 0, textBuffer = 0;
    glGenVertexArrays(1, &textArray);
    glBindVertexArray(textArray);
    glGenBuffers(1, &textBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, textBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);

    const glm::mat4 viewProjection =
        glm::perspective(glm::radians(45.0f), static_cast<float>(WIDTH) / HEIGHT, 0.1f, 100.0f) *
        glm::lookAt(glm::vec3(0, 11, 18), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
    glViewport(0, 0, WIDTH, HEIGHT);
    bool quit = false;
    for (int frame = 0; frame < frames && !quit; ++frame) {
        // The queue is drained each frame. A quit takes effect in the loop's condition, so the
        // frame it arrives in is still drawn and timed.
        for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
        stats.BeginRender();
        glClearColor(0.45f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // The text pass at the end of the loop leaves depth testing off and blending on, so both
        // are set back before the boxes.
        glEnable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glUseProgram(boxProgram);
        glUniformMatrix4fv(glGetUniformLocation(boxProgram, "uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        glUniform3f(glGetUniformLocation(boxProgram, "uLight"), 4.0f, 10.0f, 6.0f);
        glBindVertexArray(boxArray);
        const float turn = static_cast<float>(frame) * 0.02f;  // moving, so no frame repeats the one before
        for (int i = 0; i < BOX_COUNT; ++i) {
            // Four columns and five rows centred on the origin: box 0 stands at (-3.3, 0, -4.4),
            // box 19 at (3.3, 0, 4.4).
            const glm::vec3 at(static_cast<float>(i % 4) * 2.2f - 3.3f, 0.0f, static_cast<float>(i / 4) * 2.2f - 4.4f);
            // A vertex meets these from right to left: turned about the box's own upright axis,
            // scaled, then moved into place. Adding i radians gives each box its own angle.
            const glm::mat4 model = glm::rotate(glm::scale(glm::translate(glm::mat4(1), at), glm::vec3(1.6f)),
                                                turn + static_cast<float>(i), glm::vec3(0, 1, 0));
            glUniformMatrix4fv(glGetUniformLocation(boxProgram, "uModel"), 1, GL_FALSE, glm::value_ptr(model));
            glUniform3f(glGetUniformLocation(boxProgram, "uColor"), 0.4f + 0.03f * static_cast<float>(i), 0.6f,
                        0.9f - 0.03f * static_cast<float>(i));
            glDrawArrays(GL_TRIANGLES, 0, 36);
        }
        // The text comes last and without the depth test, so no box can cover it.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(textProgram);
        glBindVertexArray(textArray);
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        // EndSubmit comes before the swap and EndRender after it, so the time spent in the swap
        // falls between the two marks.
        stats.EndSubmit();
        SDL_GL_SwapWindow(window);
        stats.EndRender("BareScene");
    }
    engine::Log::Info(stats.Summary());

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
