#pragma once

/// One upgrade stage of a character: its band of level values, the look it takes in that band and the scales at the
/// band's lower end.

#include "platform/math/Vector.h"
#include "platform/object/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Orvane {

struct CharacterUpgradeProp {
    /// One for each of the character's body renderers, in their order.
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
    /// The stage's wings: their first blend shape goes from 0, folded, to 100, open.
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> skinnedMeshRenderers;
    /// Shown only while this stage is current.
    std::vector<Engine::Ref<Engine::GameObject>> accessories;
    /// The band of values: x <= value < y.
    Engine::Vector2 range{0, 0};
    /// The character's uniform scale at the band's lower end.
    float skinScale = 1;
    /// The level bar's uniform scale there.
    float progressBarScale = 1;
};

} // namespace Orvane
