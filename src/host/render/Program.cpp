/*
 * Builds a GL program from two shader sources that share one set of defines. Compile either
 * returns a finished shader or throws with nothing left behind, and the constructor cleans up in
 * the same way, since a destructor does not run for an object whose constructor threw.
 */
#include "host/render/Program.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Host {

namespace {

GLuint Compile(GLenum kind, std::string_view source, std::string_view defines)
{
    // The version line must come first, so the defines go after it.
    const std::string_view version = "#version 300 es\nprecision highp float;\n";
    // The joined copy also ends in a null, which a string_view does not promise and glShaderSource
    // needs when it gets no lengths.
    const std::string text = std::string(version) + std::string(defines) + std::string(source);
    const GLuint shader = glCreateShader(kind);
    const char* data = text.c_str();
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log));
    }
    return shader;
}

} // namespace

Program::Program(std::string_view vertex, std::string_view fragment, std::string_view defines)
{
    const GLuint vertexShader = Compile(GL_VERTEX_SHADER, vertex, defines);
    GLuint fragmentShader = 0;
    try {
        fragmentShader = Compile(GL_FRAGMENT_SHADER, fragment, defines);
    } catch (...) {
        // The vertex shader has already compiled and nothing else owns it.
        glDeleteShader(vertexShader);
        throw;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vertexShader);
    glAttachShader(_id, fragmentShader);
    glLinkProgram(_id);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint isLinked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[2048] = {};
        glGetProgramInfoLog(_id, sizeof log, nullptr, log);
        glDeleteProgram(_id);
        throw std::runtime_error(fmt::format("A shader program does not link: {}", log));
    }
}

Program::~Program()
{
    glDeleteProgram(_id);
}

} // namespace Host
