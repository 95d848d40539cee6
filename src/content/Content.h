#pragma once

namespace Engine {
class Runtime;
} // namespace Engine

namespace Orvane::Content {

/// Registers the game's scenes and resources with a runtime that has not started. The first scene registered is the
/// one the game starts in.
void Register(Engine::Runtime& runtime);

} // namespace Orvane::Content
