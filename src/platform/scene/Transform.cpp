/*
 * Keeps each object's local placement and works out the world placement from it when something
 * reads it. A change marks the transform and its descendants stale; a read then places the stale
 * ancestors first and stores the result until the next change. Watched transforms also go on one
 * shared list as they turn stale, which a reader walks and then clears. Changing parents updates
 * the sibling lists, the scene and the placement, and only then calls out to components.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

/// Divides, giving 0 where the divisor is 0.
Vector3 SafeDivide(Vector3 value, Vector3 divisor)
{
    return {divisor.x != 0 ? value.x / divisor.x : 0, divisor.y != 0 ? value.y / divisor.y : 0,
            divisor.z != 0 ? value.z / divisor.z : 0};
}

std::vector<Transform*>& MovedList()
{
    static std::vector<Transform*> moved;
    return moved;
}

} // namespace

Transform::~Transform()
{
    // The shared list holds plain pointers, so this one must leave before its memory goes.
    UnlistMoved();
}

void Transform::Watch()
{
    if (_watchers++ == 0)
        ListMoved();
}

void Transform::Unwatch()
{
    if (_watchers > 0 && --_watchers == 0)
        UnlistMoved();
}

const std::vector<Transform*>& Transform::Moved()
{
    return MovedList();
}

void Transform::ClearMoved()
{
    for (Transform* transform : MovedList())
        transform->_movedSlot = -1;
    MovedList().clear();
}

void Transform::ListMoved()
{
    if (_movedSlot >= 0)
        return;
    _movedSlot = int(MovedList().size());
    MovedList().push_back(this);
}

void Transform::UnlistMoved()
{
    if (_movedSlot < 0)
        return;
    std::vector<Transform*>& moved = MovedList();
    // The last entry fills the gap: with four listed, removing slot 1 moves slot 3 there. When
    // this is itself the last, it is written over itself, which is why its slot is reset only at
    // the end.
    moved[std::size_t(_movedSlot)] = moved.back();
    moved[std::size_t(_movedSlot)]->_movedSlot = _movedSlot;
    moved.pop_back();
    _movedSlot = -1;
}

void Transform::MarkStale()
{
    _isStale = true;
    if (_watchers > 0)
        ListMoved();
    for (Transform* child : _children) {
        // A stale child's descendants are stale already, so the walk can stop there.
        if (!child->_isStale)
            child->MarkStale();
    }
}

void Transform::Place() const
{
    const Matrix4 local = Compose(_localPosition, _localRotation, _localScale);
    if (_parent) {
        // Placing the parent first keeps the rule that nothing fresh hangs below something stale.
        const Transform& parent = _parent->Placed();
        _localToWorld = parent._localToWorld * local;
        _worldRotation = parent._worldRotation * _localRotation;
        _worldScale = parent._worldScale * _localScale;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    ++_worldVersion;
    _isStale = false;
}

void Transform::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation)
{
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::Rotate(Vector3 localAxis, float degrees)
{
    // Multiplying on the right turns about the object's own axis.
    SetLocalRotation(_localRotation * AngleAxis(degrees, localAxis));
}

void Transform::LookAt(Vector3 point, Vector3 up)
{
    const Vector3 direction = point - Position();
    if (Length(direction) > 1e-6f)
        SetRotation(LookRotation(direction, up));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    const Transform& placed = Placed();
    // Undoes the move, the turn and the scale in that order: with this at (10, 0, 0), unrotated
    // and scaled by 2, world (14, 0, 0) gives (2, 0, 0).
    return SafeDivide(Inverse(placed._worldRotation) * (world - Position()), placed._worldScale);
}

Transform& Transform::Root()
{
    Transform* node = this;
    while (node->_parent)
        node = node->_parent;
    return *node;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* node = this; node; node = node->_parent) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

std::vector<Transform*>& Transform::Siblings()
{
    return _parent ? _parent->_children : GetGameObject()._scene->_roots;
}

void Transform::Detach()
{
    // Siblings() looks at _parent, so the erasure comes before the reset.
    std::erase(Siblings(), this);
    _parent = nullptr;
}

void Transform::MoveToScene(Scene& scene)
{
    GetGameObject()._scene = &scene;
    for (Transform* child : _children)
        child->MoveToScene(scene);
}

void Transform::SetParent(Transform* parent, Keep keep)
{
    if (parent == _parent)
        return;
    // Also refuses the transform itself, which IsChildOf counts as its own child.
    if (parent && parent->IsChildOf(*this))
        throw std::invalid_argument(fmt::format("'{}' cannot become a child of its own child", Name()));
    if (GetGameObject()._isDying || (parent && parent->GetGameObject()._isDying))
        return;

    // Read while the old parent still holds, since the move changes what they are worked out from.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    Detach();
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        if (&parent->GetScene() != &GetScene())
            MoveToScene(parent->GetScene());
    } else {
        GetGameObject()._scene->_roots.push_back(this);
    }

    if (keep == Keep::WorldPlacement) {
        if (parent) {
            _localPosition = parent->InverseTransformPoint(position);
            _localRotation = Inverse(parent->Rotation()) * rotation;
            _localScale = SafeDivide(scale, parent->WorldScale());
        } else {
            _localPosition = position;
            _localRotation = rotation;
            _localScale = scale;
        }
    }
    // The fields were set directly, and even with the local placement kept the world one may
    // differ.
    MarkStale();

    World::Get().RefreshActivity(GetGameObject());
    // Collected first, as a callback may destroy components or change the hierarchy.
    std::vector<Ref<Component>> told;
    GetGameObject().Search(Inactive::Include, [&](const GameObject& object) {
        object.ForEachComponent([&](Component& component) { told.emplace_back(&component); });
        return false;
    });
    for (const Ref<Component>& component : told) {
        if (component)
            Log::Guard([&] { component->OnParentChanged(); });
    }
}

void Transform::SetAsLastSibling()
{
    std::vector<Transform*>& siblings = Siblings();
    const auto place = std::find(siblings.begin(), siblings.end(), this);
    // [A, B, C] with A moved becomes [B, C, A]; the others keep their order.
    std::rotate(place, place + 1, siblings.end());
}

} // namespace Engine
