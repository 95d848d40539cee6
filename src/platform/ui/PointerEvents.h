#pragma once

/// What a pointer did on the interface, and the interfaces through which components hear it. The event system calls
/// a handler on the first object, from the one hit up through its parents, that has one.

#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Engine::Ui {

class Canvas;
class Graphic;

/// The graphic under a pointer.
struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<GameObject> gameObject;
    Ref<Canvas> canvas;
    Vector3 worldPosition{};
    Vector2 screenPosition{};
    int sortingOrder = 0;
    /// Whether the groups above it let it be used, not only seen.
    bool isInteractable = true;

    bool IsValid() const { return bool(gameObject); }
};

/// One finger, or the mouse, from the moment it goes down until it lifts.
class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position{};      ///< Screen pixels.
    Vector2 delta{};         ///< Since the last frame.
    Vector2 pressPosition{}; ///< Where it went down.

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    /// What it went down on, and the object that took the press.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;

    /// True until the pointer has moved past the drag threshold.
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    /// The camera that sees the canvas it went down on; null for an overlay.
    Camera* PressEventCamera() const;
    Camera* EnterEventCamera() const;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

/// A release on the object that was pressed, before the pointer moved past the drag threshold.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

/// Told as the pointer goes down, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

namespace ExecuteEvents {

/// Whether the object has an enabled component that handles `Handler`.
template <class Handler>
bool CanHandle(const GameObject& object)
{
    bool found = false;
    object.ForEachComponent<Handler>([&](Handler& handler) {
        if (dynamic_cast<const Component&>(handler).IsActiveAndEnabled())
            found = true;
    });
    return found;
}

/// The object, or the nearest ancestor, that handles `Handler`.
template <class Handler>
GameObject* GetEventHandler(GameObject* start)
{
    for (Transform* node = start ? &start->GetTransform() : nullptr; node; node = node->Parent()) {
        if (CanHandle<Handler>(node->GetGameObject()))
            return &node->GetGameObject();
    }
    return nullptr;
}

/// Calls every enabled `Handler` on the object; says whether there was one.
template <class Handler, class Call>
bool Execute(GameObject& target, Call call)
{
    std::vector<Ref<Component>> handlers;
    target.ForEachComponent<Handler>([&](Handler& handler) {
        auto& component = dynamic_cast<Component&>(handler);
        if (component.IsActiveAndEnabled())
            handlers.emplace_back(&component);
    });
    for (const Ref<Component>& handler : handlers) {
        if (handler && handler->IsActiveAndEnabled())
            Log::Guard([&] { call(dynamic_cast<Handler&>(*handler)); });
    }
    return !handlers.empty();
}

/// `Execute` on the first object from `start` upward that handles `Handler`, which it returns.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call)
{
    GameObject* target = GetEventHandler<Handler>(start);
    if (target)
        Execute<Handler>(*target, call);
    return target;
}

} // namespace ExecuteEvents

} // namespace Engine::Ui
