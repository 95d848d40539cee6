/*
 * Owns the scenes and objects and takes components through their lives: attached, woken, enabled,
 * started, run in phases, disabled, destroyed. Components made inside an assembly wait until the
 * outermost one closes, and those enabled for the first time wait for StartPending before a phase
 * runs them. Destruction calls the callbacks and expires the objects at once, but keeps their
 * memory until FreeDestroyed, so pointers held further up the call stack still reach an object
 * that can say it is dead. Callbacks may change the world, so loops over components work on
 * copies, references or indices and check the state again.
 */
#include "platform/scene/World.h"

#include "platform/Time.h"
#include "platform/scene/Template.h"

#include <algorithm>

namespace Engine {

World::World()
{
    _phases.reserve(PhaseCount);
    // Phases are added in order, so that a phase's number is its index in the list.
    for (int phase = 0; phase < PhaseCount; ++phase)
        _phases.emplace_back(Phase(phase));
    _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
    // The persistent scene stays at index 0 of the loaded ones, which the unloading code relies
    // on.
    loaded.push_back(_scenes.back().get());
}

World::~World()
{
    UnloadAll();
    // Frees what the unloading destroyed while the world's other members still exist.
    FreeDestroyed();
}

GameObject& World::NewObject(std::string name, Scene& scene, Transform* parent)
{
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene, parent));
    // The object remembers its index, so that DestroyNow can take it out without a search.
    object->_slot = _objects.size();
    _objects.push_back(std::move(object));
    return *_objects.back();
}

void World::CloseAssembly()
{
    // Assemblies nest: a template built inside a scene's builder leaves its components for the
    // scene's close to wake.
    if (--_assemblyDepth > 0)
        return;
    // Taken out first, because an Awake may open an assembly of its own and fill the list again.
    std::vector<Component*> assembled = std::move(_assembling);
    _assembling.clear();
    // All are wired before the first wakes, so that a callback which activates another object can
    // wake that one's components too.
    for (Component* component : assembled)
        component->_isWired = true;
    // Equal orders keep the order of attachment: 0, -10, 0 becomes -10, then the first 0, then the
    // second.
    std::stable_sort(assembled.begin(), assembled.end(), [](const Component* a, const Component* b) {
        return a->GetType().executionOrder < b->GetType().executionOrder;
    });
    for (Component* component : assembled) {
        if (component->IsAlive())
            Wake(*component);
    }
}

void World::Attach(Component& component)
{
    Log::Guard([&] { component.OnAttach(); });
    if (_assemblyDepth > 0) {
        _assembling.push_back(&component);
    } else {
        component._isWired = true;
        Wake(component);
    }
}

void World::Wake(Component& component)
{
    // An unwired component is still in an assembly, whose close will wake it. One on an inactive
    // object is left for RefreshActivity, so its Awake waits until the object is first active.
    if (!component.IsAlive() || component._isDying || !component._isWired)
        return;
    const GameObject& object = component.GetGameObject();
    if (!object.IsActiveInHierarchy())
        return;
    if (!component._isAwake) {
        component._isAwake = true;
        Log::Guard([&] { component.Awake(); });
    }
    // Awake may have destroyed or disabled the component, switched its object off or already made
    // it live, so everything is asked again.
    if (component.IsAlive() && !component._isDying && component._isEnabled && !component._isLive &&
        object.IsActiveInHierarchy())
        Enable(component);
}

void World::Enable(Component& component)
{
    // Set before the callback, so that an OnEnable which disables its own component is undone
    // properly.
    component._isLive = true;
    if (component._hasStarted)
        Register(component);
    else
        _pendingStart.emplace_back(&component);
    Log::Guard([&] { component.OnEnable(); });
}

void World::Disable(Component& component, bool endsRoutines)
{
    // The epoch moves on even when the component is not live and the rest is skipped.
    if (endsRoutines)
        ++component._routineEpoch;
    if (!component._isLive)
        return;
    component._isLive = false;
    if (component._hasStarted)
        Unregister(component);
    Log::Guard([&] { component.OnDisable(); });
}

