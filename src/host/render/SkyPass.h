#pragma once

#include "host/render/Program.h"
#include "host/render/Uniforms.h"

namespace Engine {
class Camera;
}

namespace Host {

class DrawState;

/// Draws the scene's sky gradient behind everything a camera sees, in one triangle over its whole view.
class SkyPass {
public:
    explicit SkyPass(DrawState& state);

    void Draw(const Engine::Camera& camera);

private:
    DrawState& _state;
    Program _sky;
    SkyUniforms _uniforms;
};

} // namespace Host
