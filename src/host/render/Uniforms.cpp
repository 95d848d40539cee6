/*
 * Looks up uniform locations by name in a linked program and keeps them, and writes the fog values
 * that several programs share. A location holds only for the program it came from, and the setters
 * write to the program in use, so that program must be made current first.
 */
#include "host/render/Uniforms.h"

#include "platform/render/SceneLook.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace Host {

FogUniforms::FogUniforms(const Program& p)
    : cameraPosition(p.Uniform("uCameraPosition")),
      mode(p.Uniform("uFogMode")),
      color(p.Uniform("uFogColor")),
      range(p.Uniform("uFog"))
{}

void FogUniforms::SetMode(bool hasFog, bool isAdditive) const
{
    // The shader's modes are 0 for no fog, 1 for ordinary fog and 2 for additive things; without
    // fog, isAdditive makes no difference.
    glUniform1i(mode, hasFog ? (isAdditive ? 2 : 1) : 0);
}

void FogUniforms::SetLook(const Engine::Vector3* eye) const
{
    if (eye)
        glUniform3fv(cameraPosition, 1, glm::value_ptr(*eye));
    const Engine::SceneLook& look = Engine::SceneLook::Current();
    glUniform3f(color, look.fogColor.r, look.fogColor.g, look.fogColor.b);
    // Sends the start and the inverse of the length: fog from 10 to 60 gives 10 and 0.02. The
    // floor keeps an equal or reversed pair from dividing by zero or turning negative, giving 1000
    // instead.
    glUniform2f(range, look.fogStart, 1.f / std::max(look.fogEnd - look.fogStart, 1e-3f));
}

SurfaceUniforms::SurfaceUniforms(const Program& p)
    : viewProjection(p.Uniform("uViewProjection")),
      color(p.Uniform("uColor")),
      fillTop(p.Uniform("uFillTop")),
      lit(p.Uniform("uLit")),
      ambient(p.Uniform("uAmbient")),
      lightDirection(p.Uniform("uLightDirection")),
      lightColor(p.Uniform("uLightColor")),
      pointCount(p.Uniform("uPointCount")),
      pointPositions(p.Uniform("uPointPositions")),
      pointColors(p.Uniform("uPointColors")),
      fog(p)
{}

FlatUniforms::FlatUniforms(const Program& p)
    : matrix(p.Uniform("uMatrix")),
      toWorld(p.Uniform("uToWorld")),
      texture(p.Uniform("uTexture")),
      mode(p.Uniform("uMode")),
      color(p.Uniform("uColor")),
      clipped(p.Uniform("uClipped")),
      clip(p.Uniform("uClip")),
      fog(p)
{}

SkyUniforms::SkyUniforms(const Program& p)
    : forward(p.Uniform("uForward")),
      right(p.Uniform("uRight")),
      up(p.Uniform("uUp")),
      top(p.Uniform("uTop")),
      horizon(p.Uniform("uHorizon")),
      bottom(p.Uniform("uBottom"))
{}

} // namespace Host
