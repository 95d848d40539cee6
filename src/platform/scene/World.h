#pragma once

/// The state behind scenes, objects and components, and the steps of the frame that belong to them. Private to the
/// engine layer.

#include "platform/object/Event.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Phase.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/Scenes.h"

#include <memory>
#include <vector>

namespace Engine {

class World : public Object {
public:
    World();
    ~World() override;

    static World& Get() { return Global<World>(); }

    // Objects.
    GameObject& NewObject(std::string name, Scene& scene, Transform* parent);
    int LiveObjectCount() const { return int(_objects.size()); }

    // Waking. Components added while an assembly is open wait for it.
    void OpenAssembly() { ++_assemblyDepth; }
    void CloseAssembly();
    void Attach(Component& component);
    void Wake(Component& component);
    void Disable(Component& component, bool endsRoutines);
    /// Brings the components of an object and its children in line with whether each is now active.
    void RefreshActivity(GameObject& root);

    // Destruction.
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void DestroyLater(GameObject& object, double atTime);
    void DestroyLater(Component& component);
    void DestroyDue();
    void FreeDestroyed();

    // The frame.
    void StartPending();
    void Run(Phase phase);
    /// Calls `visit(Component&)` for every awake component on an active object, scene by scene, depth first.
    void ForEachAwake(const std::function<void(Component&)>& visit);

    // Scenes.
    struct Registered {
        std::string path;
        Scenes::Builder build;
    };

    struct SceneOperation {
        bool isLoad;
        std::string nameOrPath;
        CompletionSource<> done;
    };

    const Registered* FindRegistered(std::string_view nameOrPath) const;
    Scene& LoadNow(const Registered& registered);
    void UnloadNow(Scene& scene);
    void RunSceneOperations();
    void UnloadAll();
    void KeepAcrossLoads(GameObject& object);

    std::vector<Registered> registered;
    std::vector<SceneOperation> sceneOperations;
    std::vector<Scene*> loaded; ///< The persistent scene first.
    Scene* active = nullptr;
    Event<Scene&> onLoaded;
    Event<Scene&> onUnloaded;

private:
    void Enable(Component& component);
    void Register(Component& component);
    void Unregister(Component& component);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;

    int _assemblyDepth = 0;
    std::vector<Component*> _assembling;
    std::vector<Ref<Component>> _pendingStart;
    std::vector<Ref<Component>> _starting;
    std::vector<PhaseList> _phases; ///< By phase.

    struct Doomed {
        Ref<GameObject> object;
        Ref<Component> component;
        double atTime;
    };

    std::vector<Doomed> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

} // namespace Engine
