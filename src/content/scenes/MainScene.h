#pragma once

namespace Engine {
class Scene;
} // namespace Engine

namespace Orvane::Content {

/// "VyraMainScene": the first scene, which stays loaded. The framework's injector starts the framework in it before
/// anything else wakes; it holds the scene and panel services, the loading panel, adaptive quality and the services
/// that live for the whole run.
void BuildMainScene(Engine::Scene& scene);

} // namespace Orvane::Content
