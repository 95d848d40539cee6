#pragma once

/// A level bar that follows its character without being its child, with a count, a name and a fill. The game's
/// characters carry the player's and the enemies' bars; this one is kept for characters that want a name over them.

#include "gameplay/bars/ProgressBarBase.h"
#include "platform/animation/ParentConstraint.h"
#include "platform/tween/Sequence.h"

namespace Engine::Ui {
class Image;
class Text;
} // namespace Engine::Ui

namespace Orvane {

class CharacterBase;

class StandardProgressBar final : public ProgressBarBase {
public:
    Engine::Ref<Engine::Ui::Text> countText;
    /// Optional.
    Engine::Ref<Engine::Ui::Text> characterNameText;
    Engine::Ref<Engine::Ui::Image> filledImage;
    Engine::ConstraintSource constraintSource;
    Engine::Sequence progressBarValueSequence;
    Engine::Sequence characterNameTextChangeSequence;
    float oldCurrentProgressBarValue = 0;

    /// The parent constraint on the bar's own object.
    Engine::Ref<Engine::ParentConstraint> GetParentConstraint();

    /// Shows the value, empties the fill, and makes the bar follow the character.
    void Init(CharacterBase& characterBase);

    void Init(CharacterUpgrade& /*upgrade*/, int /*level*/) override {}
    void SetProgressBar(int /*impactValue*/, float /*duration*/) override {}
    void SetProgressBarScale(float /*scale*/) override {}
    void ResetProgressBar() override {}
    void SetCharacterNameText(const std::string& characterName) override;

private:
    Engine::Ref<Engine::ParentConstraint> _parentConstraint;
};

} // namespace Orvane
