#pragma once

#include <GLES3/gl3.h>

#include <string_view>

namespace Host {

/// A linked GL program; compile and link errors throw with the driver's words.
class Program {
public:
    Program(std::string_view vertex, std::string_view fragment, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    GLuint Id() const { return _id; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }
    void Use() const { glUseProgram(_id); }

private:
    GLuint _id = 0;
};

} // namespace Host
