/*
 * Sets the emoji's starting pose, starts the confetti and the tweens, and later asks the scene
 * service for the game scene from the appear routine. The three emoji tweens share its transform
 * as their id, so one Kill ends them all once the menu has disappeared or is destroyed.
 */
#include "levels/menus/GameWonMenu.h"

#include "core/extensions/IEnumerableExtensions.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/Tween.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace Orvane::MenuSystem {

using Engine::Ease;
using Engine::LoopType;
using Engine::Tween;

void GameWonMenu::PreAppear()
{
    BaseMenu::PreAppear();
    if (emojiImage) {
        Engine::Transform& emoji = emojiImage->GetTransform();
        // Scale 0 and a tilt of 15 degrees are where PlayEmoji's tweens begin, so this pose has to
        // be set before they start: the emoji grows to 1 and swings between 15 and -15.
        emoji.SetLocalScale(Engine::Zero);
        emojiImage->SetSprite(IEnumerableExtensions::GetRandom(emojis));
        emoji.SetLocalEulerAngles({0, 0, 15});
    }
    PlayConfettis();
    PlayEmoji();
}

Engine::Task GameWonMenu::CRAppearProgress()
{
    co_await Engine::Seconds(1.75);
    // Looked up after the wait, so that no reference to the service is held across it.
    if (const Engine::Ref<SceneSystem::SceneService> scenes = Vyra::GetService<SceneSystem::SceneService>())
        scenes->LoadGameScene(true);
}

void GameWonMenu::PostDisappear()
{
    BaseMenu::PostDisappear();
    KillTweens();
}

void GameWonMenu::OnDestroy()
{
    BaseMenu::OnDestroy();
    KillTweens();
}

void GameWonMenu::PlayConfettis()
{
    for (const Engine::Ref<Engine::ParticleSystem>& confetti : conffeties) {
        // An empty entry is passed over and the rest still play.
        if (confetti)
            confetti->Play();
    }
}

void GameWonMenu::PlayEmoji()
{
    if (!emojiImage)
        return;
    Engine::Transform& emoji = emojiImage->GetTransform();
    Engine::Tweens::Scale(emoji, Engine::One, 0.25f).SetEase(Ease::OutBack).SetId(emoji);
    Engine::Tweens::LocalRotate(emoji, {0, 0, -15}, 1)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetId(emoji);
    // Half a second each way against one second for the tilt, so the emoji bobs twice in each full
    // swing.
    Engine::Tweens::LocalMove(emoji, Engine::Tweens::Axis::Y, 25, 0.5f)
        .SetLoops(Tween::Endless, LoopType::Yoyo)
        .SetEase(Ease::InOutSine)
        .SetId(emoji);
}

void GameWonMenu::KillTweens()
{
    if (emojiImage)
        Engine::Tweens::Kill(emojiImage->GetTransform());
}

} // namespace Orvane::MenuSystem
