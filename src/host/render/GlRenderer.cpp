#include "host/render/GlRenderer.h"

#include "host/render/Program.h"
#include "host/render/Shaders.h"
#include "host/render/SpriteCache.h"
#include "host/render/Uniforms.h"
#include "platform/Application.h"
#include "platform/Render.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/Ui.h"
#include "platform/math/Scalar.h"
#include "platform/runtime/Global.h"
#include "platform/scene/Roster.h"
#include "platform/scene/Transform.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <unordered_map>

namespace Host {

using namespace Engine;

namespace {

namespace Loc = Shaders;

/// One vertex of a mesh as the GPU reads it.
struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    Color32 color;
    Vector2 uv;
    std::array<std::uint8_t, 4> bones;
    std::array<float, 4> weights;
};

/// A vertex of the flat things the renderer makes each frame: particles and shadows.
struct FlatVertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
};

struct GpuMesh {
    std::weak_ptr<const Mesh> mesh;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
    unsigned version = 0;
    std::int64_t lastUsed = 0;
};

/// The bent positions and normals of a renderer whose blend shapes are in use.
struct BlendBuffer {
    Handle owner;
    GLuint buffer = 0;
    unsigned blendVersion = ~0u;
    const Mesh* mesh = nullptr;
    unsigned meshVersion = 0;
    std::int64_t lastUsed = 0;
};

enum class FlatMode { Plain = 0, Texture = 1, Glyphs = 2, Disc = 3 };

enum class ItemKind : std::uint8_t { Mesh, Skinned, Particles, Text, Canvas };

/// Something one camera draws this frame.
struct Item {
    ItemKind kind;
    const Renderer* renderer;
    const Mesh* mesh;
    bool isDistant; ///< A skinned renderer far enough off to draw its distant mesh.
    const Material* material;
    float depth; ///< Along the camera's view, for the order of blended things.
    int canvas;  ///< For a world-space canvas, its index in the interface's list.
};

/// The lights that lit surfaces take in one camera's view.
struct Lighting {
    Vector3 direction{0, -1, 0};
    Vector3 color{0};
    Vector3 ambient{0};
    int pointCount = 0;
    std::array<Vector4, 4> pointPositions{};
    std::array<Vector3, 4> pointColors{};
};

/// Where GL's interface takes a pointer into the bound buffer, it means a byte offset.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

Vector3 Rgb(Color color)
{
    return {color.r, color.g, color.b};
}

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

