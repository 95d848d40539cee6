#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Engine {

enum class LightType : std::uint8_t {
    Directional, ///< Shines along its object's +z, from far away.
    Point,       ///< Shines from its object's position, fading to nothing at `range`.
};

/// A light that lit materials take. The renderer takes the brightest directional light and the nearest few points.
class Light final : public Component {
public:
    static const std::vector<Light*>& AllLights();

    LightType type = LightType::Directional;
    Color color = Color::White;
    float intensity = 1;
    float range = 10;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
