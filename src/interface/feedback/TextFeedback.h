#pragma once

/// A feedback label that shows a word: "Feedback" unless its caller sets another before the appear.

#include "interface/feedback/BaseFeedback.h"
#include "platform/ui/Text.h"

#include <string>

namespace Orvane::FeedbackSystem {

class TextFeedback : public BaseFeedback {
public:
    /// Authored.
    Engine::Ref<Engine::Ui::Text> textMesh;

    /// "Text" is also the label's class, so the property is `GetText`.
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    void SetDefaults() override;

protected:
    void PreAppear() override;

    std::string text = "Feedback";
};

} // namespace Orvane::FeedbackSystem
