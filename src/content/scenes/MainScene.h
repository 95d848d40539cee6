#pragma once

namespace Engine {
class Scene;
} // namespace Engine

namespace Orvane::Content {

/// "VyraMainScene": the first scene, which stays loaded. It holds the scene and panel services, the loading panel and
/// the services that live for the whole run.
void BuildMainScene(Engine::Scene& scene);

} // namespace Orvane::Content
