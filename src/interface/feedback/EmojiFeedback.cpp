/*
 * Looks up the picture for the chosen face when the label appears, so the type and the table must
 * be set before that.
 */
#include "interface/feedback/EmojiFeedback.h"

#include "platform/ui/Image.h"

#include <algorithm>

namespace Orvane::FeedbackSystem {

void EmojiFeedback::SetDefaults()
{
    BaseFeedback::SetDefaults();
    emojiType = EmojiType::CryingFace;
}

void EmojiFeedback::PreAppear()
{
    BaseFeedback::PreAppear();
    if (!image)
        return;
    // The first match wins when a type is listed twice.
    const auto match = std::find_if(emojiSprites.begin(), emojiSprites.end(),
                                    [this](const EmojiDetail& detail) { return detail.type == emojiType; });
    image->SetSprite(match == emojiSprites.end() ? nullptr : match->emojiSprite);
}

} // namespace Orvane::FeedbackSystem
