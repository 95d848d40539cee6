/*
 * Reads and changes transforms, mostly in world space. The position setters read the whole
 * position, replace some components and write it back, so the others keep their values. The
 * hierarchy functions walk up through parents for names and down through children for layers and
 * centring.
 */
#include "core/geometry/TransformExtensions.h"

#include "core/geometry/Vector3Extensions.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Orvane::TransformExtensions {

namespace {

// `axis` must be 0, 1 or 2, for x, y or z.
void SetPositionComponent(Transform& transform, int axis, float value)
{
    Vector3 position = transform.Position();
    position[axis] = value;
    transform.SetPosition(position);
}

} // namespace

void SetX(Transform& transform, float x)
{
    SetPositionComponent(transform, 0, x);
}

void SetY(Transform& transform, float y)
{
    SetPositionComponent(transform, 1, y);
}

void SetZ(Transform& transform, float z)
{
    SetPositionComponent(transform, 2, z);
}

// Sets both components in one write, so the transform never holds a half-changed position.
void SetXY(Transform& transform, float x, float y)
{
    transform.SetPosition({x, y, transform.Position().z});
}

void SetXY(Transform& transform, Vector2 xy)
{
    SetXY(transform, xy.x, xy.y);
}

void SetXZ(Transform& transform, float x, float z)
{
    transform.SetPosition({x, transform.Position().y, z});
}

void SetXZ(Transform& transform, Vector2 xz)
{
    SetXZ(transform, xz.x, xz.y);
}

void AddToPosition(Transform& transform, Vector3 offset)
{
    transform.SetPosition(transform.Position() + offset);
}

Pose GetPose(const Transform& transform)
{
    return {transform.Position(), transform.Rotation()};
}

Pose LocalPose(const Transform& transform)
{
    return {transform.LocalPosition(), transform.LocalRotation()};
}

// Mixes spaces: under a moved parent the object goes to the world's origin, not the parent's,
// while its rotation and scale become those of the parent.
void ResetTransformation(Transform& transform)
{
    transform.SetPosition(Zero);
    transform.SetLocalRotation(NoRotation);
    transform.SetLocalScale(One);
}

std::vector<Transform*> GetChildren(const Transform& transform)
{
    return transform.Children();
}

// Recurses to the root, where the null parent gives the empty string, and adds names on the way
// back. Each level puts its slash in front, so a root alone reads "/Root".
std::string GetLongName(const Transform* transform)
{
    if (!transform)
        return "";
    return GetLongName(transform->Parent()) + "/" + transform->Name();
}

void CenterOnChildren(Transform& parent)
{
    // A local list of its own, needed because detaching the children below empties the parent's.
    const std::vector<Transform*> children = parent.Children();
    if (children.empty())
        return;
    Vector3 sum = Zero;
    // The children are detached before the parent moves, as it would otherwise carry them along.
    // Children at x 2 and 6 put the parent at 4, and then they are attached again.
    for (Transform* child : children) {
        sum += child->Position();
        child->SetParent(nullptr);
    }
    parent.SetPosition(sum / float(children.size()));
    for (Transform* child : children)
        child->SetParent(&parent);
}

void SetLayer(Transform& root, int layer)
{
    // An explicit stack in place of recursion, so depth does not use up the call stack. Visiting
    // order does not matter, since every node gets the same layer.
    std::vector<Transform*> stack{&root};
    while (!stack.empty()) {
        Transform* node = stack.back();
        stack.pop_back();
        node->GetGameObject().SetLayer(layer);
        stack.insert(stack.end(), node->Children().begin(), node->Children().end());
    }
}

bool IsVisibleToCamera(const Transform* transform, const Camera* camera)
{
    return transform && camera && Vector3Extensions::IsVisibleToCamera(transform->Position(), camera);
}

bool IsPrefab(const Transform& transform)
{
    return transform.GetScene().BuildIndex() < 0;
}

// Uses the outermost canvas, not the nearest one. Zero is also the answer for an object at that
// canvas's origin, so it does not prove that a canvas is missing.
Vector3 GetRootCanvasPosition(const Transform& transform)
{
    Ui::Canvas* canvas = Ui::CanvasAbove(transform.GetGameObject());
    if (!canvas)
        return Zero;
    return canvas->RootCanvas().GetTransform().InverseTransformPoint(transform.Position());
}

} // namespace Orvane::TransformExtensions
