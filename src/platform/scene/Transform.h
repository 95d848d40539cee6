#pragma once

#include "platform/math/Rotation.h"
#include "platform/scene/Component.h"

namespace Engine {

/// Which placement an object keeps when it changes parents.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in the hierarchy and in space. World values are worked out when they are asked for.
class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform() override;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return Engine::EulerAngles(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }

    void SetLocalPosition(Vector3 position) { Change(_localPosition, position); }
    void SetLocalRotation(Quaternion rotation) { Change(_localRotation, rotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale) { Change(_localScale, scale); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const { return Placed()._worldRotation; }
    /// The product of the scales down the hierarchy; exact unless a rotated child is scaled unevenly.
    Vector3 WorldScale() const { return Placed()._worldScale; }

    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    Vector3 Right() const { return Rotation() * Engine::Right; }
    Vector3 Up() const { return Rotation() * Engine::Up; }
    Vector3 Forward() const { return Rotation() * Engine::Forward; }

    /// Turns about one of its own axes.
    void Rotate(Vector3 localAxis, float degrees);
    void LookAt(Vector3 point, Vector3 up = Engine::Up);

    const Matrix4& LocalToWorld() const { return Placed()._localToWorld; }
    Vector3 TransformPoint(Vector3 local) const { return Engine::TransformPoint(LocalToWorld(), local); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Differs from its last reading whenever the world placement may have changed: a key for caches.
    unsigned WorldVersion() const { return Placed()._worldVersion; }

    /// A system that mirrors where transforms are (the physics) watches the ones it mirrors, so that it need only
    /// look at those in `Moved()`: each watched transform whose world placement may have changed since the last
    /// `ClearMoved`, once, and one that has just begun to be watched. Watches are counted.
    void Watch();
    void Unwatch();
    static const std::vector<Transform*>& Moved();
    static void ClearMoved();

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Not to be walked while children come or go.
    const std::vector<Transform*>& Children() const { return _children; }
    /// True of the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    /// The object follows its parent into the parent's scene; without one it stays in its scene.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPlacement);
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class World;

    template <class T>
    void Change(T& field, const T& value)
    {
        field = value;
        if (!_isStale)
            MarkStale();
    }

    const Transform& Placed() const
    {
        if (_isStale)
            Place();
        return *this;
    }

    void MarkStale();
    void Place() const;
    void ListMoved();
    void UnlistMoved();
    std::vector<Transform*>& Siblings();
    /// Leaves its parent, or its scene's roots.
    void Detach();
    void MoveToScene(Scene& scene);

    // What a tween's step reads and writes comes first, next to the end of the component's fields.
    mutable bool _isStale = true; ///< The children of a stale transform are stale too.
    Vector3 _localPosition = Zero;
    Transform* _parent = nullptr;
    Quaternion _localRotation = NoRotation;
    Vector3 _localScale = One;
    int _watchers = 0;
    int _movedSlot = -1; ///< Its place in `Moved()`, if it is there.
    std::vector<Transform*> _children;

    mutable unsigned _worldVersion = 0;
    mutable Vector3 _worldScale = One;
    mutable Quaternion _worldRotation = NoRotation;
    mutable Matrix4 _localToWorld{1};
};

} // namespace Engine
