#pragma once

/// The state behind scenes, objects and components, and the steps of the frame that belong to them. Private to the
/// engine layer.

#include "platform/object/Event.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Phase.h"
#include "platform/scene/PhaseList.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stages.h"

#include <memory>
#include <vector>

namespace Engine {

/// An object being built over frames (`Template::Prebuild`).
struct StagedBuild {
    Ref<GameObject> root;
    Stages stages;
    /// What the steps have added so far, asleep.
    std::vector<Ref<Component>> waiting;
    bool isWoken = false;

    bool IsBuilt() const { return !root || stages.IsDone(); }
};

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
    /// `loaded` is set once the scene is awake.
    Scene& LoadNow(const Registered& registered, const CompletionSource<>& loaded = {});
    void UnloadNow(Scene& scene);
    void RunSceneOperations();
    void UnloadAll();
    void KeepAcrossLoads(GameObject& object);

    // Builds over frames.
    using Plan = std::function<void(GameObject&, Stages&)>;
    /// Plans the build of `root` at the next frame's builds, and runs its steps from then on. A build whose root is
    /// destroyed ends there; one whose step throws destroys its root. A scene's builder that starts builds holds the
    /// scene back until their steps have run.
    std::shared_ptr<StagedBuild> StartStaged(GameObject& root, Plan plan);
    /// Runs the rest of the steps at once, and wakes what they made.
    void WakeStaged(StagedBuild& build);
    /// Steps of the builds under way, at most one over the frame's budget; then wakes the scenes that were waiting
    /// for those that are done.
    void RunStaged();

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

    /// A scene whose builder started builds over frames: it is not among the loaded ones until it wakes.
    struct WaitingScene {
        Scene* scene;
        std::vector<Ref<Component>> waiting;
        std::vector<std::shared_ptr<StagedBuild>> builds;
        CompletionSource<> loaded;
        bool isActive;
        /// How far the fixed steps trailed the frame clock, and the frame's length, when the load began.
        double fixedLag;
        float delta;
        /// When its builds were found done; below 0 before.
        double builtAt = -1;
    };

    /// Whether the scene's builds are done and, on a steady clock, the fixed steps trail as they did when it began.
    static bool IsReadyToWake(WaitingScene& waiting);

    /// Moves what the open assembly holds to `into`, and closes it without waking anything.
    void SetAssemblyAside(std::vector<Ref<Component>>& into);
    /// Opens an assembly that holds `waiting`.
    void ReopenAssembly(std::vector<Ref<Component>>& waiting);
    void WakeScene(WaitingScene& waiting);

    std::vector<std::shared_ptr<StagedBuild>> _staged;
    std::vector<WaitingScene> _waitingScenes;
    /// The builds that the scene's builder now running starts.
    std::vector<std::shared_ptr<StagedBuild>>* _sceneBuilds = nullptr;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

} // namespace Engine
