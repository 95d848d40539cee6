/*
 * Links objects into the tree of transforms and gives them their components, while the world is
 * told of each step that affects waking, activity or destruction. A new object hangs either under
 * a parent or among its scene's roots, and the components it takes in are owned by it but
 * announced to the world. Destruction is only requested here, with delays turned into points in
 * game time.
 */
#include "platform/scene/GameObject.h"

#include "platform/Time.h"
#include "platform/scene/World.h"

namespace Engine {

namespace {

unsigned layerChanges = 0;

} // namespace

GameObject::GameObject(std::string name, Scene& scene, Transform* parent) : _name(std::move(name)), _scene(&scene)
{
    _transform._gameObject = this;
    if (parent) {
        _transform._parent = parent;
        parent->_children.push_back(&_transform);
        // Without this a child made under an inactive parent would count as active until the next
        // refresh.
        _isActiveInHierarchy = parent->GetGameObject()._isActiveInHierarchy;
        // The parent's scene wins over the one passed in, so a tree never starts out split between
        // scenes.
        _scene = &parent->GetScene();
    } else {
        _scene->_roots.push_back(&_transform);
    }
}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer)
{
    if (layer == _layer)
        return;
    _layer = layer;
    // Setting the same layer again does not count, so a reader that compares with its last value
    // looks again only after a real change.
    ++layerChanges;
}

unsigned GameObject::LayerChanges()
{
    return layerChanges;
}

GameObject& GameObject::CreateChild(std::string name, Vector3 localPosition)
{
    GameObject& child = World::Get().NewObject(std::move(name), *_scene, &_transform);
    child._transform.SetLocalPosition(localPosition);
    return child;
}

void GameObject::SetActive(bool isActive)
{
    if (_isActiveSelf == isActive || _isDying)
        return;
    _isActiveSelf = isActive;
    World::Get().RefreshActivity(*this);
}

Ref<GameObject> GameObject::FindDescendant(std::string_view name) const
{
    // Depth first: with children A and B, a match below A is found before B itself.
    for (const Transform* child : _transform._children) {
        GameObject& object = child->GetGameObject();
        if (object._name == name)
            return object;
        if (Ref<GameObject> found = object.FindDescendant(name))
            return found;
    }
    return {};
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type)
{
    // Thrown before anything is linked; the component is still held by the parameter and is freed
    // with it.
    if (_isDying)
        throw std::logic_error(fmt::format("A component cannot be added to '{}', which is being destroyed", _name));
    // Owner and type come before the world's `Attach`, since the component's own accessors and the
    // phase lists read them.
    component->_gameObject = this;
    component->_type = &type;
    // Taken before the move, which leaves `component` null.
    Component& attached = *component;
    _components.push_back(std::move(component));
    World::Get().Attach(attached);
}

void Destroy(GameObject& object, float delay)
{
    World::Get().DestroyLater(object, Time::Now() + double(delay));
}

void DestroyImmediate(GameObject& object)
{
    World::Get().DestroyNow(object);
}

namespace Detail {

Assembly::Assembly()
{
    World::Get().OpenAssembly();
}

Assembly::~Assembly()
{
    World::Get().CloseAssembly();
}

} // namespace Detail

} // namespace Engine
