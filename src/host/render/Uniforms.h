#pragma once

/// The uniform locations of the renderer's programs, looked up once when they are linked.

#include "host/render/Program.h"
#include "platform/Math.h"

namespace Host {

/// Every program that fogs declares the same four uniforms.
struct FogUniforms {
    GLint cameraPosition, mode, color, range;

    explicit FogUniforms(const Program& p);

    /// Additive things fade out with distance instead of taking the fog's colour, which would brighten them.
    void SetMode(bool hasFog, bool isAdditive) const;
    /// The scene's fog as seen from `eye`; without one the camera position is left as it was.
    void SetLook(const Engine::Vector3* eye) const;
};

struct SurfaceUniforms {
    GLint viewProjection, color, fillTop, lit, ambient, lightDirection, lightColor, pointCount, pointPositions,
        pointColors;
    FogUniforms fog;

    explicit SurfaceUniforms(const Program& p);
};

struct FlatUniforms {
    GLint matrix, toWorld, texture, mode, color, clipped, clip;
    FogUniforms fog;

    explicit FlatUniforms(const Program& p);
};

struct SkyUniforms {
    GLint forward, right, up, top, horizon, bottom;

    explicit SkyUniforms(const Program& p);
};

} // namespace Host
