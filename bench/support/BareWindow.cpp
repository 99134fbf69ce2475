// The least that a program must do to draw a frame as the headless host does: the baseline for its start.

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdio>

namespace {

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

int main() {
    // The driver is chosen during SDL_Init, so the hint has to come before it.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    // These attributes apply to contexts created later, so they precede the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;

    const GLuint program = glCreateProgram();
    // The corners come from the vertex number, without a buffer: 0, 1 and 2 give (0, 0), (1, 0)
    // and (0, 1).
    Attach(program, GL_VERTEX_SHADER,
           "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID & 1, gl_VertexID >> 1, 0, 1); }");
    Attach(program, GL_FRAGMENT_SHADER, "#version 300 es\nout lowp vec4 color; void main() { color = vec4(1); }");
    glLinkProgram(program);
    glUseProgram(program);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Waits until the frame is really drawn, so that "ready" does not come too early.
    glFinish();

    std::puts("ready");
    // Output to a pipe is buffered, and the line would otherwise stay here during the pause.
    std::fflush(stdout);
    pause();
}
