/*
 * Puts the stored word on the label at each appear; a word set later shows only at the next one.
 */
#include "interface/feedback/TextFeedback.h"

#include "platform/ui/Text.h"

namespace Orvane::FeedbackSystem {

void TextFeedback::SetDefaults()
{
    BaseFeedback::SetDefaults();
    text = "Feedback";
}

void TextFeedback::PreAppear()
{
    BaseFeedback::PreAppear();
    if (textMesh)
        textMesh->SetText(text);
}

} // namespace Orvane::FeedbackSystem
