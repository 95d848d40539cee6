/*
 * Ties a bar to a character through a parent constraint and sets its texts and fill; the
 * constraint component is looked up at first need and then kept.
 */
#include "gameplay/bars/StandardProgressBar.h"

#include "gameplay/characters/CharacterBase.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Orvane {

using namespace Engine;

Ref<ParentConstraint> StandardProgressBar::GetParentConstraint()
{
    if (!_parentConstraint)
        _parentConstraint = GetComponent<ParentConstraint>();
    return _parentConstraint;
}

void StandardProgressBar::Init(CharacterBase& characterBase)
{
    // The running sequence is stopped before its handle is replaced, as this field could not reach
    // it afterwards.
    progressBarValueSequence.Kill();
    progressBarValueSequence = Sequence(*this);
    if (countText)
        countText->SetText(std::to_string(currentProgressBarValue()));
    if (filledImage)
        filledImage->SetFillAmount(0);

    constraintSource.sourceTransform = characterBase.GetTransform();
    constraintSource.weight = 1;
    // A bar without the constraint component still shows its value, but is not attached to the
    // character.
    if (const Ref<ParentConstraint> constraint = GetParentConstraint())
        constraint->AddSource(constraintSource);
}

void StandardProgressBar::SetCharacterNameText(const std::string& characterName)
{
    if (characterNameText)
        characterNameText->SetText(characterName);
}

} // namespace Orvane
