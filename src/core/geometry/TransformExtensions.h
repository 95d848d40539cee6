#pragma once

/// Setters and readings of transforms: world position components, poses, children, names, layers and places.

#include "framework/Orvane.h"
#include "platform/scene/Scenes.h"

namespace Engine {
class Camera;
}

namespace Orvane::TransformExtensions {

/// These replace components of the world position.
void SetX(Transform& transform, float x);
void SetY(Transform& transform, float y);
void SetZ(Transform& transform, float z);
void SetXY(Transform& transform, float x, float y);
void SetXY(Transform& transform, Vector2 xy);
void SetXZ(Transform& transform, float x, float z);
/// The vector's y goes to z.
void SetXZ(Transform& transform, Vector2 xz);
void AddToPosition(Transform& transform, Vector3 offset);

Pose GetPose(const Transform& transform);
Pose LocalPose(const Transform& transform);

/// World position nothing, local rotation none and local scale one.
void ResetTransformation(Transform& transform);

std::vector<Transform*> GetChildren(const Transform& transform);
/// "/Root/Child"; empty for no transform.
std::string GetLongName(const Transform* transform);

/// Moves the parent to the mean world position of its children, which stay where they are. Without children it
/// stays where it is.
void CenterOnChildren(Transform& parent);

/// The object and all below it, active or not.
void SetLayer(Transform& root, int layer);

/// False when either is missing.
bool IsVisibleToCamera(const Transform* transform, const Camera* camera);

/// Whether the object belongs to no scene of the build, as the persistent scene's objects do.
bool IsPrefab(const Transform& transform);

/// The position in the space of the root canvas above it; nothing without a canvas.
Vector3 GetRootCanvasPosition(const Transform& transform);

/// Every `T` on an active object of the loaded scenes within `proximity` of the transform.
template <class T>
std::vector<Ref<T>> GetObjectsWithinProximity(const Transform& transform, float proximity)
{
    std::vector<Ref<T>> near;
    const Vector3 center = transform.Position();
    for (const Ref<T>& found : FindComponents<T>()) {
        const auto& component = dynamic_cast<const Component&>(*found);
        if (Distance(component.GetTransform().Position(), center) <= proximity)
            near.push_back(found);
    }
    return near;
}

} // namespace Orvane::TransformExtensions
