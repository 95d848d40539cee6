#pragma once

#include "platform/animation/AnimatedFloats.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine {

/// Draws a mesh bent by bones, which are ordinary transforms that the animation moves, and by its blend shapes. Clips
/// animate a blend shape's weight by the property "blendShape." and the shape's name.
class SkinnedMeshRenderer final : public Renderer, public AnimatedFloats {
public:
    SkinnedMeshRenderer() : Renderer(RendererKind::SkinnedMesh) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    /// Keeps the weights of the shapes that the new mesh also has.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// A coarser mesh of the same bones, drawn instead from `distance` away from the camera on, where the detail
    /// cannot be told apart; it is drawn without blend shapes, and stays across `SetSharedMesh`. Null draws the shared
    /// mesh at every distance.
    void SetDistantMesh(std::shared_ptr<Mesh> mesh, float distance);
    const std::shared_ptr<Mesh>& DistantMesh() const { return _distantMesh; }
    float DistantFrom() const { return _distantFrom; }

    /// 0 (none) to 100 (the whole shape). An index that the mesh does not have throws.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// Changes whenever a weight or the mesh does.
    unsigned BlendVersion() const { return _blendVersion; }
    bool HasBlendWeights() const;

    int FindAnimatedFloat(std::string_view property) const override;
    float GetAnimatedFloat(int index) const override;
    void SetAnimatedFloat(int index, float value) override;

    /// Writes the mesh's positions and normals with the blend shapes applied.
    void ApplyBlendShapes(std::vector<Vector3>& positions, std::vector<Vector3>& normals) const;

    /// For each bone of the mesh, the matrix from the mesh's space to the world. A missing bone holds its vertices
    /// where the mesh has them, on this renderer's object.
    void BoneMatrices(std::span<Matrix4> out) const;

    Bounds WorldBounds() const override;

    /// One per bind pose of the mesh, in its order.
    std::vector<Ref<Transform>> bones;

private:
    void MeasureBones() const;

    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Mesh> _distantMesh;
    float _distantFrom = 0;
    std::vector<float> _weights;
    unsigned _blendVersion = 0;

    /// How far the vertices of each bone reach from it, for the bounds.
    mutable std::vector<float> _boneReach;
    mutable const Mesh* _measuredMesh = nullptr;
    mutable unsigned _measuredVersion = 0;
};

} // namespace Engine
