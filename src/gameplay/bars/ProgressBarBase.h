#pragma once

/// A character's level bar: a small panel over its head with a background and "Lv." and the level. The player's bar
/// holds the level that decides every fight; an enemy's shows its health. Every bar stays parallel to the screen.

#include "platform/scene/Component.h"

#include <string>

namespace Engine {
class MeshRenderer;
class TextMesh;
} // namespace Engine

namespace Orvane {

class CharacterUpgrade;

class ProgressBarBase : public Engine::Component {
public:
    Engine::Ref<CharacterUpgrade> characterUpgrade;
    /// The bar's root, which the upgrade stages scale.
    Engine::Ref<Engine::Transform> progressBarParent;
    Engine::Ref<Engine::TextMesh> levelText;
    /// Punched on a gain, and scaled by `SetProgressBarScale`.
    Engine::Ref<Engine::MeshRenderer> bg;
    int maxProgressBarValue = 0;

    int currentProgressBarValue() const { return _currentProgressBarValue; }
    /// Keeps the value within 0 to `maxProgressBarValue`.
    void SetCurrentProgressBarValue(int value);

    virtual void Init(CharacterUpgrade& upgrade, int level) = 0;
    virtual void SetProgressBar(int impactValue, float duration) = 0;
    virtual void SetProgressBarScale(float scale) = 0;
    virtual void ResetProgressBar() = 0;
    virtual void SetCharacterNameText(const std::string& /*characterName*/) {}
    virtual void SetOffset(float /*offset*/) {}

    /// "Lv." and the level in decimal digits.
    void SetLevelText(int level);

    void Start() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _camTrans;
    int _currentProgressBarValue = 0;
};

} // namespace Orvane
