/*
 * Builds a tween of the object's transform from the authored fields when the component starts, and
 * holds its handle until `Kill` or destruction ends it.
 */
#include "platform/animation/TweenAnimation.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace Engine {

void TweenAnimation::Start()
{
    // A tween that is already active is kept, so starting does not lay a second one over it.
    if (!_tween.IsActive())
        Create();
}

void TweenAnimation::Create()
{
    Transform& target = GetTransform();
    switch (type) {
    case TweenAnimationType::Move: _tween = Tweens::Move(target, endValue, duration); break;
    case TweenAnimationType::LocalMove: _tween = Tweens::LocalMove(target, endValue, duration); break;
    case TweenAnimationType::LocalRotate: _tween = Tweens::LocalRotate(target, endValue, duration); break;
    case TweenAnimationType::Scale: _tween = Tweens::Scale(target, endValue, duration); break;
    }
    _tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType);
    if (isRelative)
        _tween.SetRelative();
    if (!id.empty())
        _tween.SetId(TweenId(id));
    if (!autoPlay)
        _tween.Pause();
}

void TweenAnimation::Kill()
{
    _tween.Kill();
    // Leaves an empty handle, which is what `GetTween` then returns.
    _tween = {};
}

} // namespace Engine
