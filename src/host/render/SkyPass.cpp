/*
 * Draws the gradient as one screen-covering triangle, turning the camera's axes into a view ray
 * for each pixel. It leaves depth testing, depth writes and blending off, so whatever draws next
 * must set its own.
 */
#include "host/render/SkyPass.h"

#include "host/render/DrawState.h"
#include "host/render/Shaders.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneLook.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/type_ptr.hpp>

#include <cmath>

namespace Host {

using namespace Engine;

SkyPass::SkyPass(DrawState& state) : _state(state), _sky(Shaders::SkyVertex, Shaders::SkyFragment), _uniforms(_sky)
{}

void SkyPass::Draw(const Camera& camera)
{
    const SceneLook& look = SceneLook::Current();
    const Transform& transform = camera.GetTransform();
    // Half the view's height one unit ahead: a 60 degree field gives tan 30, about 0.58, and an
    // aspect of 2 doubles that sideways.
    const float halfHeight = camera.orthographic ? 0.5f : std::tan(camera.fieldOfView * DegreesToRadians / 2);
    _sky.Use();
    glUniform3fv(_uniforms.forward, 1, glm::value_ptr(transform.Forward()));
    glUniform3fv(_uniforms.right, 1, glm::value_ptr(transform.Right() * (halfHeight * camera.Aspect())));
    glUniform3fv(_uniforms.up, 1, glm::value_ptr(transform.Up() * halfHeight));
    glUniform3fv(_uniforms.top, 1, glm::value_ptr(Rgb(look.skyTop)));
    glUniform3fv(_uniforms.horizon, 1, glm::value_ptr(Rgb(look.skyHorizon)));
    glUniform3fv(_uniforms.bottom, 1, glm::value_ptr(Rgb(look.skyBottom)));
    glDisable(GL_DEPTH_TEST);
    // Without depth writes, the sky cannot hide anything drawn after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    _state.UseArrays({});
    glDrawArrays(GL_TRIANGLES, 0, 3);
    _state.Count(3);
}

} // namespace Host
