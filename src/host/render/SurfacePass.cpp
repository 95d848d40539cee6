/*
 * Draws one camera's meshes with two programs built from the same shader source, one placing plain
 * meshes by a matrix per instance and one bending skinned meshes by a uniform block of bones.
 * Light has to run first for each camera, since DrawOpaque and DrawBlended upload the lighting it
 * leaves behind. DrawOpaque sorts its items so that equal ones form runs, while DrawBlended takes
 * one item at a time in the caller's order. Both go through the same mesh cache, instance buffer
 * and bone buffer, each draw overwriting what it needs.
 */
#include "host/render/SurfacePass.h"

#include "host/render/DrawState.h"
#include "host/render/Shaders.h"
#include "platform/Render.h"
#include "platform/render/SceneLook.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <limits>
#include <span>
#include <string_view>

namespace Host {

using namespace Engine;

namespace {

namespace Loc = Shaders;

} // namespace

// The uniform look-ups need linked programs, so the header must keep declaring _surface and
// _skinned ahead of their uniforms: members are made in the order of declaration.
SurfacePass::SurfacePass(DrawState& state)
    : _state(state),
      _surface(Shaders::SurfaceVertex, Shaders::WithFog(Shaders::SurfaceFragment)),
      _skinned(Shaders::SurfaceVertex, Shaders::WithFog(Shaders::SurfaceFragment), "#define SKINNED\n"),
      _surfaceUniforms(_surface),
      _skinnedUniforms(_skinned)
{
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_bonesBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, _bonesBuffer);
    // Room for the most bones a mesh may have is taken once; DrawSkinned then only replaces the
    // front part.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(Matrix4) * Mesh::MaxBones, nullptr, GL_DYNAMIC_DRAW);
    // Ties the block to binding point 0, the one DrawSkinned binds the buffer to.
    glUniformBlockBinding(_skinned.Id(), glGetUniformBlockIndex(_skinned.Id(), "Bones"), 0);
}

SurfacePass::~SurfacePass()
{
    const GLuint buffers[] = {_instanceBuffer, _bonesBuffer};
    glDeleteBuffers(2, buffers);
}

// Starts from a cleared Lighting, so a camera that sees no directional light gets the struct's
// default direction and a black colour. Of several directional lights only the strongest counts,
// and on a tie the one met first.
void SurfacePass::Light(const Camera& camera)
{
    Lighting& lighting = _lighting;
    lighting = {};
    lighting.ambient = Rgb(SceneLook::Current().ambient);
    const Engine::Light* sun = nullptr;
    const Vector3 eye = camera.GetTransform().Position();
    _points.clear();
    for (const Engine::Light* light : Engine::Light::AllLights()) {
        if (!(camera.cullingMask & MaskOf(light->GetGameObject().Layer())))
            continue;
        if (light->type == LightType::Directional) {
            if (!sun || light->intensity > sun->intensity)
                sun = light;
        } else {
            // The key is the distance from the eye to the edge of the light's reach, negative
            // inside it. A light 25 away with range 10 scores 15 and loses to one 12 away with
            // range 2, which scores 10.
            _points.emplace_back(Distance(eye, light->GetTransform().Position()) - light->range, light);
        }
    }
    if (sun) {
        lighting.direction = Normalized(sun->GetTransform().Forward());
        lighting.color = Rgb(sun->color) * sun->intensity;
    }
    // The points whose reach comes nearest the camera.
    const auto shown = std::min(_points.size(), lighting.pointPositions.size());
    // Only the first `shown` places need to be in order, and `shown` never exceeds the four slots
    // of the arrays.
    std::partial_sort(_points.begin(), _points.begin() + std::ptrdiff_t(shown), _points.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < shown; ++i) {
        const Engine::Light& light = *_points[i].second;
        // The range travels in w and is kept above zero.
        lighting.pointPositions[i] = Vector4(light.GetTransform().Position(), std::max(light.range, 1e-3f));
        lighting.pointColors[i] = Rgb(light.color) * light.intensity;
    }
    lighting.pointCount = int(shown);
}

