#pragma once

/// The templates of the hand and text tutorials: a cartoon hand with its shadow, the circle of the tap and hold, the
/// figure eight's clip, and a text bubble, with the looks that the designers keep in "data/tuning/tutorials.json".

#include "interface/tutorials/BaseHandTutorial.h"
#include "interface/tutorials/EightSlideHandTutorial.h"
#include "interface/tutorials/HeaderTextTutorial.h"
#include "interface/tutorials/SlideHandTutorial.h"
#include "interface/tutorials/TapAndHoldHandTutorial.h"
#include "interface/tutorials/TapHandTutorial.h"
#include "interface/tutorials/TextTutorial.h"
#include "platform/scene/Template.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

namespace Orvane::Content {

Engine::Template<TutorialSystem::TapHandTutorial> TapHandTutorialTemplate();
Engine::Template<TutorialSystem::SlideHandTutorial> SlideHandTutorialTemplate();
Engine::Template<TutorialSystem::TapAndHoldHandTutorial> TapAndHoldHandTutorialTemplate();
Engine::Template<TutorialSystem::EightSlideHandTutorial> EightSlideHandTutorialTemplate();
Engine::Template<TutorialSystem::TextTutorial> TextTutorialTemplate();
/// The level's header, in a larger type.
Engine::Template<TutorialSystem::HeaderTextTutorial> HeaderTextTutorialTemplate();

/// Read once, and kept while anything holds it.
std::shared_ptr<const nlohmann::json> TutorialTuning();

/// One of each kind, for the tutorial service's list.
std::vector<Engine::Template<TutorialSystem::BaseHandTutorial>> TutorialTemplates();

} // namespace Orvane::Content
