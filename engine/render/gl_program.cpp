/*
 * Compiles two shaders and links them into one program, logging the driver's message and deleting
 * what was made on failure, so that the caller gets a linked program or 0.
 */
#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

// Long enough for a driver's complaint about a whole lighting shader.
constexpr GLsizei INFO_LOG_SIZE = 2048;

GLuint compile(GLenum kind, const char* source, std::string_view tag) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // Starts zeroed so that the text is an empty string if the driver writes nothing; a longer
        // message is cut to fit.
        char info[INFO_LOG_SIZE] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        log::error(tag, std::string("shader: ") + info);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned link_gl_program(const char* vertex_source, const char* fragment_source, std::string_view log_tag) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, log_tag);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, log_tag);
    // Both shaders are compiled before either is checked, so one run logs the errors of both; if
    // only one compiled, it is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Flagged for deletion now, freed with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[INFO_LOG_SIZE] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        log::error(log_tag, std::string("shader link: ") + info);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine
