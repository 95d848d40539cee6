#pragma once

/// A point of view the world is drawn from, and the mapping between the world, the camera's viewport and the screen.

#include "platform/math/Ray.h"
#include "platform/scene/GameObject.h"

namespace Engine {

/// A viewport point has x and y from 0 to 1 across the view and z as the distance in front of the camera; a screen
/// point the same in pixels from the lower left corner. The camera sees along its +z, with +y up and +x right.
class Camera final : public Component {
public:
    float fieldOfView = 60; ///< Vertical, in degrees.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height of the view, in world units.
    float depth = 0;            ///< Cameras are drawn in rising order of depth.
    LayerMask cullingMask = AllLayers;

    static constexpr auto Fields()
    {
        return std::tuple{Field("fieldOfView", &Camera::fieldOfView),
                          Field("nearClipPlane", &Camera::nearClipPlane),
                          Field("farClipPlane", &Camera::farClipPlane),
                          Field("orthographic", &Camera::orthographic),
                          Field("orthographicSize", &Camera::orthographicSize),
                          Field("depth", &Camera::depth),
                          Field("cullingMask", &Camera::cullingMask)};
    }

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();
    /// The enabled cameras in order of creation.
    static const std::vector<Camera*>& All();

    /// The screen's width over its height.
    float Aspect() const;

    /// From world space to the camera's own: the camera at the origin looking along +z, scale ignored.
    Matrix4 WorldToCameraMatrix() const;
    /// From the camera's space to clip space, depth from -1 at the near plane to 1 at the far one.
    Matrix4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;

    /// From the near plane through the point.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
