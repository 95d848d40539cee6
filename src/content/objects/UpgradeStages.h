#pragma once

/// The upgrade stages that a character's look goes through as its level rises: the bands and their scales from
/// data/tuning/objects.json, and for each stage the dress that the character's own look gives it.

#include "platform/object/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Orvane {
class CharacterUpgrade;
}

namespace Orvane::Content {

/// What a character wears at one stage.
struct StageDress {
    /// One for each body renderer.
    std::vector<std::shared_ptr<Engine::Mesh>> meshes;
    /// Wings that unfold as the stage is reached.
    std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> wings;
    /// Shown only at this stage.
    std::vector<Engine::Ref<Engine::GameObject>> accessories;
};

/// `dress` is asked once for each stage, by its index; without it the stages only scale the character.
CharacterUpgrade& AddUpgradeStages(Engine::GameObject& character,
                                   std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>> body,
                                   const std::function<StageDress(int stage)>& dress = {});

} // namespace Orvane::Content
