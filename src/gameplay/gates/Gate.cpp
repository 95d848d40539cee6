/*
 * Start gathers the gates of the group and writes the signed value on the title. On a touch,
 * TriggerEnter first closes the whole group through the shared list, then fades this door and
 * hands the value to the character.
 */
#include "gameplay/gates/Gate.h"

#include "gameplay/characters/CharacterBase.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"

#include <string>

namespace Orvane {

using namespace Engine;

void Gate::Start()
{
    const Transform* parent = GetTransform().Parent();
    const Transform* group = parent ? parent->Parent() : nullptr;
    // A gate without a grandparent forms a group of its own.
    gates = group ? group->GetComponentsInChildren<Gate>() : std::vector<Ref<Gate>>{Ref<Gate>(this)};

    // The sign of 0 is +.
    if (title)
        title->SetText(impactValue >= 0 ? "+" + std::to_string(impactValue) : std::to_string(impactValue));
}

void Gate::TriggerEnter(CharacterBase& character)
{
    if (!collidable)
        return;
    // Cleared directly as well as through the list, so a touch counts once even if the list is
    // still empty.
    collidable = false;
    for (const Ref<Gate>& gate : gates) {
        if (gate)
            gate->collidable = false;
    }
    FadeDoor();
    character.SetProgressBar(impactValue, 0.5f);
}

void Gate::FadeDoor()
{
    // The swap comes before the tween, which changes the alpha of the material the mesh then has.
    if (gateMesh && gateMeshTransparent)
        gateMesh->SetSharedMaterial(gateMeshTransparent);

    // One alpha drives title and door together, from the title's present alpha, or 1 without a
    // title, down to 0.1 in 0.4 s.
    Tweens::To(
        *this, [this] { return title ? title->GetColor().a : 1.f; },
        [this](float alpha) {
            if (title)
                title->SetColor(title->GetColor().WithAlpha(alpha));
            if (gateMesh) {
                Material& door = gateMesh->GetMaterial();
                door.SetColor(door.GetColor().WithAlpha(alpha));
            }
        },
        0.1f, 0.4f);

    for (const Ref<ParticleSystem>& particles : gateParticles) {
        if (!particles)
            continue;
        ParticleSystem& system = *particles;
        Tweens::Value(system, system.startColor.a, 0.f, 0.4f, [&system](float alpha) {
            // A single key at time 0 gives one alpha for the whole life of a particle, so those
            // already in the air fade too.
            system.colorOverLifetime.SetKeys({{Color::White, 0}}, {{alpha, 0}});
            system.colorOverLifetimeEnabled = true;
        });
    }
}

} // namespace Orvane
