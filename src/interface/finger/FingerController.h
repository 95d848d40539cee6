#pragma once

/// A hand drawn over the game that follows the player's finger and presses as the screen is touched, for recording
/// the game. Its five settings are kept in the save store. Once shown, it removes its own object at its first update,
/// so it never stays on screen; an overlay without pictures, as one made on demand is, keeps its settings and draws
/// nothing.

#include "core/utilities/SingletonMonobehavior.h"
#include "platform/Ui.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Orvane::FingerSystem {

class FingerController final : public Utilities::SingletonMonobehavior<FingerController> {
public:
    /// Authored: the hand pictures to choose from, each drawn for the hand and its shadow, and two markers at the
    /// world positions of the screen's lower left and upper right corners.
    std::vector<std::shared_ptr<const Engine::Ui::Sprite>> handSprites;
    Engine::Ref<Engine::Ui::Image> handImage;
    Engine::Ref<Engine::Ui::Image> shadowImage;
    Engine::Ref<Engine::Transform> screenPosBottomLeft;
    Engine::Ref<Engine::Transform> screenPosTopRight;

    static constexpr std::string_view SaveKeyPrefix = "Vyra.FingerController";

    /// Each reads the save store on every use; each write saves and applies every setting again.
    float Scale() const;
    void SetScale(float value);
    /// Degrees about Z.
    float Rotation() const;
    void SetRotation(float value);
    /// Whether the overlay's object is shown.
    bool IsActive() const;
    void SetIsActive(bool value);
    /// Whether the hand stays visible between touches.
    bool IsAlwaysActive() const;
    void SetIsAlwaysActive(bool value);
    /// Which of `handSprites`, wrapped into the list when there is one.
    int ImageIndex() const;
    void SetImageIndex(int value);

    void Init() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ApplySettings();
    void Follow(Engine::Vector2 pointer);

    void ShowHand();
    void PressHand();
    void ReleaseHand();
    /// The release, and a fade out after it.
    void HideHand();
    /// The hand and its shadow scaling back up; none without pictures.
    std::optional<Engine::Sequence> ReleaseSequence();
    /// Tweens that carry the overlay as their id.
    Engine::Tween FadeTo(Engine::Ui::Image& image, float alpha, float seconds);
    Engine::Tween ScaleTo(Engine::Ui::Image& image, float scale, float seconds);
    bool HasImages() const { return handImage && shadowImage; }
};

} // namespace Orvane::FingerSystem
