#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Engine {

/// Holds the mesh that a `MeshRenderer` on the same object draws.
class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// This filter's own copy of the mesh, made on first use, so that changing it changes no other object; null when
    /// there is no mesh.
    std::shared_ptr<Mesh> GetMesh();
    /// Takes the mesh as this filter's own.
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> _mesh;
    bool _isOwnMesh = false;
};

} // namespace Engine