void SetBlend(MaterialKind kind)
{
    if (kind == MaterialKind::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// The distance from a point to the nearest point of a box; 0 inside it.
float DistanceTo(const Bounds& bounds, Vector3 point)
{
    const Vector3 outside = glm::max(glm::abs(point - bounds.center) - bounds.extents, Vector3(0));
    return Length(outside);
}

/// Samples that the driver takes: 1, 2 or 4, and no more than it offers.
int UsableSamples(int wanted)
{
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    int samples = 1;
    while (samples * 2 <= std::min(wanted, int(most)) && samples < 4)
        samples *= 2;
    return samples;
}

} // namespace

struct GlRenderer::Impl {
    Impl()
        : surface(Shaders::SurfaceVertex, Shaders::WithFog(Shaders::SurfaceFragment)),
          skinned(Shaders::SurfaceVertex, Shaders::WithFog(Shaders::SurfaceFragment), "#define SKINNED\n"),
          flat(Shaders::FlatVertex, Shaders::WithFog(Shaders::FlatFragment)),
          sky(Shaders::SkyVertex, Shaders::SkyFragment),
          surfaceUniforms(surface),
          skinnedUniforms(skinned),
          flatUniforms(flat),
          skyUniforms(sky)
    {
        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &instanceBuffer);
        glGenBuffers(1, &streamVertices);
        glGenBuffers(1, &streamIndices);
        glGenBuffers(1, &quadIndices);
        glGenBuffers(1, &bonesBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, bonesBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(Matrix4) * Mesh::MaxBones, nullptr, GL_DYNAMIC_DRAW);
        glUniformBlockBinding(skinned.Id(), glGetUniformBlockIndex(skinned.Id(), "Bones"), 0);

        const std::uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glGenTextures(1, &fontTexture);
        glGenTextures(1, &canvasGlyphTexture);
    }

    ~Impl()
    {
        DeleteTarget();
        for (auto& [id, gpu] : meshes) {
            glDeleteBuffers(1, &gpu.vertices);
            glDeleteBuffers(1, &gpu.indices);
        }
        for (auto& [id, blend] : blends)
            glDeleteBuffers(1, &blend.buffer);
        const GLuint buffers[] = {instanceBuffer, streamVertices, streamIndices, quadIndices, bonesBuffer};
        glDeleteBuffers(5, buffers);
        const GLuint textures[] = {whiteTexture, fontTexture, canvasGlyphTexture};
        glDeleteTextures(3, textures);
        glDeleteVertexArrays(1, &vao);
    }

    // The frame's target.
    void DeleteTarget()
    {
        const GLuint framebuffers[] = {drawFramebuffer, resolveFramebuffer};
        glDeleteFramebuffers(2, framebuffers);
        const GLuint renderbuffers[] = {drawColor, drawDepth, resolveColor, resolveDepth};
        glDeleteRenderbuffers(4, renderbuffers);
        drawFramebuffer = resolveFramebuffer = drawColor = drawDepth = resolveColor = resolveDepth = 0;
    }

    static GLuint Attachment(GLenum format, int samples, Vector2Int size, GLenum point)
    {
        GLuint renderbuffer = 0;
        glGenRenderbuffers(1, &renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        if (samples > 1)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, renderbuffer);
        return renderbuffer;
    }

    void EnsureTarget(Vector2Int size, int wantedSamples)
    {
        const int usable = UsableSamples(wantedSamples);
        if (size == targetSize && usable == samples && resolveFramebuffer)
            return;
        DeleteTarget();
        targetSize = size;
        samples = usable;
        glGenFramebuffers(1, &resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFramebuffer);
        resolveColor = Attachment(GL_RGBA8, 1, size, GL_COLOR_ATTACHMENT0);
        if (samples > 1) {
            glGenFramebuffers(1, &drawFramebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
            drawColor = Attachment(GL_RGBA8, samples, size, GL_COLOR_ATTACHMENT0);
            drawDepth = Attachment(GL_DEPTH24_STENCIL8, samples, size, GL_DEPTH_STENCIL_ATTACHMENT);
        } else {
            resolveDepth = Attachment(GL_DEPTH24_STENCIL8, 1, size, GL_DEPTH_STENCIL_ATTACHMENT);
        }
    }

    GLuint DrawTarget() const { return samples > 1 ? drawFramebuffer : resolveFramebuffer; }

    // Vertex attributes: the arrays in use, each frame set anew.
    void UseArrays(std::initializer_list<int> locations)
    {
        unsigned wanted = 0;
        for (int location : locations)
            wanted |= 1u << location;
        for (int location = 0; location < 10; ++location) {
            const unsigned bit = 1u << location;
            if ((wanted & bit) && !(enabledArrays & bit))
                glEnableVertexAttribArray(GLuint(location));
            else if (!(wanted & bit) && (enabledArrays & bit))
                glDisableVertexAttribArray(GLuint(location));
        }
        enabledArrays = wanted;
    }

    // Meshes on the GPU.
    GpuMesh* Upload(const std::shared_ptr<Mesh>& mesh)
    {
        if (!mesh || mesh->Indices().empty())
            return nullptr;
        GpuMesh& gpu = meshes[mesh->InstanceID()];
        gpu.lastUsed = frame;
        // An id may come back after its mesh is gone, so the mesh itself must match too.
        if (gpu.vertices && gpu.version == mesh->Version() && gpu.mesh.lock() == mesh)
            return &gpu;
        if (!gpu.vertices) {
            glGenBuffers(1, &gpu.vertices);
            glGenBuffers(1, &gpu.indices);
        }
        gpu.mesh = mesh;
        gpu.version = mesh->Version();
        const auto& positions = mesh->Positions();
        packed.resize(positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i) {
            PackedVertex& v = packed[i];
            v.position = positions[i];
            v.normal = i < mesh->Normals().size() ? mesh->Normals()[i] : Up;
            v.color = i < mesh->Colors().size() ? Color32::From(mesh->Colors()[i]) : Color32{255, 255, 255, 255};
            v.uv = i < mesh->Uvs().size() ? mesh->Uvs()[i] : Vector2(0);
            if (i < mesh->BoneWeights().size()) {
                v.bones = mesh->BoneWeights()[i].bones;
                v.weights = mesh->BoneWeights()[i].weights;
            } else {
                v.bones = {};
                v.weights = {1, 0, 0, 0};
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(PackedVertex)), packed.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh->Indices().size() * sizeof(std::uint32_t)),
                     mesh->Indices().data(), GL_STATIC_DRAW);
        gpu.indexCount = GLsizei(mesh->Indices().size());
        return &gpu;
    }

    void BindMesh(const GpuMesh& gpu, bool isSkinned, GLuint bent)
    {
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
        const auto stride = GLsizei(sizeof(PackedVertex));
        glVertexAttribPointer(Loc::Position, 3, GL_FLOAT, GL_FALSE, stride,
                              BufferOffset(offsetof(PackedVertex, position)));
        glVertexAttribPointer(Loc::Normal, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(PackedVertex, normal)));
        glVertexAttribPointer(Loc::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              BufferOffset(offsetof(PackedVertex, color)));
        glVertexAttribPointer(Loc::Uv, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(PackedVertex, uv)));
        if (isSkinned) {
            glVertexAttribPointer(Loc::Bones, 4, GL_UNSIGNED_BYTE, GL_FALSE, stride,
                                  BufferOffset(offsetof(PackedVertex, bones)));
            glVertexAttribPointer(Loc::Weights, 4, GL_FLOAT, GL_FALSE, stride,
                                  BufferOffset(offsetof(PackedVertex, weights)));
        }
        if (bent) {
            glBindBuffer(GL_ARRAY_BUFFER, bent);
            glVertexAttribPointer(Loc::Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3) * 2, BufferOffset(0));
            glVertexAttribPointer(Loc::Normal, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3) * 2,
                                  BufferOffset(sizeof(Vector3)));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
    }

    /// The blend shapes of a skinned renderer applied, or 0 when none is in use.
    GLuint Bend(const SkinnedMeshRenderer& renderer)
    {
        if (!renderer.HasBlendWeights())
            return 0;
        BlendBuffer& blend = blends[renderer.InstanceID()];
        blend.lastUsed = frame;
        const Mesh* mesh = renderer.SharedMesh().get();
        if (blend.owner != renderer.GetHandle()) {
            blend.owner = renderer.GetHandle();
            blend.mesh = nullptr;
        }
        if (blend.buffer && blend.blendVersion == renderer.BlendVersion() && blend.mesh == mesh &&
            blend.meshVersion == mesh->Version())
            return blend.buffer;
        if (!blend.buffer)
            glGenBuffers(1, &blend.buffer);
        blend.blendVersion = renderer.BlendVersion();
        blend.mesh = mesh;
        blend.meshVersion = mesh->Version();
        renderer.ApplyBlendShapes(bentPositions, bentNormals);
        interleaved.resize(bentPositions.size() * 2);
        for (std::size_t i = 0; i < bentPositions.size(); ++i) {
            interleaved[i * 2] = bentPositions[i];
            interleaved[i * 2 + 1] = bentNormals[i];
        }
        glBindBuffer(GL_ARRAY_BUFFER, blend.buffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(interleaved.size() * sizeof(Vector3)), interleaved.data(),
                     GL_DYNAMIC_DRAW);
        return blend.buffer;
    }

    /// Frees what belonged to meshes and renderers that are gone.
    void Sweep()
    {
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.mesh.expired() || frame - it->second.lastUsed > 600) {
                glDeleteBuffers(1, &it->second.vertices);
                glDeleteBuffers(1, &it->second.indices);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = blends.begin(); it != blends.end();) {
            if (frame - it->second.lastUsed > 2) {
                glDeleteBuffers(1, &it->second.buffer);
                it = blends.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Count(GLsizei indices, GLsizei instances = 1)
    {
        ++stats.drawCalls;
        stats.triangles += int(indices / 3) * int(instances);
    }

    // Uniforms shared by one camera's draws.
    void SetSurfaceUniforms(const SurfaceUniforms& u, const Camera& camera, const Lighting& lighting)
    {
        const Matrix4 viewProjection = camera.WorldToClipMatrix();
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
        glUniform3fv(u.ambient, 1, glm::value_ptr(lighting.ambient));
        glUniform3fv(u.lightDirection, 1, glm::value_ptr(lighting.direction));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(lighting.color));
        glUniform1i(u.pointCount, lighting.pointCount);
        glUniform4fv(u.pointPositions, 4, glm::value_ptr(lighting.pointPositions[0]));
        glUniform3fv(u.pointColors, 4, glm::value_ptr(lighting.pointColors[0]));
        const Vector3 eye = camera.GetTransform().Position();
        u.fog.SetLook(&eye);
    }

    void SetFlatFog(const Camera* camera, bool isAdditive)
    {
        flatUniforms.fog.SetMode(camera && SceneLook::Current().fog, isAdditive);
        const Vector3 eye = camera ? camera->GetTransform().Position() : Vector3{};
        flatUniforms.fog.SetLook(camera ? &eye : nullptr);
    }

    /// A material with the float "_FillAmount" fills its mesh only up to that far below the mesh's top, in the mesh's
    /// own units: a tank of liquid that drains as the number grows.
    void SetSurfaceMaterial(const SurfaceUniforms& u, const Material& material, const Mesh& mesh)
    {
        const Color color = material.GetColor();
        glUniform4f(u.color, color.r, color.g, color.b, color.a);
        constexpr std::string_view Fill = "_FillAmount";
        glUniform1f(u.fillTop, material.HasFloat(Fill) ? mesh.GetBounds().Max().y - material.GetFloat(Fill)
                                                       : std::numeric_limits<float>::max());
        const MaterialKind kind = material.Kind();
        glUniform1i(u.lit, kind == MaterialKind::Lit || kind == MaterialKind::Transparent ? 1 : 0);
        u.fog.SetMode(SceneLook::Current().fog, kind == MaterialKind::Additive);
    }

    Lighting GatherLights(const Camera& camera)
    {
        Lighting lighting;
        lighting.ambient = Rgb(SceneLook::Current().ambient);
        const Light* sun = nullptr;
        const Vector3 eye = camera.GetTransform().Position();
        points.clear();
        for (const Light* light : Light::AllLights()) {
            if (!(camera.cullingMask & MaskOf(light->GetGameObject().Layer())))
                continue;
            if (light->type == LightType::Directional) {
                if (!sun || light->intensity > sun->intensity)
                    sun = light;
            } else {
                points.emplace_back(Distance(eye, light->GetTransform().Position()) - light->range, light);
            }
        }
        if (sun) {
            lighting.direction = Normalized(sun->GetTransform().Forward());
            lighting.color = Rgb(sun->color) * sun->intensity;
        }
        // The points whose reach comes nearest the camera.
        const auto shown = std::min(points.size(), lighting.pointPositions.size());
        std::partial_sort(points.begin(), points.begin() + std::ptrdiff_t(shown), points.end(),
                          [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < shown; ++i) {
            const Light& light = *points[i].second;
            lighting.pointPositions[i] = Vector4(light.GetTransform().Position(), std::max(light.range, 1e-3f));
            lighting.pointColors[i] = Rgb(light.color) * light.intensity;
        }
        lighting.pointCount = int(shown);
        return lighting;
    }

    void DrawSky(const Camera& camera)
    {
        const SceneLook& look = SceneLook::Current();
        const Transform& transform = camera.GetTransform();
        const float halfHeight = camera.orthographic ? 0.5f : std::tan(camera.fieldOfView * DegreesToRadians / 2);
        sky.Use();
        glUniform3fv(skyUniforms.forward, 1, glm::value_ptr(transform.Forward()));
        glUniform3fv(skyUniforms.right, 1, glm::value_ptr(transform.Right() * (halfHeight * camera.Aspect())));
        glUniform3fv(skyUniforms.up, 1, glm::value_ptr(transform.Up() * halfHeight));
        glUniform3fv(skyUniforms.top, 1, glm::value_ptr(Rgb(look.skyTop)));
        glUniform3fv(skyUniforms.horizon, 1, glm::value_ptr(Rgb(look.skyHorizon)));
        glUniform3fv(skyUniforms.bottom, 1, glm::value_ptr(Rgb(look.skyBottom)));
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        UseArrays({});
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Count(3);
    }

    void Clear(const Camera& camera, bool isOverlay)
    {
        glDepthMask(GL_TRUE);
        if (isOverlay) {
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            return;
        }
        switch (camera.clearFlags) {
        case CameraClear::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            DrawSky(camera);
            break;
        case CameraClear::SolidColor: {
            const Color c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        }
        case CameraClear::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        case CameraClear::Nothing: break;
        }
    }

    /// Sorts what the camera sees into the opaque and the blended, leaving out what it cannot see.
    void Gather(const Camera& camera)
    {
        opaque.clear();
        blended.clear();
        const Frustum frustum = camera.GetFrustum();
        const Vector3 eye = camera.GetTransform().Position();
        const Vector3 forward = camera.GetTransform().Forward();
        const float reach = std::min(Quality::Current().drawDistance, camera.farClipPlane);
        for (const Renderer* renderer : Roster<Renderer>::Members()) {
            if (!(camera.cullingMask & MaskOf(renderer->GetGameObject().Layer())))
                continue;
            const Material* material = renderer->SharedMaterial().get();
            Item item{};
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
                item.material = material;
                break;
            case RendererKind::Other: continue;
            }
            const Bounds bounds = renderer->WorldBounds();
            const float distance = DistanceTo(bounds, eye);
            if (distance > reach || !frustum.Intersects(bounds)) {
                ++stats.culled;
                continue;
            }
            if (item.kind == ItemKind::Skinned) {
                const auto& skin = *static_cast<const SkinnedMeshRenderer*>(renderer);
                if (skin.DistantMesh() && !skin.DistantMesh()->Indices().empty() && distance >= skin.DistantFrom()) {
                    item.isDistant = true;
                    item.mesh = skin.DistantMesh().get();
                }
            }
            ++stats.drawn;
            item.depth = Dot(bounds.center - eye, forward);
            const bool isBlended = item.kind == ItemKind::Particles || item.kind == ItemKind::Text ||
                                   (item.material && item.material->IsBlended());
            (isBlended ? blended : opaque).push_back(item);
        }
    }

    void DrawOpaque(const Camera& camera, const Lighting& lighting)
    {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);

        // Plain meshes of one mesh and one material go in one instanced draw.
        std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
            if (a.kind != b.kind)
                return a.kind < b.kind;
            if (a.material != b.material)
                return a.material < b.material;
            return a.mesh < b.mesh;
        });
        instances.clear();
        for (const Item& item : opaque) {
            if (item.kind == ItemKind::Mesh)
                instances.push_back(item.renderer->GetTransform().LocalToWorld());
        }
        if (!instances.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(Matrix4)), instances.data(),
                         GL_STREAM_DRAW);
        }
        surface.Use();
        SetSurfaceUniforms(surfaceUniforms, camera, lighting);
        std::size_t first = 0;
        while (first < opaque.size() && opaque[first].kind == ItemKind::Mesh) {
            std::size_t end = first + 1;
            while (end < opaque.size() && opaque[end].kind == ItemKind::Mesh &&
                   opaque[end].material == opaque[first].material && opaque[end].mesh == opaque[first].mesh)
                ++end;
            const auto* renderer = static_cast<const MeshRenderer*>(opaque[first].renderer);
            if (const GpuMesh* gpu = Upload(renderer->SharedMesh())) {
                SetSurfaceMaterial(surfaceUniforms, *opaque[first].material, *renderer->SharedMesh());
                DrawInstanced(*gpu, first, GLsizei(end - first));
            }
            first = end;
        }
        if (first < opaque.size()) {
            skinned.Use();
            SetSurfaceUniforms(skinnedUniforms, camera, lighting);
            for (; first < opaque.size(); ++first)
                DrawSkinned(opaque[first]);
        }
    }

    void DrawInstanced(const GpuMesh& gpu, std::size_t firstInstance, GLsizei count)
    {
        UseArrays({Loc::Position, Loc::Normal, Loc::Color, Loc::Uv, Loc::Model, Loc::Model + 1, Loc::Model + 2,
                   Loc::Model + 3});
        BindMesh(gpu, false, 0);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        for (int column = 0; column < 4; ++column) {
            const std::size_t offset = firstInstance * sizeof(Matrix4) + std::size_t(column) * sizeof(Vector4);
            glVertexAttribPointer(GLuint(Loc::Model + column), 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                                  BufferOffset(offset));
            glVertexAttribDivisor(GLuint(Loc::Model + column), 1);
        }
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, count);
        Count(gpu.indexCount, count);
    }

    void DrawSkinned(const Item& item)
    {
        const auto& renderer = *static_cast<const SkinnedMeshRenderer*>(item.renderer);
        const std::shared_ptr<Mesh>& shared = item.isDistant ? renderer.DistantMesh() : renderer.SharedMesh();
        const GpuMesh* gpu = Upload(shared);
        if (!gpu)
            return;
        const Mesh& mesh = *shared;
        const bool isSkinned = mesh.IsSkinned();
        const GLuint bent = item.isDistant ? 0 : Bend(renderer);
        SetSurfaceMaterial(skinnedUniforms, *item.material, mesh);
        if (isSkinned) {
            const std::size_t count = std::min(mesh.BindPoses().size(), std::size_t(Mesh::MaxBones));
            renderer.BoneMatrices(std::span(bones.data(), count));
            glBindBuffer(GL_UNIFORM_BUFFER, bonesBuffer);
            glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(count * sizeof(Matrix4)), bones.data());
            glBindBufferBase(GL_UNIFORM_BUFFER, 0, bonesBuffer);
            UseArrays({Loc::Position, Loc::Normal, Loc::Color, Loc::Uv, Loc::Bones, Loc::Weights});
        } else {
            // A mesh without bones follows the renderer's own object, as bone 0.
            bones[0] = renderer.GetTransform().LocalToWorld();
            glBindBuffer(GL_UNIFORM_BUFFER, bonesBuffer);
            glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(Matrix4), bones.data());
            glBindBufferBase(GL_UNIFORM_BUFFER, 0, bonesBuffer);
            UseArrays({Loc::Position, Loc::Normal, Loc::Color, Loc::Uv});
            glVertexAttrib4f(Loc::Bones, 0, 0, 0, 0);
            glVertexAttrib4f(Loc::Weights, 1, 0, 0, 0);
        }
        BindMesh(*gpu, isSkinned, bent);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        Count(gpu->indexCount);
    }

    // Flat things, streamed each draw.
    void StreamQuads(std::size_t quadCount)
    {
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(flatVertices.size() * sizeof(FlatVertex)), flatVertices.data(),
                     GL_STREAM_DRAW);
        if (quadCount > quadCapacity) {
            quadCapacity = std::max(quadCount, quadCapacity * 2 + 256);
            quadIndexData.clear();
            for (std::size_t q = 0; q < quadCapacity; ++q) {
                const auto base = std::uint32_t(q * 4);
                for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                    quadIndexData.push_back(base + k);
            }
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(quadIndexData.size() * sizeof(std::uint32_t)),
                         quadIndexData.data(), GL_STATIC_DRAW);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
        UseArrays({Loc::Position, Loc::Color, Loc::Uv});
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices);
        glVertexAttribPointer(Loc::Position, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                              BufferOffset(offsetof(FlatVertex, position)));
        glVertexAttribPointer(Loc::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex),
                              BufferOffset(offsetof(FlatVertex, uv)));
        glVertexAttribPointer(Loc::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(FlatVertex),
                              BufferOffset(offsetof(FlatVertex, color)));
        const auto indexCount = GLsizei(quadCount * 6);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        Count(indexCount);
    }

    void UseFlat(const Matrix4& toClip, const Matrix4& toWorld, FlatMode mode, Color color)
    {
        flat.Use();
        glUniformMatrix4fv(flatUniforms.matrix, 1, GL_FALSE, glm::value_ptr(toClip));
        glUniformMatrix4fv(flatUniforms.toWorld, 1, GL_FALSE, glm::value_ptr(toWorld));
        glUniform1i(flatUniforms.mode, int(mode));
        glUniform4f(flatUniforms.color, color.r, color.g, color.b, color.a);
        glUniform1i(flatUniforms.clipped, 0);
        glUniform1i(flatUniforms.texture, 0);
        glActiveTexture(GL_TEXTURE0);
    }

    void DrawShadows(const Camera& camera)
    {
        if (Quality::Current().shadows == ShadowQuality::None)
            return;
        flatVertices.clear();
        const Frustum frustum = camera.GetFrustum();
        for (const ShadowCaster* caster : ShadowCaster::AllCasters()) {
            if (!(camera.cullingMask & MaskOf(caster->GetGameObject().Layer())))
                continue;
            const Transform& transform = caster->GetTransform();
            const Vector3 scale = glm::abs(transform.WorldScale());
            const float radius = caster->radius * std::max(scale.x, scale.z);
            // A little above the ground, so that the ground does not hide it.
            const Vector3 centre = transform.Position() + Vector3(0, caster->groundOffset + 0.02f, 0);
            if (!frustum.Intersects({centre, Vector3(radius, 0.01f, radius)}))
                continue;
            const Color32 shade = Color32::From(Color{0, 0, 0, Clamp01(caster->strength)});
            flatVertices.push_back({centre + Vector3(-radius, 0, -radius), {0, 0}, shade});
            flatVertices.push_back({centre + Vector3(-radius, 0, radius), {0, 1}, shade});
            flatVertices.push_back({centre + Vector3(radius, 0, radius), {1, 1}, shade});
            flatVertices.push_back({centre + Vector3(radius, 0, -radius), {1, 0}, shade});
        }
        if (flatVertices.empty())
            return;
        UseFlat(camera.WorldToClipMatrix(), Matrix4(1), FlatMode::Disc, Color::White);
        SetFlatFog(&camera, false);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glEnable(GL_BLEND);
        SetBlend(MaterialKind::Transparent);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -1);
        StreamQuads(flatVertices.size() / 4);
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    void DrawParticles(const Camera& camera, const Item& item)
    {
        const auto& system = *static_cast<const ParticleSystem*>(item.renderer);
        const Transform& view = camera.GetTransform();
        const Vector3 right = view.Right();
        const Vector3 up = view.Up();
        flatVertices.clear();
        for (const Particle& particle : system.Particles()) {
            const Vector3 p = system.WorldPosition(particle);
            const float half = system.SizeOf(particle) / 2;
            const Color32 color = Color32::From(system.ColorOf(particle));
            const Vector3 r = right * half;
            const Vector3 u = up * half;
            flatVertices.push_back({p - r - u, {0, 0}, color});
            flatVertices.push_back({p - r + u, {0, 1}, color});
            flatVertices.push_back({p + r + u, {1, 1}, color});
            flatVertices.push_back({p + r - u, {1, 0}, color});
        }
        UseFlat(camera.WorldToClipMatrix(), Matrix4(1), FlatMode::Disc, item.material->GetColor());
        SetFlatFog(&camera, item.material->Kind() == MaterialKind::Additive);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        SetBlend(item.material->Kind());
        StreamQuads(flatVertices.size() / 4);
    }

    void UploadGlyphs(GLuint texture, const Ui::GlyphAtlas& atlas, unsigned& uploadedVersion, int& uploadedHeight)
    {
        if (atlas.width <= 0 || atlas.height <= 0)
            return;
        glBindTexture(GL_TEXTURE_2D, texture);
        if (uploadedVersion == atlas.version && uploadedHeight == atlas.height)
            return;
        uploadedVersion = atlas.version;
        uploadedHeight = atlas.height;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.pixels.data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    void DrawText(const Camera& camera, const Item& item)
    {
        const auto& text = *static_cast<const TextMesh*>(item.renderer);
        const auto& vertices = text.Vertices();
        const auto& indices = text.Indices();
        const Matrix4& model = text.GetTransform().LocalToWorld();
        const Color color = (item.material ? item.material->GetColor() : Color::White) * text.GetColor();
        UseFlat(camera.WorldToClipMatrix() * model, model, FlatMode::Glyphs, color);
        SetFlatFog(&camera, false);
        glActiveTexture(GL_TEXTURE0);
        UploadGlyphs(fontTexture, Font::Default().Atlas(), fontVersion, fontHeight);
        SetBlend(MaterialKind::Transparent);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(TextMesh::Vertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                     GL_STREAM_DRAW);
        UseArrays({Loc::Position, Loc::Uv});
        glVertexAttrib4f(Loc::Color, 1, 1, 1, 1);
        glVertexAttribPointer(Loc::Position, 3, GL_FLOAT, GL_FALSE, sizeof(TextMesh::Vertex),
                              BufferOffset(offsetof(TextMesh::Vertex, position)));
        glVertexAttribPointer(Loc::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(TextMesh::Vertex),
                              BufferOffset(offsetof(TextMesh::Vertex, uv)));

        // The outline is the text drawn in its colour, nudged round each way, just behind the text itself.
        if (const Color outline = text.OutlineColor(); outline.a > 0) {
            const float reach = text.outlineWidth * text.characterSize;
            for (int i = 0; i < 8; ++i) {
                const float angle = float(i) * Pi / 4;
                const Matrix4 nudged =
                    model * Compose({std::cos(angle) * reach, std::sin(angle) * reach, reach * 0.05f});
                UseFlat(camera.WorldToClipMatrix() * nudged, nudged, FlatMode::Glyphs,
                        outline.WithAlpha(outline.a * color.a));
                SetFlatFog(&camera, false);
                glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
                Count(GLsizei(indices.size()));
            }
            UseFlat(camera.WorldToClipMatrix() * model, model, FlatMode::Glyphs, color);
            SetFlatFog(&camera, false);
        }
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
        Count(GLsizei(indices.size()));
    }

    void DrawBlendedMesh(const Camera& camera, const Lighting& lighting, const Item& item)
    {
        SetBlend(item.material->Kind());
        if (item.kind == ItemKind::Skinned) {
            skinned.Use();
            SetSurfaceUniforms(skinnedUniforms, camera, lighting);
            DrawSkinned(item);
            return;
        }
        const auto* renderer = static_cast<const MeshRenderer*>(item.renderer);
        const GpuMesh* gpu = Upload(renderer->SharedMesh());
        if (!gpu)
            return;
        surface.Use();
        SetSurfaceUniforms(surfaceUniforms, camera, lighting);
        SetSurfaceMaterial(surfaceUniforms, *item.material, *renderer->SharedMesh());
        instances.assign(1, renderer->GetTransform().LocalToWorld());
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, sizeof(Matrix4), instances.data(), GL_STREAM_DRAW);
        DrawInstanced(*gpu, 0, 1);
    }

    void DrawBlended(const Camera& camera, const Lighting& lighting)
    {
        // Far to near, so that each blends over what lies behind it.
        std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        for (const Item& item : blended) {
            glDisable(GL_CULL_FACE);
            switch (item.kind) {
            case ItemKind::Mesh:
            case ItemKind::Skinned:
                glEnable(GL_CULL_FACE);
                DrawBlendedMesh(camera, lighting, item);
                break;
            case ItemKind::Particles: DrawParticles(camera, item); break;
            case ItemKind::Text: DrawText(camera, item); break;
            case ItemKind::Canvas: DrawCanvas(item.canvas, &camera); break;
            }
        }
        glDepthMask(GL_TRUE);
    }

    /// Drawn over everything, in screen pixels: an overlay, or a camera canvas without its camera.
    static bool IsOverlay(const Ui::CanvasDraw& canvas)
    {
        return canvas.mode == Ui::RenderMode::ScreenSpaceOverlay ||
               (canvas.mode == Ui::RenderMode::ScreenSpaceCamera && !canvas.camera);
    }

    /// Adds to the camera's blended things its own screen canvases and, for a base camera, the world-space canvases
    /// that it sees.
    void GatherCanvases(const Camera& camera, bool isOverlay)
    {
        const Frustum frustum = camera.GetFrustum();
        const Vector3 eye = camera.GetTransform().Position();
        const Vector3 forward = camera.GetTransform().Forward();
        for (std::size_t i = 0; i < canvases->size(); ++i) {
            const Ui::CanvasDraw& canvas = (*canvases)[i];
            const bool isOwn = canvas.mode == Ui::RenderMode::ScreenSpaceCamera && canvas.camera.Get() == &camera;
            const bool isWorld = canvas.mode == Ui::RenderMode::WorldSpace && !isOverlay;
            if ((!isOwn && !isWorld) || canvas.indices.empty())
                continue;
            const Bounds local = Bounds::FromCorners(Vector3(0), Vector3(canvas.size, 0));
            const Bounds world = local.Transformed(canvas.toWorld);
            if (!frustum.Intersects(world))
                continue;
            Item item{};
            item.kind = ItemKind::Canvas;
            item.canvas = int(i);
            item.depth = Dot(world.center - eye, forward);
            blended.push_back(item);
        }
    }

    /// The pixel size at which a command's sprite is shown.
    Vector2Int ShownSize(const Ui::CanvasDraw& canvas, const Ui::DrawCommand& command, const Matrix4& toPixels) const
    {
        Vector2 min(1e30f);
        Vector2 max(-1e30f);
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            if (i >= canvas.indices.size() || canvas.indices[i] >= canvas.vertices.size())
                break;
            const Vector2 p = canvas.vertices[canvas.indices[i]].position;
            min = glm::min(min, p);
            max = glm::max(max, p);
        }
        if (min.x > max.x)
            return {1, 1};
        const Vector4 a = toPixels * Vector4(min, 0, 1);
        const Vector4 b = toPixels * Vector4(max, 0, 1);
        const Vector2 pa = a.w != 0 ? Vector2(a) / a.w : Vector2(a);
        const Vector2 pb = b.w != 0 ? Vector2(b) / b.w : Vector2(b);
        const Vector2 size = glm::abs(pb - pa);
        return {std::max(1, int(std::ceil(size.x))), std::max(1, int(std::ceil(size.y)))};
    }

    void DrawCanvas(int index, const Camera* camera)
    {
        const Ui::CanvasDraw& canvas = (*canvases)[std::size_t(index)];
        if (canvas.indices.empty())
            return;
        const Vector2 screen(targetSize);
        Matrix4 toWorld(1);
        Matrix4 toClip;
        Matrix4 toPixels;
        if (camera) {
            toWorld = canvas.toWorld;
            toClip = camera->WorldToClipMatrix() * toWorld;
            const Matrix4 ndcToPixels =
                glm::scale(glm::translate(Matrix4(1), Vector3(screen / 2.f, 0)), Vector3(screen / 2.f, 1));
            toPixels = ndcToPixels * toClip;
        } else {
            // An overlay's world is the screen, in pixels.
            toPixels = canvas.toWorld;
            toClip = glm::orthoLH_NO(0.f, screen.x, 0.f, screen.y, -1.f, 1.f) * toPixels;
        }
        UseFlat(toClip, toWorld, FlatMode::Plain, Color::White);
        SetFlatFog(canvas.mode == Ui::RenderMode::WorldSpace ? camera : nullptr, false);
        SetBlend(MaterialKind::Transparent);
        glBindBuffer(GL_ARRAY_BUFFER, streamVertices);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(canvas.vertices.size() * sizeof(Ui::Vertex)), canvas.vertices.data(),
                     GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(canvas.indices.size() * sizeof(std::uint32_t)),
                     canvas.indices.data(), GL_STREAM_DRAW);
        UseArrays({Loc::Position, Loc::Color, Loc::Uv});
        glVertexAttribPointer(Loc::Position, 2, GL_FLOAT, GL_FALSE, sizeof(Ui::Vertex),
                              BufferOffset(offsetof(Ui::Vertex, position)));
        glVertexAttribPointer(Loc::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Ui::Vertex),
                              BufferOffset(offsetof(Ui::Vertex, uv)));
        glVertexAttribPointer(Loc::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Ui::Vertex),
                              BufferOffset(offsetof(Ui::Vertex, color)));
        for (const Ui::DrawCommand& command : canvas.commands) {
            if (command.indexCount == 0 || command.firstIndex + command.indexCount > canvas.indices.size())
                continue;
            FlatMode mode = FlatMode::Plain;
            GLuint texture = whiteTexture;
            if (command.texture == Ui::TextureKind::Sprite) {
                const Vector2Int shown = ShownSize(canvas, command, toPixels);
                if (const GLuint sprite = sprites.Get(command.sprite, shown.x, shown.y)) {
                    texture = sprite;
                    mode = FlatMode::Texture;
                }
            } else if (command.texture == Ui::TextureKind::Glyphs) {
                UploadGlyphs(canvasGlyphTexture, Ui::Atlas(), canvasGlyphVersion, canvasGlyphHeight);
                texture = canvasGlyphTexture;
                mode = FlatMode::Glyphs;
            }
            glUniform1i(flatUniforms.mode, int(mode));
            glUniform1i(flatUniforms.clipped, command.isClipped ? 1 : 0);
            if (command.isClipped) {
                const Rect& clip = command.clip;
                glUniform4f(flatUniforms.clip, clip.x, clip.y, clip.x + clip.width, clip.y + clip.height);
            }
            glBindTexture(GL_TEXTURE_2D, texture);
            glDrawElements(GL_TRIANGLES, GLsizei(command.indexCount), GL_UNSIGNED_INT,
                           BufferOffset(std::size_t(command.firstIndex) * sizeof(std::uint32_t)));
            Count(GLsizei(command.indexCount));
        }
    }

    void DrawOverlayCanvases()
    {
        glViewport(0, 0, targetSize.x, targetSize.y);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Back to front, as the interface gives them.
        for (std::size_t i = 0; i < canvases->size(); ++i) {
            if (IsOverlay((*canvases)[i]))
                DrawCanvas(int(i), nullptr);
        }
    }

    void RenderCamera(const Camera& camera, bool isOverlay)
    {
        const Rect pixels = camera.PixelRect();
        const int x = int(std::floor(pixels.x));
        const int y = int(std::floor(pixels.y));
        const int w = int(std::ceil(pixels.width));
        const int h = int(std::ceil(pixels.height));
        if (w <= 0 || h <= 0)
            return;
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        Clear(camera, isOverlay);
        const Lighting lighting = GatherLights(camera);
        Gather(camera);
        GatherCanvases(camera, isOverlay);
        DrawOpaque(camera, lighting);
        DrawShadows(camera);
        DrawBlended(camera, lighting);
        glDisable(GL_SCISSOR_TEST);
    }

    void Fill()
    {
        const Vector2Int size = Runtime::Exists() ? Vector2Int(Screen::Size()) : Vector2Int(1, 1);
        const auto& pipeline = Quality::RenderPipeline();
        EnsureTarget(glm::max(size, Vector2Int(1)), pipeline ? pipeline->msaaSampleCount : 1);
        glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
        glViewport(0, 0, targetSize.x, targetSize.y);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        Resolve();
    }

    void Resolve()
    {
        if (samples > 1) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFramebuffer);
            glBlitFramebuffer(0, 0, targetSize.x, targetSize.y, 0, 0, targetSize.x, targetSize.y, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Render()
    {
        ++frame;
        stats = {};
        const Vector2Int size = Runtime::Exists() ? Vector2Int(Screen::Size()) : Vector2Int(1, 1);
        const auto& pipeline = Quality::RenderPipeline();
        EnsureTarget(glm::max(size, Vector2Int(1)), pipeline ? pipeline->msaaSampleCount : 1);
        glBindFramebuffer(GL_FRAMEBUFFER, DrawTarget());
        glBindVertexArray(vao);
        glViewport(0, 0, targetSize.x, targetSize.y);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);

        canvases = &Ui::DrawLists();
        cameras.clear();
        for (Camera* camera : Camera::All()) {
            if (camera->renderType == CameraRenderType::Base)
                cameras.push_back(camera);
        }
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
        for (const Camera* camera : cameras) {
            RenderCamera(*camera, false);
            for (const Ref<Camera>& overlay : camera->stack) {
                if (const Camera* layer = overlay.Get();
                    layer && layer->IsActiveAndEnabled() && layer->renderType == CameraRenderType::Overlay)
                    RenderCamera(*layer, true);
            }
        }
        DrawOverlayCanvases();
        Resolve();
        if (frame % 120 == 0)
            Sweep();
    }

    Program surface;
    Program skinned;
    Program flat;
    Program sky;
    SurfaceUniforms surfaceUniforms;
    SurfaceUniforms skinnedUniforms;
    FlatUniforms flatUniforms;
    SkyUniforms skyUniforms;

    GLuint vao = 0;
    GLuint instanceBuffer = 0;
    GLuint streamVertices = 0;
    GLuint streamIndices = 0;
    GLuint quadIndices = 0;
    std::size_t quadCapacity = 0;
    GLuint bonesBuffer = 0;
    GLuint whiteTexture = 0;
    GLuint fontTexture = 0;
    unsigned fontVersion = ~0u;
    int fontHeight = 0;
    GLuint canvasGlyphTexture = 0;
    unsigned canvasGlyphVersion = ~0u;
    int canvasGlyphHeight = 0;
    unsigned enabledArrays = 0;

    GLuint drawFramebuffer = 0;
    GLuint drawColor = 0;
    GLuint drawDepth = 0;
    GLuint resolveFramebuffer = 0;
    GLuint resolveColor = 0;
    GLuint resolveDepth = 0;
    Vector2Int targetSize{0, 0};
    int samples = 1;

    std::unordered_map<int, GpuMesh> meshes;
    std::unordered_map<int, BlendBuffer> blends;
    SpriteCache sprites;
    const std::vector<Ui::CanvasDraw>* canvases = nullptr;

    // Kept from frame to frame, so that drawing does not allocate once they have grown.
    std::vector<const Camera*> cameras;
    std::vector<Item> opaque;
    std::vector<Item> blended;
    std::vector<Matrix4> instances;
    std::vector<FlatVertex> flatVertices;
    std::vector<std::uint32_t> quadIndexData;
    std::vector<PackedVertex> packed;
    std::vector<Vector3> bentPositions;
    std::vector<Vector3> bentNormals;
    std::vector<Vector3> interleaved;
    std::vector<std::pair<float, const Light*>> points;
    std::array<Matrix4, Mesh::MaxBones> bones{};

    FrameStats stats;
    std::int64_t frame = 0;
};

GlRenderer::GlRenderer() : _impl(std::make_unique<Impl>())
{}

GlRenderer::~GlRenderer() = default;

void GlRenderer::Render()
{
    _impl->Render();
}

void GlRenderer::Fill()
{
    _impl->Fill();
}

void GlRenderer::Present(Vector2Int drawableSize)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->resolveFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    const Vector2Int size = _impl->targetSize;
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, drawableSize.x, drawableSize.y, GL_COLOR_BUFFER_BIT,
                      size == drawableSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlRenderer::ReadPixels()
{
    Image image;
    image.width = _impl->targetSize.x;
    image.height = _impl->targetSize.y;
    std::vector<std::uint8_t> bottomUp(std::size_t(image.width) * std::size_t(image.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _impl->resolveFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    image.rgba.resize(bottomUp.size());
    const std::size_t row = std::size_t(image.width) * 4;
    for (int y = 0; y < image.height; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(std::size_t(y) * row), row,
                    image.rgba.begin() + std::ptrdiff_t(std::size_t(image.height - 1 - y) * row));
    return image;
}

const FrameStats& GlRenderer::Stats() const
{
    return _impl->stats;
}

int GlRenderer::Samples() const
{
    return _impl->samples;
}

} // namespace Host
