#pragma once

/// A feedback label that shows a face, picked by type from its table of pictures.

#include "interface/feedback/BaseFeedback.h"
#include "interface/feedback/EmojiType.h"
#include "platform/ui/Image.h"

#include <memory>
#include <vector>

namespace Orvane::FeedbackSystem {

class EmojiFeedback final : public BaseFeedback {
public:
    /// A picture and the face it shows.
    struct EmojiDetail {
        std::shared_ptr<const Engine::Ui::Sprite> emojiSprite;
        EmojiType type = EmojiType::BeamingFace;
    };

    /// Authored.
    Engine::Ref<Engine::Ui::Image> image;
    std::vector<EmojiDetail> emojiSprites;

    const std::vector<EmojiDetail>& EmojiSprites() const { return emojiSprites; }
    void SetEmojiSprites(std::vector<EmojiDetail> value) { emojiSprites = std::move(value); }
    EmojiType GetEmojiType() const { return emojiType; }
    void SetEmoji(EmojiType type) { emojiType = type; }

    void SetDefaults() override;

protected:
    /// A type without a picture shows an empty image.
    void PreAppear() override;

private:
    EmojiType emojiType = EmojiType::CryingFace;
};

} // namespace Orvane::FeedbackSystem
