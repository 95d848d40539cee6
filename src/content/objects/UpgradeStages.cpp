#include "content/objects/UpgradeStages.h"

#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "gameplay/upgrades/CharacterUpgrade.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shapes.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

std::shared_ptr<Mesh> Tinted(const Mesh& body, Color tint)
{
    auto mesh = Clone(body);
    std::vector<Color> colors = body.Colors();
    colors.resize(std::size_t(body.VertexCount()), Color::White);
    for (Color& color : colors)
        color = color * tint;
    mesh->SetColors(std::move(colors));
    return mesh;
}

/// A wing that grows out from its root point, narrowing to its tip and raised toward it: folded it is a speck, open
/// (blend shape 0 at 100) it is whole.
std::shared_ptr<Mesh> WingMesh(float side, Color color)
{
    constexpr float Span = 0.9f;
    auto wing = Shapes::Box({Span, 0.5f, 0.05f}, color);
    const Quaternion raise = Euler(0, side * 15, side * 25);
    std::vector<Vector3> open = wing->Positions();
    for (Vector3& position : open) {
        const float reach = position.x + Span / 2;
        position.x = side * reach;
        position.y = position.y * (1 - 0.55f * reach / Span) + 0.1f;
        position = raise * position;
    }
    std::vector<Vector3> folded = open;
    for (Vector3& position : folded)
        position *= 0.02f;
    BlendShape unfold{"Open", {}, {}};
    for (std::size_t i = 0; i < open.size(); ++i)
        unfold.deltaPositions.push_back(open[i] - folded[i]);
    wing->SetPositions(std::move(folded));
    wing->RecalculateNormals();
    wing->AddBlendShape(std::move(unfold));
    return wing;
}

} // namespace

CharacterUpgrade& AddUpgradeStages(GameObject& character, const UpgradeMounts& mounts)
{
    CharacterUpgrade& upgrade = character.AddComponent<CharacterUpgrade>();
    upgrade.characterMeshRenderers = mounts.body;

    const std::vector<StageTuning>& stages = Tuning().stages;
    for (const StageTuning& tuning : stages) {
        CharacterUpgradeProp stage;
        stage.range = tuning.range;
        stage.skinScale = tuning.skinScale;
        stage.progressBarScale = tuning.progressBarScale;
        for (const Ref<SkinnedMeshRenderer>& part : mounts.body)
            stage.meshes.push_back(part && part->SharedMesh() ? Tinted(*part->SharedMesh(), tuning.tint) : nullptr);

        if (tuning.hasWings && mounts.back) {
            for (const float side : {-1.f, 1.f}) {
                GameObject& object = mounts.back->GetGameObject().CreateChild("Wing", {side * 0.1f, 0, 0.1f});
                auto& wing = object.AddComponent<SkinnedMeshRenderer>();
                wing.SetSharedMesh(WingMesh(side, tuning.tint));
                wing.SetSharedMaterial(Parts::Lit());
                stage.skinnedMeshRenderers.emplace_back(wing);
            }
        }
        if (tuning.hasCrown && mounts.head) {
            GameObject& crown = Parts::Solid(*mounts.head, "Crown",
                                             Shapes::Cylinder(0.22f, 0.18f, Color{1, 0.82f, 0.2f, 1}, 8), {0, 0.3f, 0});
            crown.SetActive(false);
            stage.accessories.emplace_back(crown);
        }
        upgrade.characterUpgradeProps.push_back(std::move(stage));
    }
    return upgrade;
}

} // namespace Orvane::Content
