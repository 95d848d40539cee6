/*
 * Hangs a level bar over a character and connects its parts to the bar component. Both public
 * functions go through one template and differ in component type and scale. The bar is a chain of
 * nested objects, so that separate scales multiply instead of overwriting each other.
 */
#include "content/objects/LevelBars.h"

#include "content/hud/LevelBarMesh.h"
#include "content/objects/NearBarShrink.h"
#include "content/objects/ObjectTuning.h"
#include "content/objects/Parts.h"
#include "gameplay/bars/EnemyProgressBar.h"
#include "gameplay/bars/PlayerProgressBar.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/TextMesh.h"

namespace Orvane::Content {

using namespace Engine;

namespace {

// Bar must offer maxProgressBarValue, progressBarParent, bg and levelText, which are all filled in
// here.
template <class Bar>
Bar& AddLevelBar(GameObject& character, float height, float scale)
{
    const LevelBarTuning& tuning = Tuning().levelBar;
    GameObject& object = character.CreateChild("Level Bar", {0, height, 0});
    Bar& bar = object.AddComponent<Bar>();
    bar.maxProgressBarValue = tuning.maxProgressBarValue;

    GameObject& root = object.CreateChild("Root");
    bar.progressBarParent = root.GetTransform();
    // The runner's stages scale the root, so the bar's own size sits on a child of it.
    GameObject& size = root.CreateChild("Size");
    size.GetTransform().SetLocalScale(Vector3(scale));
    // Decided at compile time. The shrink component overwrites the scale of its own object, so it
    // sits on Size and leaves Root alone; its far scale repeats the one set above.
    if constexpr (std::is_same_v<Bar, EnemyProgressBar>) {
        auto& shrink = size.AddComponent<NearBarShrink>();
        shrink.farScale = scale;
        shrink.nearScale = tuning.enemyNearScale;
    }
    // The text lies on the background, so hiding the background hides the whole bar.
    GameObject& background = Parts::Solid(size.GetTransform(), "Background",
                                          LevelBarMesh(tuning.size, std::is_same_v<Bar, PlayerProgressBar>), {0, 0, 0},
                                          std::make_shared<Material>(MaterialKind::Unlit));
    bar.bg = background.GetComponent<MeshRenderer>();
    // The small step in z keeps the text in front of the background, where equal depths could
    // flicker.
    bar.levelText = Parts::Label(background.GetTransform(), "Level", "Lv.", tuning.textSize, {0, 0, -0.01f});
    return bar;
}

} // namespace

PlayerProgressBar& AddPlayerLevelBar(GameObject& character, float height)
{
    return AddLevelBar<PlayerProgressBar>(character, height, Tuning().levelBar.playerScale);
}

EnemyProgressBar& AddEnemyLevelBar(GameObject& character, float height)
{
    return AddLevelBar<EnemyProgressBar>(character, height, Tuning().levelBar.enemyScale);
}

} // namespace Orvane::Content
