/*
 * Creates a single object whose handler reports the scene's activation; nothing else is built.
 */
#include "content/scenes/MetaScene.h"

#include "levels/scenes/SceneActivationHandler.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {

void BuildMetaScene(Engine::Scene& scene)
{
    scene.CreateObject("Meta").AddComponent<SceneSystem::SceneActivationHandler>();
}

} // namespace Orvane::Content
