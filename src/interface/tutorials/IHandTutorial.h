#pragma once

/// Marks the panels that are hand tutorials, by which the tutorial service finds them in the panel registry.

#include "interface/panels/IPanel.h"

namespace Orvane::TutorialSystem {

class IHandTutorial : public virtual PanelSystem::IPanel {};

} // namespace Orvane::TutorialSystem
