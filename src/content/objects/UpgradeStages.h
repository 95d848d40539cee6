#pragma once

/// The upgrade stages that a character's look goes through as its level rises, from data/tuning/objects.json: the
/// bands and their scales, the body recoloured for each stage, wings that unfold and a crown at the top.

#include "platform/object/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace Engine

namespace Orvane {
class CharacterUpgrade;
}

namespace Orvane::Content {

/// Where a character's stages put their parts.
struct UpgradeMounts {
    /// The body parts whose meshes each stage recolours.
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> body;
    /// Where the wings grow from.
    Engine::Ref<Engine::Transform> back;
    /// Where the crown sits.
    Engine::Ref<Engine::Transform> head;
};

CharacterUpgrade& AddUpgradeStages(Engine::GameObject& character, const UpgradeMounts& mounts);

} // namespace Orvane::Content
