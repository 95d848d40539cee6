#pragma once

/// Values that change over time.
///
///     Tweens::Scale(transform, One, 0.25f).SetEase(Ease::OutBack).OnComplete(*this, [this] { Pop(); });

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
