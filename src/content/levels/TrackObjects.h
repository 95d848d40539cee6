#pragma once

/// How each kind of a level file's objects is built, by kind.

#include "content/levels/LevelBuilder.h"

#include <functional>

namespace Orvane::LevelFiles {

/// What an object's builder is given: its parent, its entry in the file and where it stands.
using ObjectBuilder = std::function<void(Engine::GameObject& parent, const LevelObject& object,
                                         const Placement& placement, GameManager& manager)>;

const ObjectBuilder& BuilderFor(ObjectKind kind);

} // namespace Orvane::LevelFiles
