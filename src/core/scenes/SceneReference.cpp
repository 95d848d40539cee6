/*
 * Has the engine work out the scene's name from the stored path.
 */
#include "core/scenes/SceneReference.h"

#include "platform/scene/Scenes.h"

namespace Orvane::SceneSystem {

std::string SceneReference::SceneName() const
{
    return Engine::Scenes::NameOf(m_ScenePath);
}

} // namespace Orvane::SceneSystem