void World::Register(Component& component)
{
    const unsigned phases = component.GetType().phases;
    for (int phase = 0; phase < PhaseCount; ++phase) {
        // The phases are a bit mask: a value of 5 has bits 0 and 2 set, so the component joins
        // phases 0 and 2.
        if (phases & 1u << phase)
            _phases[std::size_t(phase)].Add(component);
    }
}

void World::Unregister(Component& component)
{
    const unsigned phases = component.GetType().phases;
    for (int phase = 0; phase < PhaseCount; ++phase) {
        if (phases & 1u << phase)
            _phases[std::size_t(phase)].Remove(component);
    }
}

void World::RefreshActivity(GameObject& root)
{
    // First settle who is active, then call out: a callback may change the hierarchy again.
    std::vector<Component*> waking;
    std::vector<Component*> sleeping;
    const auto settle = [&](auto& self, GameObject& object, bool isParentActive) -> void {
        const bool isActive = isParentActive && object._isActiveSelf;
        // Only objects whose state really changes have their components called; an object switched
        // off itself stays so under an active parent.
        if (isActive != object._isActiveInHierarchy) {
            object._isActiveInHierarchy = isActive;
            for (const auto& component : object._components)
                (isActive ? waking : sleeping).push_back(component.get());
        }
        for (Transform* child : object._transform._children)
            self(self, child->GetGameObject(), isActive);
    };
    const Transform* parent = root._transform._parent;
    // A root has no parent to hold it back and counts as having an active one.
    settle(settle, root, !parent || parent->GetGameObject()._isActiveInHierarchy);

    // Everything going to sleep is told before anything wakes. References are kept because an
    // earlier callback may destroy a later component, and Wake checks again whether its object is
    // still active.
    std::vector<Ref<Component>> later(sleeping.begin(), sleeping.end());
    for (const Ref<Component>& component : later) {
        if (component)
            Disable(*component, true);
    }
    std::stable_sort(waking.begin(), waking.end(), [](const Component* a, const Component* b) {
        return a->GetType().executionOrder < b->GetType().executionOrder;
    });
    later.assign(waking.begin(), waking.end());
    for (const Ref<Component>& component : later) {
        if (component)
            Wake(*component);
    }
}

void World::DestroyNow(GameObject& root)
{
    if (!root.IsAlive() || root._isDying)
        return;

    std::vector<GameObject*> doomed;
    const auto collect = [&](auto& self, GameObject& object) -> void {
        if (object._isDying)
            return;
        // The whole tree is marked before any callback, so that destroying part of it again does
        // nothing and SetParent refuses to move objects out of it or into it.
        object._isDying = true;
        doomed.push_back(&object);
        for (Transform* child : object._transform._children)
            self(self, child->GetGameObject());
    };
    collect(collect, root);

    // By index: a callback may add components, which must go too.
    for (GameObject* object : doomed) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) { // NOLINT(modernize-loop-convert)
            Component& component = *object->_components[i];
            component._isDying = true;
            Disable(component, true);
        }
    }
    // A second pass, so that the components found by the first are all disabled before the first
    // OnDestroy. One that never woke gets no OnDestroy.
    for (GameObject* object : doomed) {
        for (std::size_t i = 0; i < object->_components.size(); ++i) { // NOLINT(modernize-loop-convert)
            Component& component = *object->_components[i];
            if (component._isAwake && component.IsAlive())
                Log::Guard([&] { component.OnDestroy(); });
        }
    }

    // Only the root leaves its siblings; the links inside the tree stay as they are.
    root._transform.Detach();
    // Children go before their parents.
    std::reverse(doomed.begin(), doomed.end());
    for (GameObject* object : doomed) {
        GameObject& dying = *object;
        for (const auto& component : dying._components)
            component->Expire();
        // The transform is a member of the object and not in its component list, so it expires
        // separately.
        dying._transform.Expire();
        dying.Expire();

        const std::size_t slot = dying._slot;
        _destroyed.push_back(std::move(_objects[slot]));
        // The last object fills the gap and learns its new slot: with five objects, removing slot
        // 1 moves slot 4 there. The last one itself needs only the pop.
        if (slot + 1 != _objects.size()) {
            _objects[slot] = std::move(_objects.back());
            _objects[slot]->_slot = slot;
        }
        _objects.pop_back();
    }
}

