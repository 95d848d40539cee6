#pragma once

/// The outside services that the game reports to and configures itself from: remote configuration, app analytics
/// with its installation tokens, product analytics, attribution, the social platform's app events, the crash
/// reporter and the device's advertising identifier. A host provides each client as a global; without one, a client
/// answers as a device without that service would.

#include "platform/services/AdvertisingIdentifier.h"
#include "platform/services/AppAnalyticsClient.h"
#include "platform/services/AttributionClient.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/InstallationService.h"
#include "platform/services/ProductAnalyticsClient.h"
#include "platform/services/RemoteConfigClient.h"
#include "platform/services/SocialClient.h"
