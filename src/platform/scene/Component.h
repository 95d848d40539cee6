#pragma once

#include "platform/object/Ref.h"
#include "platform/runtime/Phase.h"
#include "platform/tasks/TaskHandle.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

class Collider;
class Component;
class GameObject;
class Scene;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// Calls one method on `components[next]` up to `end`, all of one class, skipping those blanked; if one throws, `next`
/// is left at it.
using PhaseWalk = void (*)(Component* const* components, std::size_t& next, std::size_t end);

/// What the frame loop knows about a component class.
struct ComponentType {
    /// A walk for each method that a phase calls, which calls the class's own.
    struct Walks {
        PhaseWalk fixedUpdate;
        PhaseWalk update;
        PhaseWalk lateUpdate;
        PhaseWalk step;
    };

    int executionOrder;
    unsigned phases; ///< One bit for each `Phase` in which the class has something to do.
    Component& (*addCopy)(const Component& source, GameObject& destination);
    Walks walks;
};

/// A behaviour or a piece of data on an object. Authored fields are public and set by whatever builds the object.
class Component : public Object {
public:
    /// Components run by this order, then by order of creation. A class declares its own to change it.
    static constexpr int ExecutionOrder = 0;

    /// An engine component that needs its own place in the frame declares this and overrides `Step`.
    static constexpr Phase StepPhase = Phase::Update;

    Component() = default;
    /// Components are walked every frame in the order they were made: they are kept side by side.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Once, when the object is first active and all that was built with it is wired; even if disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// A class pays nothing for those of these four that it does not override.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Step() {}
    virtual void OnDisable() {}
    /// Only after an `Awake`. References to everything that is destroyed in the same stroke still work.
    virtual void OnDestroy() {}

    /// At once inside `AddComponent`, before any wiring: where a class adds the components it requires.
    virtual void OnAttach() {}
    virtual void OnParentChanged() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    const std::string& Name() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// Like `StartTask`, but a routine also ends when the object is deactivated, and does not start on an inactive one.
    /// It may start as early as `Awake`.
    TaskHandle StartRoutine(Task routine);
    void StopAllRoutines() { ++_routineEpoch; }

    const ComponentType& GetType() const { return *_type; }

    /// Adds a component of this one's class to `destination`, with the values of the class's `Fields`.
    Component& CopyTo(GameObject& destination) const { return _type->addCopy(*this, destination); }

    /// The same as on the object.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

private:
    friend class Fiber;
    friend class GameObject;
    friend class World;

    // Laid out to fill the base's last bytes and leave room at the end, so that a component with a field or two of
    // its own takes a piece of 48 bytes: a frame walks them all, and the fewer cache lines they cover the better.
    unsigned _routineEpoch = 0;
    GameObject* _gameObject = nullptr;
    const ComponentType* _type = nullptr;
    bool _isEnabled : 1 = true;
    bool _isWired : 1 = false;
    bool _isAwake : 1 = false;
    bool _isLive : 1 = false;
    bool _hasStarted : 1 = false;
    bool _isDying : 1 = false;
};

/// Destroys the component alone, at the end of the frame or at once.
void Destroy(Component& component);
void DestroyImmediate(Component& component);

} // namespace Engine