void World::DestroyNow(Component& component)
{
    if (!component.IsAlive() || component._isDying)
        return;
    component._isDying = true;
    Disable(component, true);
    if (component._isAwake)
        Log::Guard([&] { component.OnDestroy(); });
    component.Expire();

    auto& components = component.GetGameObject()._components;
    // Looked up only now, because the callbacks may have changed the list.
    const auto place = std::find_if(components.begin(), components.end(),
                                    [&](const auto& owned) { return owned.get() == &component; });
    if (place != components.end()) {
        _destroyed.push_back(std::move(*place));
        components.erase(place);
    }
}

void World::DestroyLater(GameObject& object, double atTime)
{
    _doomed.push_back({Ref<GameObject>(object), {}, atTime});
}

void World::DestroyLater(Component& component)
{
    // Due at the current time, so the next DestroyDue takes it.
    _doomed.push_back({{}, Ref<Component>(component), Time::Now()});
}

void World::DestroyDue()
{
    // The small margin lets a time that rounding puts just past the clock still count as due.
    const double now = Time::Now() + 1e-6;
    // Destruction may ask for more of it: those asked for now wait for the next frame.
    const std::size_t count = _doomed.size();
    std::vector<Doomed> due;
    for (std::size_t i = 0; i < count; ++i) {
        if (_doomed[i].atTime <= now)
            due.push_back(_doomed[i]);
    }
    // Closes the gaps in place, keeping the order: with now at 3 and times 1, 5, 2, the first and
    // last are due and 5 moves to the front.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        if (i >= count || _doomed[i].atTime > now)
            _doomed[kept++] = _doomed[i];
    }
    _doomed.resize(kept);
    // The list is settled before anything is destroyed, since callbacks may add to it. An entry
    // whose target has died in the meantime is passed over.
    for (const Doomed& doomed : due) {
        if (doomed.object)
            DestroyNow(*doomed.object);
        else if (doomed.component)
            DestroyNow(*doomed.component);
    }
}

void World::FreeDestroyed()
{
    // Destructors may lead to further destruction, so each batch is moved out before it is freed,
    // until none is left.
    while (!_destroyed.empty()) {
        std::vector<std::unique_ptr<Object>> freed = std::move(_destroyed);
        _destroyed.clear();
        freed.clear();
    }
}

void World::StartPending()
{
    // Components enabled by a Start land in the other list and wait for the next call.
    _starting.swap(_pendingStart);
    for (const Ref<Component>& pending : _starting) {
        Component* component = pending.Get();
        if (!component || !component->_isLive || component->_hasStarted)
            continue;
        component->_hasStarted = true;
        Log::Guard([&] { component->Start(); });
        // Start may have destroyed or disabled the component, which then must not join its phases.
        if (component->IsAlive() && component->_isLive)
            Register(*component);
    }
    _starting.clear();
}

void World::Run(Phase phase)
{
    _phases[std::size_t(phase)].Walk();
}

void World::ForEachAwake(const std::function<void(Component&)>& visit)
{
    // Gathered before the visits, so that a visit may create or destroy objects without upsetting
    // the search.
    std::vector<Ref<Component>> components;
    for (const Scene* scene : loaded) {
        scene->Search([&](const GameObject& object) {
            for (const auto& component : object._components) {
                if (component->_isAwake)
                    components.emplace_back(component.get());
            }
            return false;
        });
    }
    for (const Ref<Component>& component : components) {
        if (component)
            Log::Guard([&] { visit(*component); });
    }
}

