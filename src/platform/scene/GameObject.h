#pragma once

#include "platform/Fields.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <string_view>

namespace Engine {

/// A set of layers, one bit each. Objects start on layer 0.
using LayerMask = std::uint32_t;

inline constexpr LayerMask AllLayers = ~0u;

constexpr LayerMask MaskOf(int layer)
{
    return 1u << layer;
}

/// A named node of a scene that owns its components and its children. Made by `Scene::CreateObject`, `CreateChild` or
/// a `Template`.
class GameObject final : public Object {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    GameObject& CreateChild(std::string name, Vector3 localPosition = Zero);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// Rises whenever an object's layer changes, so that what mirrors the layers can tell when to look again.
    static unsigned LayerChanges();

    Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return *_scene; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// Outside the building of a scene or template, the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T& GetOrAddComponent()
    {
        T* found = Find<T>();
        return found ? *found : AddComponent<T>();
    }

    /// In these searches `T` is a component class, a base of one or an interface. The object itself comes first, then
    /// its descendants depth first, or its ancestors.
    template <class T>
    Ref<T> GetComponent() const
    {
        return Find<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    /// The first descendant with this name, active or not.
    Ref<GameObject> FindDescendant(std::string_view name) const;

    /// Calls `visit(T&)` for each `T` on the object. The visit may add and destroy components.
    template <class T = Component, class Visit>
    void ForEachComponent(Visit visit) const
    {
        // By index, over those there were at the start: the visit may add components, or destroy them.
        for (std::size_t i = 0, count = _components.size(); i < count && i < _components.size(); ++i) {
            if (T* match = Match<T>(*_components[i]))
                visit(*match);
        }
    }

    /// Calls `visit(GameObject&)` for the object and its descendants until it returns true, and says whether it did.
    template <class Visit>
    bool Search(Inactive inactive, Visit&& visit) const
    {
        if (visit(_transform.GetGameObject()))
            return true;
        for (const Transform* child : _transform.Children()) {
            const GameObject& object = child->GetGameObject();
            if ((object._isActiveSelf || inactive == Inactive::Include) && object.Search(inactive, visit))
                return true;
        }
        return false;
    }

private:
    friend class Scene;
    friend class Transform;
    friend class World;

    GameObject(std::string name, Scene& scene, Transform* parent);

    template <class T>
    static T* Match(Component& component)
    {
        if constexpr (std::is_final_v<T> && std::derived_from<T, Component>)
            return typeid(component) == typeid(T) && component.IsAlive() ? static_cast<T*>(&component) : nullptr;
        else
            return component.IsAlive() ? dynamic_cast<T*>(&component) : nullptr;
    }

    template <class T>
    T* Find() const
    {
        static_assert(!std::is_same_v<T, Transform>, "Use GetTransform");
        for (const auto& component : _components) {
            if (T* match = Match<T>(*component))
                return match;
        }
        return nullptr;
    }

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = true;
    bool _isDying = false;
    std::size_t _slot = 0; ///< Its place among the world's objects.
    Scene* _scene;
    mutable Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
};

/// Destroys the object with its components and children: at the end of the frame in which `delay` seconds of game
/// time are over, or at once. Either way its memory stays until the frame has ended.
void Destroy(GameObject& object, float delay = 0);
void DestroyImmediate(GameObject& object);

namespace Detail {

// An override changes the type of the member pointer, or hides it if it is not public.
// clang-format off
template <class Method> concept Inherited = std::same_as<Method, void (Component::*)()>;
template <class T> concept HasFixedUpdate = !requires { { &T::FixedUpdate } -> Inherited; };
template <class T> concept HasUpdate = !requires { { &T::Update } -> Inherited; };
template <class T> concept HasLateUpdate = !requires { { &T::LateUpdate } -> Inherited; };
template <class T> concept HasStep = !requires { { &T::Step } -> Inherited; };
// clang-format on

constexpr unsigned PhaseBit(Phase phase, bool isSet)
{
    return isSet ? 1u << int(phase) : 0;
}

/// Components added while one of these exists wake together, in execution order, when the outermost is finished.
class Assembly {
public:
    Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;
    ~Assembly();
};

template <class T>
Component& AddCopy(const Component& source, GameObject& destination)
{
    if constexpr (std::is_default_constructible_v<T>) {
        const Assembly assembly;
        T& copy = destination.AddComponent<T>();
        if constexpr (HasFields<T>)
            ForEachField(copy, [&](auto field, auto& value) { value = static_cast<const T&>(source).*field.member; });
        return copy;
    } else {
        throw std::logic_error("A component that is made with arguments cannot be copied");
    }
}

/// The methods that the phases call.
enum class Method { FixedUpdate, Update, LateUpdate, Step };

// A component is of exactly the class it was added as, so that class's own method is the one a virtual call would
// reach, and named it is a direct call. An override out of reach here is called through the base.
template <class T, Method method>
void CallMethod(T& component)
{
    Component& base = component;
    if constexpr (method == Method::FixedUpdate) {
        if constexpr (requires { component.T::FixedUpdate(); })
            component.T::FixedUpdate();
        else
            base.FixedUpdate();
    } else if constexpr (method == Method::Update) {
        if constexpr (requires { component.T::Update(); })
            component.T::Update();
        else
            base.Update();
    } else if constexpr (method == Method::LateUpdate) {
        if constexpr (requires { component.T::LateUpdate(); })
            component.T::LateUpdate();
        else
            base.LateUpdate();
    } else {
        if constexpr (requires { component.T::Step(); })
            component.T::Step();
        else
            base.Step();
    }
}

template <class T, Method method>
void WalkOf(Component* const* components, std::size_t& next, std::size_t end)
{
    std::size_t i = next;
    try {
        for (; i < end; ++i) {
            if (Component* component = components[i])
                CallMethod<T, method>(static_cast<T&>(*component));
        }
    } catch (...) {
        next = i;
        throw;
    }
    next = end;
}

template <class T>
inline constexpr ComponentType TypeOf{
    T::ExecutionOrder,
    PhaseBit(Phase::FixedUpdate, HasFixedUpdate<T>) | PhaseBit(Phase::Update, HasUpdate<T>) |
        PhaseBit(Phase::LateUpdate, HasLateUpdate<T>) | PhaseBit(T::StepPhase, HasStep<T>),
    &AddCopy<T>,
    {&WalkOf<T, Method::FixedUpdate>, &WalkOf<T, Method::Update>, &WalkOf<T, Method::LateUpdate>,
     &WalkOf<T, Method::Step>},
};

} // namespace Detail

template <std::derived_from<Component> T, class... Args>
T& GameObject::AddComponent(Args&&... args)
{
    static_assert(!Detail::HasStep<T> || T::StepPhase != Phase::Update, "A class with a Step declares its StepPhase");
    T* component = new T(std::forward<Args>(args)...);
    Attach(std::unique_ptr<Component>(component), Detail::TypeOf<T>);
    return *component;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const
{
    std::vector<Ref<T>> found;
    ForEachComponent<T>([&](T& match) { found.emplace_back(&match); });
    return found;
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(Inactive inactive) const
{
    T* found = nullptr;
    Search(inactive, [&](const GameObject& object) { return (found = object.Find<T>()) != nullptr; });
    return found;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(Inactive inactive) const
{
    std::vector<Ref<T>> found;
    Search(inactive, [&](const GameObject& object) {
        object.ForEachComponent<T>([&](T& match) { found.emplace_back(&match); });
        return false;
    });
    return found;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const
{
    for (const Transform* node = &_transform; node; node = node->Parent()) {
        if (T* found = node->GetGameObject().Find<T>())
            return found;
    }
    return {};
}

inline Transform& Component::GetTransform() const
{
    return _gameObject->GetTransform();
}

inline Scene& Component::GetScene() const
{
    return _gameObject->GetScene();
}

inline const std::string& Component::Name() const
{
    return _gameObject->Name();
}

template <class T, class... Args>
T& Component::AddComponent(Args&&... args)
{
    return _gameObject->AddComponent<T>(std::forward<Args>(args)...);
}

template <class T>
Ref<T> Component::GetComponent() const
{
    return _gameObject->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(Inactive inactive) const
{
    return _gameObject->GetComponentInChildren<T>(inactive);
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(Inactive inactive) const
{
    return _gameObject->GetComponentsInChildren<T>(inactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const
{
    return _gameObject->GetComponentInParent<T>();
}

} // namespace Engine
