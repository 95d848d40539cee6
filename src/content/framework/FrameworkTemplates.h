#pragma once

/// The framework's templates: the persistent framework object, the hosts of the outside clients, and the framework's
/// own popups, whose texts and colours are in "data/tuning/framework-popups.json".

#include "framework/popup/VyraPopup.h"
#include "platform/scene/Template.h"

class SdkObjectCreator;

namespace Orvane::Framework {
class VyraFrameworkHandler;
} // namespace Orvane::Framework

namespace Orvane::Content {

Engine::Template<Framework::VyraFrameworkHandler> VyraFrameworkTemplate();
/// The hosts of the product-analytics and the attribution clients.
Engine::Template<SdkObjectCreator> GameAnalyticsTemplate();
Engine::Template<SdkObjectCreator> AdjustTemplate();

/// A dimmed screen that takes every touch, with the message and the button to the store.
Engine::Template<Framework::Popup::VyraPopup> UpdatePopupTemplate();
/// The installation token, with a button that copies it.
Engine::Template<Framework::Popup::VyraPopup> PopupInstanceIdTemplate();

} // namespace Orvane::Content
