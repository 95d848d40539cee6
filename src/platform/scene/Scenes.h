#pragma once

/// The scenes of the build, the loaded ones, and searches across those.

#include "platform/object/Event.h"
#include "platform/scene/Scene.h"
#include "platform/tasks/CompletionSource.h"

namespace Engine {

namespace Scenes {

using Builder = std::function<void(Scene&)>;

/// Adds a scene to the build under a path such as "Scenes/Game.scene". The application starts in the first.
void Register(std::string path, Builder build);
std::vector<std::string> RegisteredPaths();

/// The file name without its extension.
std::string NameOf(std::string_view path);

/// Both happen at the start of the next frame, in the order asked. A scene is loaded beside those already there, and
/// one that is not in the build fails the operation.
CompletionSource<> LoadAsync(std::string nameOrPath);
CompletionSource<> UnloadAsync(std::string nameOrPath);

/// In order of loading, after the persistent scene.
const std::vector<Scene*>& Loaded();
Ref<Scene> Find(std::string_view nameOrPath);

Scene& Active();
void SetActive(Scene& scene);

/// The scene that is never unloaded.
Scene& Persistent();
/// Moves the object, as a root, to the persistent scene.
void KeepAcrossLoads(GameObject& object);

Event<Scene&>& OnLoaded();
/// Raised when the scene's objects are gone.
Event<Scene&>& OnUnloaded();

int LiveObjectCount();

} // namespace Scenes

/// The first `T` on an active object of the loaded scenes, awake or not.
template <class T>
Ref<T> FindComponent()
{
    Ref<T> found;
    for (const Scene* scene : Scenes::Loaded()) {
        if (scene->Search([&](const GameObject& object) { return bool(found = object.GetComponent<T>()); }))
            break;
    }
    return found;
}

template <class T>
std::vector<Ref<T>> FindComponents()
{
    std::vector<Ref<T>> found;
    for (const Scene* scene : Scenes::Loaded()) {
        scene->Search([&](const GameObject& object) {
            object.ForEachComponent<T>([&](T& match) { found.emplace_back(&match); });
            return false;
        });
    }
    return found;
}

Ref<GameObject> FindWithTag(std::string_view tag);

} // namespace Engine
