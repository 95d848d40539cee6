#pragma once

#include "platform/Fields.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <tuple>
#include <vector>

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

    static constexpr auto Fields()
    {
        return std::tuple{Field("type", &Light::type), Field("color", &Light::color),
                          Field("intensity", &Light::intensity), Field("range", &Light::range)};
    }

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
