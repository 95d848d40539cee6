#pragma once

/// What every hand tutorial shares: a hand with a shadow that demonstrates a gesture, an optional text bubble, the
/// places where it is shown, and a short fade in and out. A tutorial is used once: it destroys itself after it has
/// disappeared. Callers set its tuning after it is created and before it appears, because creation resets it.

#include "interface/panels/BasePanel.h"
#include "interface/tutorials/IHandTutorial.h"
#include "interface/tutorials/RepeatType.h"
#include "platform/Math.h"
#include "platform/Pool.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

namespace Orvane::TutorialSystem {

class BaseHandTutorial : public PanelSystem::BasePanel, public IHandTutorial, public Engine::IPoolable {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::Image> handImage;
    Engine::Ref<Engine::Ui::Image> shadowImage;
    /// Holds the hand and its shadow; the gestures scale and move it, and it is the id of their animations.
    Engine::Ref<Engine::Ui::RectTransform> handContainer;
    /// The text bubble and its label.
    Engine::Ref<Engine::Ui::Image> textArea;
    Engine::Ref<Engine::Ui::Text> textMesh;

    /// Seconds of the gesture's main movement.
    float Duration() const { return duration; }
    void SetDuration(float value) { duration = value; }
    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }
    /// Degrees about the screen's z axis.
    float Rotation() const { return rotation; }
    void SetRotation(float value) { rotation = value; }
    /// The seconds of the move to the next place between passes.
    float DelayBetweenLoops() const { return delayBetweenLoops; }
    void SetDelayBetweenLoops(float value) { delayBetweenLoops = value; }
    TutorialSystem::RepeatType GetRepeatType() const { return repeatType; }
    void SetRepeatType(TutorialSystem::RepeatType value) { repeatType = value; }
    /// Blank hides the bubble.
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    /// Where the bubble sits, from the tutorial.
    Engine::Vector2 TextOffset() const { return textOffset; }
    void SetTextOffset(Engine::Vector2 value) { textOffset = value; }
    Engine::Ease GetEase() const { return ease; }
    void SetEase(Engine::Ease value) { ease = value; }
    /// Anchored positions in the tutorial's parent.
    const std::vector<Engine::Vector2>& AppearPositions() const { return appearPositions; }
    void SetAppearPositions(std::vector<Engine::Vector2> value) { appearPositions = std::move(value); }
    /// Walks the positions in order rather than drawing them at random.
    bool AppearInOrder() const { return appearInOrder; }
    void SetAppearInOrder(bool value) { appearInOrder = value; }
    /// The last position used.
    int CurrentPositionIndex() const { return currentPositionIndex; }

    /// The next position: in order, the one after the last used; else one drawn at random; (0, 0) without any.
    Engine::Vector2 AppearPosition();
    /// Makes this the only position.
    void SetAppearPosition(Engine::Vector2 position) { appearPositions = {position}; }

    /// Back to the kind's own tuning.
    virtual void SetDefaults();
    /// Sizes the hand and its shadow to their sprites and turns them about the hand sprite's own pivot.
    void UpdateImage();
    /// One pass of the gesture; each pass starts the next.
    virtual void PlayHandAnimation(bool isFirst) = 0;
    void PlayHandAnimation() { PlayHandAnimation(true); }
    /// Shows the bubble exactly when the text is not blank, and sizes it to its label a frame later.
    virtual void SetText(std::string targetText, bool withAnimation);

    /// For pooled use: the gesture stops and the tuning starts over.
    void OnSpawn() override;
    void OnDespawn() override;

protected:
    void Initialize() override;
    void OnDestroy() override;
    void PreAppear() override;
    void PreDisappear() override;
    /// Lasts until the fade out has ended, so that the canvas stays on for it.
    Engine::Task CRDisappearProgress() override;

    virtual Engine::Task CRUpdateText(std::string targetText, bool withAnimation);

    void StopGesture();
    /// The alpha of the hand's and the shadow's colours alone.
    void SetHandAlpha(float hand, float shadow);
    /// A tween of an image's alpha alone.
    static Engine::Tween FadeImage(Engine::Ui::Image& image, float alpha, float seconds);
    /// A tween of the anchored position of the tutorial's own rectangle.
    Engine::Tween MoveTo(Engine::Vector2 position, float seconds);
    static Engine::Tween MoveShadow(Engine::Ui::Image& shadow, Engine::Vector2 position, float seconds);
    /// A press's first steps: the move to its place on every pass but the first, then the hand shown, at once when it
    /// stays between passes.
    void AppendPressStart(const Engine::Sequence& gesture, bool isFirst, Engine::Vector2 next);
    /// A press's last step: the hand fading out when each pass starts over.
    void AppendPressEnd(const Engine::Sequence& gesture);
    /// Whether the bubble's steps can run.
    bool HasBubble() const;

    /// The animation that ends in the tutorial's destruction.
    Engine::Tween disappearing;

    float duration = 1;
    float scale = 1;
    float rotation = 0;
    float delayBetweenLoops = 0.5f;
    TutorialSystem::RepeatType repeatType = TutorialSystem::RepeatType::PingPong;
    std::string text;
    Engine::Vector2 textOffset{0, -150};
    Engine::Ease ease = Engine::Ease::InOutSine;
    std::vector<Engine::Vector2> appearPositions{{0, 0}};
    bool appearInOrder = false;
    int currentPositionIndex = 0;
};

} // namespace Orvane::TutorialSystem
