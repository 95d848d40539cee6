/*
 * Fills the menu just before it appears and keeps the emoji moving with an endless tween until the
 * menu has disappeared or is destroyed. The tween carries the emoji's transform as its id, which
 * is how KillTweens finds it.
 */
#include "levels/menus/GameFailMenu.h"

#include "core/extensions/IEnumerableExtensions.h"
#include "levels/game/GameService.h"
#include "levels/level/LevelService.h"
#include "levels/scenes/SceneService.h"
#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace Orvane::MenuSystem {

void GameFailMenu::PreAppear()
{
    SpawnEmoji();
    const Engine::Ref<LevelSystem::LevelService> levels = Vyra::GetService<LevelSystem::LevelService>();
    // The counter starts at 0, so a stored 4 is shown as LEVEL 5.
    if (levelText && levels)
        levelText->SetText(fmt::format("LEVEL {}", levels->CurrentLevelNumber() + 1));
}

void GameFailMenu::PostDisappear()
{
    KillTweens();
}

void GameFailMenu::OnDestroy()
{
    BaseMenu::OnDestroy();
    KillTweens();
}

void GameFailMenu::SpawnEmoji()
{
    if (emojiImage) {
        Engine::Transform& emoji = emojiImage->GetTransform();
        emojiImage->SetSprite(IEnumerableExtensions::GetRandom(emojis));
        // Back to the rest pose: a tween killed midway leaves the emoji off its place, and the
        // next bob would start from there.
        emoji.SetLocalPosition(Engine::Zero);
        emoji.SetLocalScale(Engine::One);
        // Up to y = 25 in one second and down again in the next.
        Engine::Tweens::LocalMove(emoji, Engine::Tweens::Axis::Y, 25, 1)
            .SetLoops(Engine::Tween::Endless, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::InOutSine)
            .SetId(emoji);
    }
    if (consolationText)
        consolationText->SetText(IEnumerableExtensions::GetRandom(consolationTexts));
}

void GameFailMenu::KillTweens()
{
    if (emojiImage)
        Engine::Tweens::Kill(emojiImage->GetTransform());
}

} // namespace Orvane::MenuSystem
