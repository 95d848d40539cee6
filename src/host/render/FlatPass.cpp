/*
 * Builds geometry on the processor each frame and draws it with the shared flat program. Shadows
 * and particles fill _vertices with four corners per quad and go through StreamQuads, which uses
 * an index buffer that only ever grows; text streams its own vertices and indices instead. Shadows
 * set up their own blending and depth writes, while particles and text rely on GlRenderer's
 * blended step having done so.
 */
#include "host/render/FlatPass.h"

#include "host/render/DrawState.h"
#include "host/render/Shaders.h"
#include "platform/Render.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Host {

using namespace Engine;

namespace {

namespace Loc = Shaders;

} // namespace

FlatPass::FlatPass(DrawState& state) : _state(state)
{
    glGenBuffers(1, &_quadIndices);
}

FlatPass::~FlatPass()
{
    glDeleteBuffers(1, &_quadIndices);
}

// Expects _vertices to hold four corners per quad, in order round the edge, with the program,
// texture and blending already set.
void FlatPass::StreamQuads(std::size_t quadCount)
{
    glBindBuffer(GL_ARRAY_BUFFER, _state.StreamVertices());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_vertices.size() * sizeof(Vertex)), _vertices.data(), GL_STREAM_DRAW);
    if (quadCount > _quadCapacity) {
        // At least doubles, so rebuilds become rare: 10 quads give room for 256, and a later 300
        // raises it to 768.
        _quadCapacity = std::max(quadCount, _quadCapacity * 2 + 256);
        _quadIndexData.clear();
        for (std::size_t q = 0; q < _quadCapacity; ++q) {
            const auto base = std::uint32_t(q * 4);
            // Two triangles sharing a diagonal: quad 2 starts at vertex 8 and gives 8, 9, 10 and
            // 8, 10, 11. The pattern never depends on the vertices, so the buffer serves any
            // smaller count too.
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
                _quadIndexData.push_back(base + k);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_quadIndexData.size() * sizeof(std::uint32_t)),
                     _quadIndexData.data(), GL_STATIC_DRAW);
    }
    // Needed even when nothing grew, since canvases and text bind the stream indices in its place.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices);
    _state.UseArrays({Loc::Position, Loc::Color, Loc::Uv});
    // The attribute pointers below refer to whichever array buffer is bound when they are set.
    glBindBuffer(GL_ARRAY_BUFFER, _state.StreamVertices());
    glVertexAttribPointer(Loc::Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          BufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(Loc::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
    glVertexAttribPointer(Loc::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          BufferOffset(offsetof(Vertex, color)));
    const auto indexCount = GLsizei(quadCount * 6);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    _state.Count(indexCount);
}

// Lays a flat, dark disc under each visible caster and draws them all in one call.
void FlatPass::DrawShadows(const Camera& camera)
{
    if (Quality::Current().shadows == ShadowQuality::None)
        return;
    _vertices.clear();
    const Frustum frustum = camera.GetFrustum();
    for (const ShadowCaster* caster : ShadowCaster::AllCasters()) {
        if (!(camera.cullingMask & MaskOf(caster->GetGameObject().Layer())))
            continue;
        const Transform& transform = caster->GetTransform();
        // A mirrored caster has a negative scale, which must not turn the radius negative.
        const Vector3 scale = glm::abs(transform.WorldScale());
        // The disc stays round and takes the wider horizontal scale: radius 0.5 with scale (2, 5,
        // 3) gives 1.5, the height being ignored.
        const float radius = caster->radius * std::max(scale.x, scale.z);
        // A little above the ground, so that the ground does not hide it.
        const Vector3 centre = transform.Position() + Vector3(0, caster->groundOffset + 0.02f, 0);
        if (!frustum.Intersects({centre, Vector3(radius, 0.01f, radius)}))
            continue;
        // The strength becomes the alpha of a black disc, held between 0 and 1.
        const Color32 shade = Color32::From(Color{0, 0, 0, Clamp01(caster->strength)});
        _vertices.push_back({centre + Vector3(-radius, 0, -radius), {0, 0}, shade});
        _vertices.push_back({centre + Vector3(-radius, 0, radius), {0, 1}, shade});
        _vertices.push_back({centre + Vector3(radius, 0, radius), {1, 1}, shade});
        _vertices.push_back({centre + Vector3(radius, 0, -radius), {1, 0}, shade});
    }
    if (_vertices.empty())
        return;
    _state.UseFlat(camera.WorldToClipMatrix(), Matrix4(1), FlatMode::Disc, Color::White);
    _state.SetFlatFog(&camera, false);
    glBindTexture(GL_TEXTURE_2D, _state.WhiteTexture());
    // Shadows come before the blended step that turns blending on, so they do it themselves.
    glEnable(GL_BLEND);
    SetBlend(MaterialKind::Transparent);
    // Shadows are still tested against the scene's depth but write none, so overlapping discs do
    // not cut each other out.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the discs slightly towards the viewer in depth, which together with the small lift
    // keeps them from flickering against the ground.
    glPolygonOffset(-1, -1);
    StreamQuads(_vertices.size() / 4);
    // Switched off again, or everything drawn later would be shifted in depth too.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Spans each quad along the camera's own right and up axes, so it faces the view. The material is
// not checked for null, because DrawQueue gives particles a default one.
void FlatPass::DrawParticles(const Camera& camera, const DrawItem& item)
{
    const auto& system = *static_cast<const ParticleSystem*>(item.renderer);
    const Transform& view = camera.GetTransform();
    const Vector3 right = view.Right();
    const Vector3 up = view.Up();
    _vertices.clear();
    for (const Particle& particle : system.Particles()) {
        const Vector3 p = system.WorldPosition(particle);
        // Corners lie half a size from the centre each way, so a size of 2 gives a quad 2 wide.
        const float half = system.SizeOf(particle) / 2;
        const Color32 color = Color32::From(system.ColorOf(particle));
        const Vector3 r = right * half;
        const Vector3 u = up * half;
        _vertices.push_back({p - r - u, {0, 0}, color});
        _vertices.push_back({p - r + u, {0, 1}, color});
        _vertices.push_back({p + r + u, {1, 1}, color});
        _vertices.push_back({p + r - u, {1, 0}, color});
    }
    _state.UseFlat(camera.WorldToClipMatrix(), Matrix4(1), FlatMode::Disc, item.material->GetColor());
    // Additive particles are flagged to the fog because they add light instead of covering what is
    // behind them.
    _state.SetFlatFog(&camera, item.material->Kind() == MaterialKind::Additive);
    glBindTexture(GL_TEXTURE_2D, _state.WhiteTexture());
    SetBlend(item.material->Kind());
    StreamQuads(_vertices.size() / 4);
}

// Uploads the text once and draws it up to nine times: eight nudged copies for the outline, then
// the text on top.
void FlatPass::DrawText(const Camera& camera, const DrawItem& item)
{
    const auto& text = *static_cast<const TextMesh*>(item.renderer);
    const auto& vertices = text.Vertices();
    const auto& indices = text.Indices();
    const Matrix4& model = text.GetTransform().LocalToWorld();
    // Material and text colour multiply, so either can tint or fade the result.
    const Color color = (item.material ? item.material->GetColor() : Color::White) * text.GetColor();
    _state.UseFlat(camera.WorldToClipMatrix() * model, model, FlatMode::Glyphs, color);
    _state.SetFlatFog(&camera, false);
    glActiveTexture(GL_TEXTURE0);
    _font.Bind(Font::Default().Atlas());
    SetBlend(MaterialKind::Transparent);
    glBindBuffer(GL_ARRAY_BUFFER, _state.StreamVertices());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(TextMesh::Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _state.StreamIndices());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    _state.UseArrays({Loc::Position, Loc::Uv});
    // These vertices carry no colour. With the colour array off, GL uses this constant white for
    // every vertex, leaving the tint to the uniform.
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
            // Steps of 45 degrees: copy 0 moves by the reach along x, copy 2 along y. The small z
            // offset, a twentieth of the reach, puts the copies behind the text.
            const Matrix4 nudged = model * Compose({std::cos(angle) * reach, std::sin(angle) * reach, reach * 0.05f});
            // The outline fades with the text: an outline alpha of 0.8 and a text alpha of 0.5
            // give 0.4.
            _state.UseFlat(camera.WorldToClipMatrix() * nudged, nudged, FlatMode::Glyphs,
                           outline.WithAlpha(outline.a * color.a));
            _state.SetFlatFog(&camera, false);
            glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
            _state.Count(GLsizei(indices.size()));
        }
        // The loop left the last copy's matrix and colour in the program, so the text's own are
        // set again.
        _state.UseFlat(camera.WorldToClipMatrix() * model, model, FlatMode::Glyphs, color);
        _state.SetFlatFog(&camera, false);
    }
    glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
    _state.Count(GLsizei(indices.size()));
}

} // namespace Host
