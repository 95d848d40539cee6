#pragma once

namespace Engine {
class Scene;
} // namespace Engine

namespace Orvane::Content {

/// The small scene that a returning player may see in place of a level; it reports itself activated.
void BuildMetaScene(Engine::Scene& scene);

} // namespace Orvane::Content
