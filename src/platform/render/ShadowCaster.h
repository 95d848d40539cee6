#pragma once

#include "platform/Fields.h"
#include "platform/scene/Component.h"

#include <tuple>
#include <vector>

namespace Engine {

/// Marks a character that throws a soft round shadow on the ground beneath its object, at quality levels that draw
/// shadows.
class ShadowCaster final : public Component {
public:
    static const std::vector<ShadowCaster*>& AllCasters();

    /// In world units, before the object's scale.
    float radius = 0.6f;
    /// 0 (none) to 1 (black at the centre).
    float strength = 0.45f;
    /// The ground's height under the object's position.
    float groundOffset = 0;

    static constexpr auto Fields()
    {
        return std::tuple{Field("radius", &ShadowCaster::radius), Field("strength", &ShadowCaster::strength),
                          Field("groundOffset", &ShadowCaster::groundOffset)};
    }

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
