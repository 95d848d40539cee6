#pragma once

#include "platform/cameras/CameraLens.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/render/Frustum.h"
#include "platform/scene/GameObject.h"

#include <vector>

namespace Engine {

/// What a camera paints before it draws.
enum class CameraClear : std::uint8_t {
    Skybox,     ///< The scene's sky gradient.
    SolidColor, ///< `backgroundColor`.
    Depth,      ///< Keeps the colours of the cameras before it.
    Nothing,
};

/// A base camera draws on its own; an overlay camera only in the stack of a base camera, over what that drew.
enum class CameraRenderType : std::uint8_t { Base, Overlay };

/// A view of the scene from its object: it looks along the object's +z, with +x to the right of the picture and +y up.
/// Base cameras draw by `depth`, lowest first, each followed by the overlay cameras of its stack.
class Camera final : public Component, public CameraLens {
public:
    /// The first enabled camera on an object tagged "MainCamera", or none.
    static Camera* Main();
    /// The enabled cameras, in order of creation.
    static const std::vector<Camera*>& All();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    /// Half the height of the view, for an orthographic camera.
    float orthographicSize = 5;
    CameraClear clearFlags = CameraClear::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    LayerMask cullingMask = AllLayers;
    float depth = 0;
    /// The part of the screen it draws on, 0 to 1.
    Rect rect{0, 0, 1, 1};
    CameraRenderType renderType = CameraRenderType::Base;
    /// Overlay cameras drawn after this one, in order.
    std::vector<Ref<Camera>> stack;

    static constexpr auto Fields()
    {
        return std::tuple{Field("fieldOfView", &Camera::fieldOfView),
                          Field("nearClipPlane", &Camera::nearClipPlane),
                          Field("farClipPlane", &Camera::farClipPlane),
                          Field("orthographic", &Camera::orthographic),
                          Field("orthographicSize", &Camera::orthographicSize),
                          Field("clearFlags", &Camera::clearFlags),
                          Field("backgroundColor", &Camera::backgroundColor),
                          Field("cullingMask", &Camera::cullingMask),
                          Field("depth", &Camera::depth),
                          Field("rect", &Camera::rect),
                          Field("renderType", &Camera::renderType),
                          Field("stack", &Camera::stack)};
    }

    /// For a camera brain on the same object, which sets the lens with the pose.
    float FieldOfView() const override { return fieldOfView; }
    void SetFieldOfView(float degrees) override { fieldOfView = degrees; }

    Rect PixelRect() const;
    int PixelWidth() const { return int(PixelRect().width); }
    int PixelHeight() const { return int(PixelRect().height); }
    /// Width over height of the picture.
    float Aspect() const;
    /// In degrees, from the vertical one and the aspect.
    float HorizontalFieldOfView() const;

    Matrix4 WorldToCameraMatrix() const;
    /// To clip space, with depth from -w at the near plane to w at the far one.
    Matrix4 ProjectionMatrix() const;
    Matrix4 WorldToClipMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }
    Frustum GetFrustum() const { return Frustum::FromMatrix(WorldToClipMatrix()); }

    /// x and y are 0 to 1 across the picture, z the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// x and y in pixels from the lower left corner of the screen, z the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// From the near plane, through the point.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The view's half extents at a distance of 1 (or absolute ones, for an orthographic camera).
    Vector2 HalfExtents() const;
};

} // namespace Engine
