#pragma once

/// A feedback label that shows a word in a colour of its caller's, and spreads its letters once it has popped up.

#include "interface/feedback/TextFeedback.h"
#include "platform/math/Color.h"

namespace Orvane {

class ColoredTextFeedback final : public FeedbackSystem::TextFeedback {
public:
    /// The spacing that the letters spread to, in hundredths of the font size.
    float CharacterSpacing() const { return characterSpacing; }
    void SetCharacterSpacing(float value) { characterSpacing = value; }
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { color = value; }

    void SetDefaults() override;

protected:
    void PreAppear() override;
    void PostAppear() override;
    void PostDisappear() override;

private:
    float characterSpacing = 0;
    Engine::Color color = Engine::Color::White;
};

} // namespace Orvane
