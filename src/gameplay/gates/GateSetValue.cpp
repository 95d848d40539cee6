/*
 * Init collects the gates below this object and reassigns their positions by index. Collision
 * starts, once, a delayed routine that gives each renderer without a text a see-through material
 * and fades it. The two share no state.
 */
#include "gameplay/gates/GateSetValue.h"

#include "core/extensions/IEnumerableExtensions.h"
#include "gameplay/GameManager.h"
#include "gameplay/gates/Gate.h"
#include "platform/Scene.h"
#include "platform/Tasks.h"
#include "platform/Tween.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace Orvane {

using namespace Engine;

void GateSetValue::Init(GameManager& manager, int /*degreeOfDifficultIndex*/)
{
    gameManager = manager;
    degreeOfDifficult = manager.CurrentDegreeOfDifficultForGate();
    // Inactive gates take part too, so they hold a place in the order.
    allGateList = GetComponentsInChildren<Gate>(Inactive::Include);

    // Works on positions from earlier calls; on the first call the list is still empty.
    if (shuffleActive)
        IEnumerableExtensions::Shuffle(allGateListForRandomPos);
    // The positions are read after this, so reversing alone moves nothing.
    if (reverseGatePosition)
        std::ranges::reverse(allGateList);
    for (const Ref<Gate>& gate : allGateList)
        allGateListForRandomPos.push_back(gate->GetTransform().Position());
    // Each call appends one position per gate, so the index is always in range. With three gates,
    // the second call has six positions and uses the first three.
    for (std::size_t i = 0; i < allGateList.size(); ++i)
        allGateList[i]->GetTransform().SetPosition(allGateListForRandomPos[i]);
}

void GateSetValue::Collision()
{
    if (collisionControl)
        return;
    StartRoutine(FadeAll());
    collisionControl = true;
}

Task GateSetValue::FadeAll()
{
    co_await Seconds(0.1);
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        if (renderer->GetComponent<TextMesh>())
            continue;
        // The colour is read before the swap and put on the new material, so the look changes only
        // in its transparency. A renderer without a material counts as white.
        const Color color = renderer->SharedMaterial() ? renderer->SharedMaterial()->GetColor() : Color::White;
        renderer->SetSharedMaterial(transparentMaterial);
        Renderer& faded = *renderer;
        faded.GetMaterial().SetColor(color);
        // Ends at an alpha of 0.2 after 0.5 s.
        Tweens::To(
            faded, [&faded] { return faded.GetMaterial().GetColor().a; },
            [&faded](float alpha) { faded.GetMaterial().SetColor(faded.GetMaterial().GetColor().WithAlpha(alpha)); },
            0.2f, 0.5f);
    }
}

} // namespace Orvane