// Writes to whichever program is in use, so the caller must call Use on the program that `u`
// belongs to first.
void SurfacePass::SetCamera(const SurfaceUniforms& u, const Camera& camera) const
{
    const Matrix4 viewProjection = camera.WorldToClipMatrix();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(u.ambient, 1, glm::value_ptr(_lighting.ambient));
    glUniform3fv(u.lightDirection, 1, glm::value_ptr(_lighting.direction));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(_lighting.color));
    glUniform1i(u.pointCount, _lighting.pointCount);
    // All four slots are sent whatever the count, unused ones as zeros; the 4 here must match the
    // array sizes in Lighting.
    glUniform4fv(u.pointPositions, 4, glm::value_ptr(_lighting.pointPositions[0]));
    glUniform3fv(u.pointColors, 4, glm::value_ptr(_lighting.pointColors[0]));
    const Vector3 eye = camera.GetTransform().Position();
    u.fog.SetLook(&eye);
}

/// A material with the float "_FillAmount" fills its mesh only up to that far below the mesh's top, in the mesh's
/// own units: a tank of liquid that drains as the number grows.
void SurfacePass::SetMaterial(const SurfaceUniforms& u, const Material& material, const Mesh& mesh) const
{
    const Color color = material.GetColor();
    glUniform4f(u.color, color.r, color.g, color.b, color.a);
    constexpr std::string_view Fill = "_FillAmount";
    // With the mesh's top at y = 2 and an amount of 0.5 the cut lies at 1.5. Without the float it
    // lies at the largest float, above any vertex.
    glUniform1f(u.fillTop, material.HasFloat(Fill) ? mesh.GetBounds().Max().y - material.GetFloat(Fill)
                                                   : std::numeric_limits<float>::max());
    const MaterialKind kind = material.Kind();
    glUniform1i(u.lit, kind == MaterialKind::Lit || kind == MaterialKind::Transparent ? 1 : 0);
    u.fog.SetMode(SceneLook::Current().fog, kind == MaterialKind::Additive);
}

// Sets its whole depth, blend and cull state itself, so it does not depend on what was drawn
// before. The order of `opaque` is changed for the caller too.
void SurfacePass::DrawOpaque(const Camera& camera, std::vector<DrawItem>& opaque)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);

    // By ids rather than addresses, so that touching surfaces overlap the same way in every run.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        // Kind has to be the first key: the code below relies on plain meshes coming before
        // skinned ones.
        if (a.kind != b.kind)
            return a.kind < b.kind;
        if (a.material != b.material)
            return a.material->InstanceID() < b.material->InstanceID();
        return a.mesh->InstanceID() < b.mesh->InstanceID();
    });
    // One matrix goes in for every plain item, in sorted order. As those items lead the list, an
    // item's index in `opaque` is also its matrix's index in the buffer.
    _instances.clear();
    for (const DrawItem& item : opaque) {
        if (item.kind == ItemKind::Mesh)
            _instances.push_back(item.renderer->GetTransform().LocalToWorld());
    }
    if (!_instances.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_instances.size() * sizeof(Matrix4)), _instances.data(),
                     GL_STREAM_DRAW);
    }
    _surface.Use();
    SetCamera(_surfaceUniforms, camera);
    std::size_t first = 0;
    // Each turn takes one run of equal material and mesh. For A A A B it draws three instances
    // from 0, then one from 3.
    while (first < opaque.size() && opaque[first].kind == ItemKind::Mesh) {
        std::size_t end = first + 1;
        while (end < opaque.size() && opaque[end].kind == ItemKind::Mesh &&
               opaque[end].material == opaque[first].material && opaque[end].mesh == opaque[first].mesh)
            ++end;
        const auto* renderer = static_cast<const MeshRenderer*>(opaque[first].renderer);
        // A mesh that cannot be uploaded loses its run, but `first` still moves past it, so later
        // runs keep their right matrices.
        if (const GpuMesh* gpu = _meshes.Upload(renderer->SharedMesh(), _state.frame)) {
            SetMaterial(_surfaceUniforms, *opaque[first].material, *renderer->SharedMesh());
            DrawInstanced(*gpu, first, GLsizei(end - first));
        }
        first = end;
    }
    if (first < opaque.size()) {
        _skinned.Use();
        SetCamera(_skinnedUniforms, camera);
        for (; first < opaque.size(); ++first)
            DrawSkinned(opaque[first]);
    }
}

