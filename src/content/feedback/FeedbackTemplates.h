#pragma once

/// The templates of the feedback labels: a big outlined word, the same in a caller's colour, and a face.

#include "interface/feedback/ColoredTextFeedback.h"
#include "interface/feedback/EmojiFeedback.h"
#include "interface/feedback/TextFeedback.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Orvane::Content {

Engine::Template<FeedbackSystem::TextFeedback> TextFeedbackTemplate();
Engine::Template<ColoredTextFeedback> ColoredTextFeedbackTemplate();
/// With a picture for every face.
Engine::Template<FeedbackSystem::EmojiFeedback> EmojiFeedbackTemplate();

/// All three, for the feedback service.
std::vector<Engine::Template<FeedbackSystem::BaseFeedback>> FeedbackTemplates();

} // namespace Orvane::Content
