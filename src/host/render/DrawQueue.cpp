/*
 * Decides what a camera draws and in which list. Each renderer is filtered by layer, then by
 * whether it has anything to draw, then by distance and frustum; what is left becomes a DrawItem
 * with its mesh, material and view depth. The items hold plain pointers to the scene's objects, so
 * they are meant to be drawn before the scene changes. Nothing is sorted by depth here.
 */
#include "host/render/DrawQueue.h"

#include "host/render/GlRenderer.h"
#include "platform/Render.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace Host {

using namespace Engine;

namespace {

// Static, because items keep its address after the gathering ends.
const Material& DefaultMaterial()
{
    static const Material lit(MaterialKind::Lit);
    return lit;
}

const Material& DefaultParticleMaterial()
{
    static const Material additive(MaterialKind::Additive);
    return additive;
}

/// The distance from a point to the nearest point of a box; 0 inside it.
float DistanceTo(const Bounds& bounds, Vector3 point)
{
    // On each axis, how far the point lies beyond the box's half size. With extents of 1, a point
    // 4 from the centre along x gives 3; a point inside gives negatives, raised to 0.
    const Vector3 outside = glm::max(glm::abs(point - bounds.center) - bounds.extents, Vector3(0));
    return Length(outside);
}

} // namespace

void DrawQueue::Gather(const Camera& camera, FrameStats& stats)
{
    // Clearing keeps the capacity, so later cameras reuse the memory.
    opaque.clear();
    blended.clear();
    const Frustum frustum = camera.GetFrustum();
    const Vector3 eye = camera.GetTransform().Position();
    const Vector3 forward = camera.GetTransform().Forward();
    // Whichever limit is nearer wins: a draw distance of 150 cuts short a far plane of 1000.
    const float reach = std::min(Quality::Current().drawDistance, camera.farClipPlane);
    for (const Renderer* renderer : Roster<Renderer>::Members()) {
        // Renderers dropped here, or below for having nothing to draw, are not counted as culled.
        if (!(camera.cullingMask & MaskOf(renderer->GetGameObject().Layer())))
            continue;
        const Material* material = renderer->SharedMaterial().get();
        DrawItem item{};
        item.renderer = renderer;
        switch (renderer->Kind()) {
        case RendererKind::Mesh: {
            const Mesh* mesh = static_cast<const MeshRenderer*>(renderer)->GetMesh();
            if (!mesh || mesh->Indices().empty())
                continue;
            item.kind = ItemKind::Mesh;
            item.mesh = mesh;
            item.material = material ? material : &DefaultMaterial();
            break;
        }
        case RendererKind::SkinnedMesh: {
            const Mesh* mesh = static_cast<const SkinnedMeshRenderer*>(renderer)->SharedMesh().get();
            if (!mesh || mesh->Indices().empty())
                continue;
            item.kind = ItemKind::Skinned;
            item.mesh = mesh;
            item.material = material ? material : &DefaultMaterial();
            break;
        }
        case RendererKind::Particles:
            if (static_cast<const ParticleSystem*>(renderer)->ParticleCount() == 0)
                continue;
            item.kind = ItemKind::Particles;
            item.material = material ? material : &DefaultParticleMaterial();
            break;
        case RendererKind::Text:
            if (static_cast<const TextMesh*>(renderer)->Indices().empty())
                continue;
            item.kind = ItemKind::Text;
            // May stay null, unlike the other kinds; FlatPass::DrawText then uses white.
            item.material = material;
            break;
        case RendererKind::Other: continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        const float distance = DistanceTo(bounds, eye);
        // The distance runs to the nearest point of the box, so a large object stays while any
        // part of its box is within reach.
        if (distance > reach || !frustum.Intersects(bounds)) {
            ++stats.culled;
            continue;
        }
        // Swaps in the distant mesh only if it has triangles; otherwise the full mesh is drawn at
        // every distance.
        if (item.kind == ItemKind::Skinned) {
            const auto& skin = *static_cast<const SkinnedMeshRenderer*>(renderer);
            if (skin.DistantMesh() && !skin.DistantMesh()->Indices().empty() && distance >= skin.DistantFrom()) {
                item.isDistant = true;
                item.mesh = skin.DistantMesh().get();
            }
        }
        ++stats.drawn;
        item.depth = Dot(bounds.center - eye, forward);
        // Particles and text blend whatever their material says; a mesh does so only if its
        // material asks for it.
        const bool isBlended = item.kind == ItemKind::Particles || item.kind == ItemKind::Text ||
                               (item.material && item.material->IsBlended());
        (isBlended ? blended : opaque).push_back(item);
    }
}

} // namespace Host