const World::Registered* World::FindRegistered(std::string_view nameOrPath) const
{
    for (const Registered& scene : registered) {
        // "Scenes/Game.scene" answers to its path and to "Game"; among scenes of the same name the
        // first registered wins.
        if (scene.path == nameOrPath || Scenes::NameOf(scene.path) == nameOrPath)
            return &scene;
    }
    return nullptr;
}

Scene& World::LoadNow(const Registered& scene)
{
    // The index is the distance from the start of the list, 2 for the third scene, so the argument
    // must be an element of that list and not a copy.
    const int buildIndex = int(&scene - registered.data());
    _scenes.push_back(std::make_unique<Scene>(scene.path, buildIndex));
    Scene& made = *_scenes.back();
    // Listed before it is built, so that searches made by the builder include it.
    loaded.push_back(&made);
    if (!active)
        active = &made;
    // Copied, because a builder that registers scenes may reallocate the list that the argument
    // lives in.
    const Scenes::Builder build = scene.build;
    OpenAssembly();
    try {
        build(made);
    } catch (...) {
        // A failed builder is logged and goes no further: the scene stays loaded with what was
        // made, and its components still wake.
        Log::Exception(std::current_exception());
    }
    CloseAssembly();
    // Raised after the close, so that listeners find the components already woken.
    onLoaded.Raise(made);
    return made;
}

void World::UnloadNow(Scene& scene)
{
    // Each destruction detaches its root from this list, so taking the last one works until none
    // is left.
    while (!scene._roots.empty())
        DestroyNow(scene._roots.back()->GetGameObject());
    std::erase(loaded, &scene);
    // Index 0 is the persistent scene, so the oldest other scene takes over, or none if there is
    // no other.
    if (active == &scene)
        active = loaded.size() > 1 ? loaded[1] : nullptr;
    onUnloaded.Raise(scene);
    // Expires only after the event, so that listeners still get a living scene.
    scene.Expire();
    const auto place =
        std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& owned) { return owned.get() == &scene; });
    _destroyed.push_back(std::move(*place));
    _scenes.erase(place);
}

void World::RunSceneOperations()
{
    // Operations asked for while these run wait for the next frame.
    std::vector<SceneOperation> operations = std::move(sceneOperations);
    sceneOperations.clear();
    for (SceneOperation& operation : operations) {
        if (operation.isLoad) {
            if (const Registered* scene = FindRegistered(operation.nameOrPath)) {
                LoadNow(*scene);
                operation.done.SetResult();
            } else {
                operation.done.SetError(std::make_exception_ptr(
                    std::invalid_argument(fmt::format("The scene '{}' is not in the build", operation.nameOrPath))));
            }
        } else if (const Ref<Scene> scene = Scenes::Find(operation.nameOrPath); scene && scene.Get() != loaded[0]) {
            UnloadNow(*scene);
            operation.done.SetResult();
        } else {
            operation.done.SetError(std::make_exception_ptr(
                std::invalid_argument(fmt::format("The scene '{}' is not loaded", operation.nameOrPath))));
        }
    }
}

void World::KeepAcrossLoads(GameObject& object)
{
    Transform& transform = object._transform;
    // Makes it a root of its current scene with its world placement kept, and an object that
    // already was one is left alone. The lists are then changed by hand, as SetParent changes
    // scenes only to follow a parent.
    transform.SetParent(nullptr);
    Scene& persistent = *loaded[0];
    if (object._scene == &persistent)
        return;
    std::erase(object._scene->_roots, &transform);
    persistent._roots.push_back(&transform);
    transform.MoveToScene(persistent);
}

void World::UnloadAll()
{
    // Newest first, down to the persistent scene, which is emptied last but stays loaded.
    while (loaded.size() > 1)
        UnloadNow(*loaded.back());
    Scene& persistent = *loaded[0];
    while (!persistent._roots.empty())
        DestroyNow(persistent._roots.back()->GetGameObject());
}

} // namespace Engine
