/*
 * Owns the GL objects and the cached state that the passes share. A pass typically calls UseFlat,
 * then SetFlatFog, binds its texture and buffers, names its vertex arrays through UseArrays, and
 * reports each draw through Count. It needs a current GL context from construction to destruction.
 */
#include "host/render/DrawState.h"

#include "host/render/Shaders.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneLook.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/type_ptr.hpp>

namespace Host {

using namespace Engine;

// The uniforms are looked up in the program, so _flat must stay declared before _flatUniforms.
DrawState::DrawState() : _flat(Shaders::FlatVertex, Shaders::WithFog(Shaders::FlatFragment)), _flatUniforms(_flat)
{
    glGenVertexArrays(1, &_vao);
    // Left bound, so that passes built afterwards bind their buffers with this array in place.
    glBindVertexArray(_vao);
    glGenBuffers(1, &_streamVertices);
    glGenBuffers(1, &_streamIndices);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The texture has a single level, and GL's default minifying filter would need mipmaps to
    // sample it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

DrawState::~DrawState()
{
    const GLuint buffers[] = {_streamVertices, _streamIndices};
    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &_whiteTexture);
    glDeleteVertexArrays(1, &_vao);
}

void DrawState::UseArrays(std::initializer_list<int> locations)
{
    unsigned wanted = 0;
    // One bit per location: locations 0 and 2 give 1 + 4 = 5.
    for (int location : locations)
        wanted |= 1u << location;
    for (int location = 0; location < 10; ++location) {
        const unsigned bit = 1u << location;
        if ((wanted & bit) && !(_enabledArrays & bit))
            glEnableVertexAttribArray(GLuint(location));
        else if (!(wanted & bit) && (_enabledArrays & bit))
            glDisableVertexAttribArray(GLuint(location));
    }
    // The record is right only while arrays are switched solely through this method.
    _enabledArrays = wanted;
}

void DrawState::Count(GLsizei indices, GLsizei instances)
{
    ++stats.drawCalls;
    // Counts triangle lists: 36 indices drawn 10 times add 120 triangles.
    stats.triangles += int(indices / 3) * int(instances);
}

void DrawState::UseFlat(const Matrix4& toClip, const Matrix4& toWorld, FlatMode mode, Color color)
{
    _flat.Use();
    glUniformMatrix4fv(_flatUniforms.matrix, 1, GL_FALSE, glm::value_ptr(toClip));
    glUniformMatrix4fv(_flatUniforms.toWorld, 1, GL_FALSE, glm::value_ptr(toWorld));
    glUniform1i(_flatUniforms.mode, int(mode));
    glUniform4f(_flatUniforms.color, color.r, color.g, color.b, color.a);
    // Undoes the clipping that a canvas command may have left on.
    glUniform1i(_flatUniforms.clipped, 0);
    glUniform1i(_flatUniforms.texture, 0);
    glActiveTexture(GL_TEXTURE0);
}

void DrawState::SetFlatFog(const Camera* camera, bool isAdditive)
{
    // Fog needs both a camera and a scene that has it switched on.
    _flatUniforms.fog.SetMode(camera && SceneLook::Current().fog, isAdditive);
    const Vector3 eye = camera ? camera->GetTransform().Position() : Vector3{};
    _flatUniforms.fog.SetLook(camera ? &eye : nullptr);
}

void SetBlend(MaterialKind kind)
{
    // Additive drawing leaves the target's alpha as it was; the other kinds build up coverage in
    // it.
    if (kind == MaterialKind::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

} // namespace Host
