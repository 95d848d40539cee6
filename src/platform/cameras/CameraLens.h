#pragma once

namespace Engine {

/// The part of a camera that a brain beside it drives besides its transform. The renderer's camera provides it.
class CameraLens {
public:
    virtual ~CameraLens() = default;

    virtual float FieldOfView() const = 0;
    virtual void SetFieldOfView(float degrees) = 0;
};

} // namespace Engine
