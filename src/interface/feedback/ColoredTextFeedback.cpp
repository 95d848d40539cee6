/*
 * Adds a colour and a letter spread to the text label. The colour is set on appear, after the base
 * has put in the word, and the spread starts in PostAppear.
 */
#include "interface/feedback/ColoredTextFeedback.h"

#include "platform/Tween.h"
#include "platform/ui/Text.h"

namespace Orvane {

void ColoredTextFeedback::SetDefaults()
{
    TextFeedback::SetDefaults();
    characterSpacing = 0;
    color = Engine::Color::White;
}

void ColoredTextFeedback::PreAppear()
{
    TextFeedback::PreAppear();
    if (textMesh)
        textMesh->SetColor(color);
}

void ColoredTextFeedback::PostAppear()
{
    if (!textMesh)
        return;
    Engine::Ui::Text& label = *textMesh;
    Engine::Tween spread = Engine::Tweens::Property(label, &Engine::Ui::Text::CharacterSpacing,
                                                    &Engine::Ui::Text::SetCharacterSpacing, characterSpacing, duration);
    // Tagged like the base's sequence, so KillContentTweens stops the spread as well.
    if (content)
        spread.SetId(*content);
}

void ColoredTextFeedback::PostDisappear()
{
    TextFeedback::PostDisappear();
    // SetDefaults resets only the stored target, not the spacing that the label itself was left
    // with.
    if (textMesh)
        textMesh->SetCharacterSpacing(0);
}

} // namespace Orvane
