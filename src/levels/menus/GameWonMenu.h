#pragma once

/// The menu of a won game: confetti and a bobbing emoji, and then the game scene again, 1.75 s after the frame that
/// follows its appear, for the next level. It reports visible only after that.

#include "interface/menus/BaseMenu.h"

#include <memory>
#include <vector>

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Engine::Ui {
class Image;
struct Sprite;
} // namespace Engine::Ui

namespace Orvane::MenuSystem {

class GameWonMenu final : public BaseMenu {
public:
    /// Authored.
    std::vector<Engine::Ref<Engine::ParticleSystem>> conffeties;
    std::vector<std::shared_ptr<const Engine::Ui::Sprite>> emojis;
    Engine::Ref<Engine::Ui::Image> emojiImage;

    void PlayConfettis();
    void PlayEmoji();
    /// Stops the emoji's tweens where they are.
    void KillTweens();

    void OnDestroy() override;

protected:
    void PreAppear() override;
    Engine::Task CRAppearProgress() override;
    void PostDisappear() override;
};

} // namespace Orvane::MenuSystem
