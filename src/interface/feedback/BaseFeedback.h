#pragma once

/// A short-lived label over the game: it pops up, wiggles, and then floats away fading out or shrinks away, after
/// which it disappears and destroys itself. Its whole animation runs from its appear; a caller may change the
/// parameters of that animation between its creation and its appear.

#include "interface/feedback/IFeedback.h"
#include "interface/panels/BasePanel.h"
#include "platform/Pool.h"
#include "platform/math/Vector.h"

namespace Orvane::FeedbackSystem {

class BaseFeedback : public PanelSystem::BasePanel, public IFeedback, public Engine::IPoolable {
public:
    /// Authored: the part of the label that scales, turns and moves.
    Engine::Ref<Engine::Ui::RectTransform> content;

    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }
    float RotationAngle() const { return rotationAngle; }
    void SetRotationAngle(float value) { rotationAngle = value; }
    int RotationRepeat() const { return rotationRepeat; }
    void SetRotationRepeat(int value) { rotationRepeat = value; }
    Engine::Vector2 AppearPosition() const { return appearPosition; }
    void SetAppearPosition(Engine::Vector2 value) { appearPosition = value; }
    Engine::Vector2 DisappearPosition() const { return disappearPosition; }
    void SetDisappearPosition(Engine::Vector2 value) { disappearPosition = value; }
    bool HasFadeOnDisappear() const { return hasFadeOnDisappear; }
    void SetHasFadeOnDisappear(bool value) { hasFadeOnDisappear = value; }

    /// From a pool: whatever animation was left is dropped, and the defaults return.
    void OnSpawn() override;
    void OnDespawn() override;
    /// Opaque, the content at scale 0, and the parameters of the first appear.
    virtual void SetDefaults();

    void OnDestroy() override;

protected:
    void Initialize() override;
    /// Starts the whole animation, which ends with the label's own disappear.
    void PreAppear() override;
    void PostDisappear() override;

    void KillContentTweens();

    /// Seconds: the base time of the wiggle.
    float duration = 0.25f;
    /// The pop-up scale of `content`.
    float scale = 1;
    /// Degrees of the wiggle; each appear may turn its sign.
    float rotationAngle = 30;
    int rotationRepeat = 5;
    /// The label's anchored position at the start, and that of `content` at the end of the float-away.
    Engine::Vector2 appearPosition{0, 0};
    Engine::Vector2 disappearPosition{0, 50};
    /// Float away fading out, rather than shrink away.
    bool hasFadeOnDisappear = true;
};

} // namespace Orvane::FeedbackSystem
