#pragma once

/// The root of a template that hosts an outside client's object; it has no behaviour of its own.

#include "platform/scene/Component.h"

class SdkObjectCreator final : public Engine::Component {};

namespace Orvane::Framework::CrossPromotion {

/// Nothing uses it.
class CrossPromotionGameObject final : public Engine::Component {};

} // namespace Orvane::Framework::CrossPromotion
