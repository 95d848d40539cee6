#pragma once

/// Keyframed clips on a skeleton, the controllers and animators that play them, curves, the parent constraint, and
/// authored tweens of a transform.
///
///     auto& animator = body.AddComponent<Animator>();
///     animator.SetController(controller);
///     animator.SetTrigger("Attack");

#include "platform/animation/AnimatedFloats.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/ParentConstraint.h"
#include "platform/animation/TweenAnimation.h"
