/*
 * Creates objects in scenes and offers the game's view of the world's scene lists: those
 * registered, those loaded and the active one. Loads and unloads are not carried out here but
 * queued on the world, and the caller gets a completion to wait on. The first loaded scene is the
 * persistent one, which other functions rely on being there.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/World.h"

namespace Engine {

// The name is cut from the member `_path`, as the parameter has been moved from by then; this
// needs `_path` to be declared before `_name`.
Scene::Scene(std::string path, int buildIndex)
    : _path(std::move(path)), _name(Scenes::NameOf(_path)), _buildIndex(buildIndex)
{}

GameObject& Scene::CreateObject(std::string name, Vector3 position)
{
    GameObject& object = World::Get().NewObject(std::move(name), *this, nullptr);
    object.GetTransform().SetLocalPosition(position);
    return object;
}

namespace Scenes {

void Register(std::string path, Builder build)
{
    World& world = World::Get();
    // Paths are unique among registered scenes, but two paths may still give the same name.
    if (world.FindRegistered(path))
        throw std::invalid_argument(fmt::format("The scene '{}' is registered already", path));
    world.registered.push_back({std::move(path), std::move(build)});
}

std::vector<std::string> RegisteredPaths()
{
    std::vector<std::string> paths;
    for (const World::Registered& scene : World::Get().registered)
        paths.push_back(scene.path);
    return paths;
}

std::string NameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // Only the last extension goes: "maps/cave.v2.scene" gives "cave.v2". A dot at the very start
    // is kept, so ".scene" stays whole instead of becoming empty.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

CompletionSource<> LoadAsync(std::string nameOrPath)
{
    World& world = World::Get();
    // The flag is true for a load and false for an unload; both share one list, which keeps them
    // in the order they were asked for.
    world.sceneOperations.push_back({true, std::move(nameOrPath), {}});
    return world.sceneOperations.back().done;
}

CompletionSource<> UnloadAsync(std::string nameOrPath)
{
    World& world = World::Get();
    world.sceneOperations.push_back({false, std::move(nameOrPath), {}});
    return world.sceneOperations.back().done;
}

const std::vector<Scene*>& Loaded()
{
    return World::Get().loaded;
}

Ref<Scene> Find(std::string_view nameOrPath)
{
    for (Scene* scene : World::Get().loaded) {
        // The first match in loading order wins, so a full path is the surer choice when names
        // repeat.
        if (scene->Path() == nameOrPath || scene->Name() == nameOrPath)
            return scene;
    }
    return {};
}

Scene& Active()
{
    World& world = World::Get();
    // With no active scene set, the persistent one stands in.
    return world.active ? *world.active : *world.loaded[0];
}

void SetActive(Scene& scene)
{
    World::Get().active = &scene;
}

Scene& Persistent()
{
    return *World::Get().loaded[0];
}

void KeepAcrossLoads(GameObject& object)
{
    World::Get().KeepAcrossLoads(object);
}

Event<Scene&>& OnLoaded()
{
    return World::Get().onLoaded;
}

Event<Scene&>& OnUnloaded()
{
    return World::Get().onUnloaded;
}

int LiveObjectCount()
{
    return World::Get().LiveObjectCount();
}

} // namespace Scenes

Ref<GameObject> FindWithTag(std::string_view tag)
{
    Ref<GameObject> found;
    for (const Scene* scene : Scenes::Loaded()) {
        // Only active objects are searched. Returning true ends the search of this scene, and the
        // `break` then skips the remaining ones.
        if (scene->Search([&](GameObject& object) {
                if (object.Tag() != tag)
                    return false;
                found = object;
                return true;
            }))
            break;
    }
    return found;
}

} // namespace Engine