// The matrices must already be in the instance buffer, from `firstInstance` on, and _surface must
// be in use.
void SurfacePass::DrawInstanced(const GpuMesh& gpu, std::size_t firstInstance, GLsizei count)
{
    _state.UseArrays(
        {Loc::Position, Loc::Normal, Loc::Color, Loc::Uv, Loc::Model, Loc::Model + 1, Loc::Model + 2, Loc::Model + 3});
    MeshCache::Bind(gpu, false, 0);
    // glVertexAttribPointer records the buffer bound at the time of the call, so the instance
    // buffer has to be bound after the mesh's own.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    for (int column = 0; column < 4; ++column) {
        // A matrix attribute fills four locations, one column each. OpenGL ES 3.0 has no base
        // instance for a draw, so the start goes into the offset: instance 3, column 2 begins at 3
        // * 64 + 2 * 16 = 224 bytes.
        const std::size_t offset = firstInstance * sizeof(Matrix4) + std::size_t(column) * sizeof(Vector4);
        glVertexAttribPointer(GLuint(Loc::Model + column), 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              BufferOffset(offset));
        // Moves on once per instance rather than once per vertex.
        glVertexAttribDivisor(GLuint(Loc::Model + column), 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
    _state.Count(gpu.indexCount, count);
}

// Expects _skinned in use with its camera set. It handles meshes without bones too, by giving them
// a single one.
void SurfacePass::DrawSkinned(const DrawItem& item)
{
    const auto& renderer = *static_cast<const SkinnedMeshRenderer*>(item.renderer);
    const std::shared_ptr<Mesh>& shared = item.isDistant ? renderer.DistantMesh() : renderer.SharedMesh();
    const GpuMesh* gpu = _meshes.Upload(shared, _state.frame);
    if (!gpu)
        return;
    const Mesh& mesh = *shared;
    const bool isSkinned = mesh.IsSkinned();
    // The distant mesh is drawn without bending, with 0 in place of a buffer.
    const GLuint bent = item.isDistant ? 0 : _meshes.Bend(renderer, _state.frame);
    SetMaterial(_skinnedUniforms, *item.material, mesh);
    if (isSkinned) {
        // _bones and the uniform buffer both hold MaxBones matrices, so a mesh with more has the
        // rest cut off here rather than written past the end.
        const std::size_t count = std::min(mesh.BindPoses().size(), std::size_t(Mesh::MaxBones));
        renderer.BoneMatrices(std::span(_bones.data(), count));
        glBindBuffer(GL_UNIFORM_BUFFER, _bonesBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(count * sizeof(Matrix4)), _bones.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, _bonesBuffer);
        _state.UseArrays({Loc::Position, Loc::Normal, Loc::Color, Loc::Uv, Loc::Bones, Loc::Weights});
    } else {
        // A mesh without bones follows the renderer's own object, as bone 0.
        _bones[0] = renderer.GetTransform().LocalToWorld();
        glBindBuffer(GL_UNIFORM_BUFFER, _bonesBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(Matrix4), _bones.data());
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, _bonesBuffer);
        _state.UseArrays({Loc::Position, Loc::Normal, Loc::Color, Loc::Uv});
        // With no arrays for these two, every vertex reads the same constants: bone 0 at full
        // weight.
        glVertexAttrib4f(Loc::Bones, 0, 0, 0, 0);
        glVertexAttrib4f(Loc::Weights, 1, 0, 0, 0);
    }
    MeshCache::Bind(*gpu, isSkinned, bent);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    _state.Count(gpu->indexCount);
}

// Sets program and camera anew for each item, because neighbours in the list may need different
// programs.
void SurfacePass::DrawBlended(const Camera& camera, const DrawItem& item)
{
    SetBlend(item.material->Kind());
    if (item.kind == ItemKind::Skinned) {
        _skinned.Use();
        SetCamera(_skinnedUniforms, camera);
        DrawSkinned(item);
        return;
    }
    const auto* renderer = static_cast<const MeshRenderer*>(item.renderer);
    const GpuMesh* gpu = _meshes.Upload(renderer->SharedMesh(), _state.frame);
    if (!gpu)
        return;
    _surface.Use();
    SetCamera(_surfaceUniforms, camera);
    SetMaterial(_surfaceUniforms, *item.material, *renderer->SharedMesh());
    // Replaces the matrices of the opaque draws with this one, so the instance starts at 0 below.
    _instances.assign(1, renderer->GetTransform().LocalToWorld());
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Matrix4), _instances.data(), GL_STREAM_DRAW);
    DrawInstanced(*gpu, 0, 1);
}

void SurfacePass::Sweep()
{
    _meshes.Sweep(_state.frame);
}

} // namespace Host
