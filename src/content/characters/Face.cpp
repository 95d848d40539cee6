/*
 * Builds a face from small balls and tubes laid on an ellipsoid head, and turns the difference
 * between two bodies into a blend shape. AddFace places its parts through OnHead, so they follow
 * the head's centre and radii. AddExpression pairs vertices by index, so both meshes must be built
 * from the same parts in the same order; a blink keeps to that, since it changes the size of the
 * eye's balls and not their number.
 */
#include "content/characters/Face.h"

#include "platform/math/Scalar.h"

#include <array>
#include <cmath>

namespace Orvane::Content {

using namespace Engine;

void AddExpression(Mesh& face, std::string name, const Mesh& expressed)
{
    BlendShape shape{std::move(name), {}, {}};
    const std::vector<Vector3>& from = face.Positions();
    const std::vector<Vector3>& to = expressed.Positions();
    // Stops at the shorter list, without an error. Styles that differ in fangs, or in whether the
    // cheeks show, add different numbers of vertices and would mismatch the pairs that come after.
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        shape.deltaPositions.push_back(to[i] - from[i]);
    face.AddBlendShape(std::move(shape));
}

Vector3 OnHead(const FaceStyle& style, Vector3 toward)
{
    const Vector3 n = Normalized(toward);
    // Scaling the unit direction axis by axis puts the point on the ellipsoid, though slightly off
    // the line of `toward` where the radii differ.
    return style.center + n * style.radii;
}

void AddFace(RoundedMesh& mesh, int bone, const FaceStyle& style)
{
    const float size = style.eyeSize;
    // Shut, the eye is a thin slit, and the pupil and glint sink into it.
    const float open = 1 - 0.88f * style.blink;
    for (const float side : {-1.f, 1.f}) {
        const Vector3 toward{side * style.eyeSpread, 0.12f, 1};
        const Quaternion facing = LookRotation(Normalized(toward * (One / (style.radii * style.radii))));
        const Vector3 at = OnHead(style, toward);
        mesh.Ball(bone, at, Vector3{size * 0.8f, size * open, size * 0.35f}, style.eye, facing, 8);
        // The pupils look a little inward and down, which reads as looking at the one in front.
        const Vector3 pupilAt = at + facing * Vector3{-side * size * 0.12f, -size * 0.1f, size * 0.22f};
        mesh.Ball(bone, pupilAt, Vector3{size * 0.5f, size * 0.62f * open, size * 0.25f * open}, style.pupil, facing,
                  6);
        const Vector3 glintAt = pupilAt + facing * Vector3{size * 0.2f, size * 0.25f, size * 0.16f};
        mesh.Ball(bone, glintAt, Vector3{size * 0.17f} * open, Color::White, facing, 4);

        const Vector3 browIn = OnHead(style, {side * style.eyeSpread * 0.45f, 0.42f, 1});
        const Vector3 browOut = OnHead(style, {side * style.eyeSpread * 1.35f, 0.42f, 1});
        // The height between the brow's two ends: half is taken from the inner end and half given
        // to the outer. At -8 degrees the tangent is about -0.14, so the inner end rises by 7% of
        // the brow's length instead.
        const float lift = std::tan(style.browTilt * DegreesToRadians) * Length(browOut - browIn);
        const std::array browPoints{browIn - Vector3{0, lift * 0.5f, 0},
                                    (browIn + browOut) * 0.5f + Vector3{0, 0.01f, 0},
                                    browOut + Vector3{0, lift * 0.5f, 0}};
        const std::array browRadii{size * 0.2f, size * 0.24f, size * 0.14f};
        mesh.Tube(bone, browPoints, browRadii, style.brow, 4);

        if (style.cheeks.a > 0) {
            const Vector3 cheek{side * style.eyeSpread * 1.25f, -0.22f, 1};
            mesh.Ball(bone, OnHead(style, cheek), Vector3{size * 0.55f, size * 0.35f, size * 0.12f}, style.cheeks,
                      LookRotation(Normalized(cheek)), 6);
        }
    }

    // The mouth bends along the face, its corners raised by `smile`.
    std::array<Vector3, 5> points;
    std::array<float, 5> radii;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Runs from -1 at one corner to 1 at the other, in steps of 0.5. Squaring it lifts both
        // corners alike and leaves the middle alone: a smile of 0.05 takes a corner's height from
        // -0.32 to -0.12.
        const float t = float(i) / float(points.size() - 1) * 2 - 1;
        const Vector3 toward{t * style.mouthWidth / style.radii.x, -0.32f + style.smile * t * t * 4, 1};
        points[i] = OnHead(style, toward) + Normalized(toward) * 0.005f;
        radii[i] = size * (0.24f - 0.1f * t * t + style.mouthOpen * 0.3f * (1 - t * t));
    }
    mesh.Tube(bone, points, radii, style.mouth, 4);
    if (style.fangs) {
        for (const float side : {-1.f, 1.f}) {
            // Points 1 and 3 lie halfway between the middle of the mouth and its corners.
            const Vector3 root = points[side < 0 ? 1 : 3];
            const std::array fang{root, root + Vector3{0, -size * 0.45f, size * 0.05f}};
            const std::array fangRadii{size * 0.14f, 0.f};
            mesh.Tube(bone, fang, fangRadii, Color::White, 3);
        }
    }
}

} // namespace Orvane::Content
