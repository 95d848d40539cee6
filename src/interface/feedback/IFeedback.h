#pragma once

/// Marks the panels that are feedback labels, by which the feedback service finds them in the panel registry.

#include "interface/panels/IPanel.h"

namespace Orvane::FeedbackSystem {

class IFeedback : public virtual PanelSystem::IPanel {};

} // namespace Orvane::FeedbackSystem
