#include "content/characters/RoundedMesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <ostream>

namespace {

using namespace Engine;
using Orvane::Content::RoundedMesh;

struct Part {
    const char* name;
    std::function<void(RoundedMesh&)> add;
    /// A point inside the part, from which every face of a convex one looks away.
    Vector3 inside;
    bool isConvex;
};

void PrintTo(const Part& part, std::ostream* out)
{
    *out << part.name;
}

class RoundedMeshParts : public ::testing::TestWithParam<Part> {};

/// Every edge of a closed solid borders exactly two triangles, running once each way, and a convex one faces away
/// from its inside everywhere.
TEST_P(RoundedMeshParts, AreClosedAndFaceOutward)
{
    const Part& part = GetParam();
    // The bone stands away from the mesh's origin, so that a part built in the wrong space shows.
    RoundedMesh builder({Matrix4(1), Compose({0, 2, 0})});
    part.add(builder);
    const std::shared_ptr<Mesh> mesh = builder.Build("Part");
    ASSERT_GT(mesh->TriangleCount(), 0);

    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    const auto& indices = mesh->Indices();
    const auto& positions = mesh->Positions();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k)
            ++edges[{indices[i + std::size_t(k)], indices[i + std::size_t((k + 1) % 3)]}];
        const Vector3 a = positions[indices[i]], b = positions[indices[i + 1]], c = positions[indices[i + 2]];
        const Vector3 front = Cross(b - a, c - a);
        if (part.isConvex && Length(front) > 1e-9f) {
            EXPECT_GT(Dot(front, (a + b + c) / 3.f - (part.inside + Vector3{0, 2, 0})), 0) << part.name << " " << i;
        }
    }
    int unpaired = 0;
    for (const auto& [edge, count] : edges) {
        if (count != 1 || !edges.contains({edge.second, edge.first}))
            ++unpaired;
    }
    EXPECT_EQ(unpaired, 0) << part.name << ": edges without a neighbour running the other way";
    for (const BoneWeight& weight : mesh->BoneWeights())
        EXPECT_EQ(weight.bones[0], 1) << part.name;
}

const Vector3 Origin{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Builder, RoundedMeshParts,
    ::testing::Values(
        Part{"ball",
             [](RoundedMesh& mesh) {
                 mesh.Ball(1, Origin, {0.3f, 0.5f, 0.2f}, Color::White);
             },
             Origin, true},
        Part{"turned ball",
             [](RoundedMesh& mesh) {
                 mesh.Ball(1, {0, 0.1f, 0}, {0.3f, 0.1f, 0.2f}, Color::White, Euler(30, 40, 0), 7);
             },
             {0, 0.1f, 0},
             true},
        Part{"limb",
             [](RoundedMesh& mesh) {
                 mesh.Limb(1, {0, 0, 0}, {0, -0.5f, 0.1f}, 0.1f, 0.08f, Color::White);
             },
             {0, -0.25f, 0.05f},
             true},
        Part{"horn",
             [](RoundedMesh& mesh) {
                 const std::array points{Vector3{0, 0, 0}, Vector3{0.1f, 0.2f, 0}, Vector3{0.05f, 0.4f, 0.1f}};
                 const std::array radii{0.08f, 0.05f, 0.f};
                 mesh.Tube(1, points, radii, Color::White, 6);
             },
             Origin, false},
        Part{"spike pointed at both ends",
             [](RoundedMesh& mesh) {
                 const std::array points{Vector3{0, 0, 0}, Vector3{0, 0.2f, 0}, Vector3{0, 0.4f, 0}};
                 const std::array radii{0.f, 0.1f, 0.f};
                 mesh.Tube(1, points, radii, Color::White, 5);
             },
             {0, 0.2f, 0},
             true},
        Part{"ring", [](RoundedMesh& mesh) { mesh.Ring(1, Origin, Up, 0.3f, 0.04f, Color::White); }, Origin, false},
        // The same parts with few segments, as a character far off is drawn.
        Part{"coarse ball",
             [](RoundedMesh& mesh) {
                 mesh.SetDetail(0.2f).Ball(1, Origin, {0.3f, 0.5f, 0.2f}, Color::White);
             },
             Origin, true},
        Part{"coarse horn",
             [](RoundedMesh& mesh) {
                 const std::array points{Vector3{0, 0, 0}, Vector3{0.1f, 0.2f, 0}, Vector3{0.05f, 0.4f, 0.1f}};
                 const std::array radii{0.08f, 0.05f, 0.f};
                 mesh.SetDetail(0.2f).Tube(1, points, radii, Color::White, 8);
             },
             Origin, false},
        Part{"coarse ring",
             [](RoundedMesh& mesh) { mesh.SetDetail(0.2f).Ring(1, Origin, Up, 0.3f, 0.04f, Color::White); }, Origin,
             false}),
    [](const ::testing::TestParamInfo<Part>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

/// Triangles of one part at full detail and at `detail`.
std::pair<int, int> Triangles(const std::function<void(RoundedMesh&)>& add, float detail)
{
    RoundedMesh full({Matrix4(1)});
    add(full);
    RoundedMesh coarse({Matrix4(1)});
    coarse.SetDetail(detail);
    add(coarse);
    return {full.TriangleCount(), coarse.TriangleCount()};
}

TEST(RoundedMeshDetail, CutsTheSegmentsOfBigPartsAndLeavesSmallOnesRound)
{
    const std::array horn{Vector3{0, 0, 0}, Vector3{0, 0.2f, 0}, Vector3{0, 0.4f, 0}};
    const std::array hornRadii{0.08f, 0.05f, 0.f};
    struct Case {
        const char* name;
        std::function<void(RoundedMesh&)> add;
        int coarse; ///< Triangles at half the detail.
    };
    const std::array cases{
        // 14 segments become 7 around and 3 rings: two fans of 7 and a band of 14.
        Case{"head", [](RoundedMesh& m) { m.Ball(0, Origin, Vector3{0.4f}, Color::White, NoRotation, 14); }, 28},
        // 8 would be 4, a gem: it keeps 6.
        Case{"hips", [](RoundedMesh& m) { m.Ball(0, Origin, Vector3{0.2f}, Color::White, NoRotation, 8); }, 24},
        // Asked for 4, it has no fewer to give.
        Case{"glint", [](RoundedMesh& m) { m.Ball(0, Origin, Vector3{0.02f}, Color::White, NoRotation, 4); }, 8},
        // 8 sides become 4, and the rounded root's two rings of cap one.
        Case{"horn", [&](RoundedMesh& m) { m.Tube(0, horn, hornRadii, Color::White, 8); }, 24},
    };
    for (const Case& c : cases) {
        const auto [full, coarse] = Triangles(c.add, 0.5f);
        EXPECT_EQ(coarse, c.coarse) << c.name;
        EXPECT_LE(coarse, full) << c.name;
    }
    // Full detail is what the parts ask for.
    const auto [full, same] =
        Triangles([](RoundedMesh& m) { m.Ball(0, Origin, Vector3{0.4f}, Color::White, NoRotation, 14); }, 1);
    EXPECT_EQ(full, same);
}

} // namespace
