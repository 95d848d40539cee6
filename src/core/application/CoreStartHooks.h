#pragma once

namespace Engine {
class Runtime;
} // namespace Engine

namespace Orvane {

/// Before the first scene: the save store reads its file, then the application tracker is made.
void AddCoreStartHooks(Engine::Runtime& runtime);

} // namespace Orvane
