/*
 * Follows the top live camera and, when another takes its place, blends towards it. Each `Step`
 * picks the camera, has `StartBlend` set up a blend by the rule that `BlendBetween` finds, lets
 * `Advance` compute the pose, and writes that pose to the transform and lenses. `_state` keeps the
 * last pose, so an interrupted blend can be carried on from where the camera stands. A blend may
 * hold the one it interrupted as its source, but only one level deep.
 */
#include "platform/cameras/CameraBrain.h"

#include "platform/Time.h"
#include "platform/cameras/CameraLens.h"
#include "platform/cameras/LiveCameras.h"
#include "platform/cameras/VirtualCamera.h"
#include "platform/math/Scalar.h"
#include "platform/scene/GameObject.h"

namespace Engine {

namespace {

/// Frames of a fixed rate add up to a duration only within rounding.
constexpr float Rounding = 1e-5f;

} // namespace

/// A blend from a camera, a pose or another blend, to a camera.
struct CameraBrain::Blend {
    // At most one of `fromBlend` and `fromCamera` is set; with neither, the blend starts from the
    // fixed pose in `fromState`.
    std::unique_ptr<Blend> fromBlend;
    Ref<VirtualCamera> fromCamera;
    CameraState fromState; ///< What the source gave last; all there is once the source is gone.
    Ref<VirtualCamera> to;
    CameraState toState;
    CameraBlend definition;
    float elapsed = 0;

    // A blend of 2 seconds counts as done from 1.99999, which spares it an extra frame when the
    // sum falls just short.
    bool IsDone() const { return elapsed >= definition.duration - Rounding; }
};

float ActiveBlend::Weight() const
{
    // The test also keeps a duration of 0 from dividing by zero.
    return blend.duration > 0 ? Evaluate(blend.ease, Clamp01(elapsed / blend.duration)) : 1;
}

CameraBrain::CameraBrain() = default;
CameraBrain::~CameraBrain() = default;

std::optional<ActiveBlend> CameraBrain::GetActiveBlend() const
{
    if (!_blend)
        return std::nullopt;
    return ActiveBlend{_blend->fromBlend ? Ref<VirtualCamera>() : _blend->fromCamera, _blend->to, _blend->definition,
                       _blend->elapsed};
}

CameraBlend CameraBrain::BlendBetween(std::string_view from, std::string_view to) const
{
    const auto find = [&](std::string_view a, std::string_view b) -> const CameraBlendRule* {
        for (const CameraBlendRule& rule : customBlends) {
            if (rule.from == a && rule.to == b)
                return &rule;
        }
        return nullptr;
    };
    // The camera's own pose has no name, so the exact search is skipped for it.
    const CameraBlendRule* rule = from.empty() ? nullptr : find(from, to);
    if (!rule)
        rule = find(AnyCamera, to);
    // The target outranks the source: going from A to B, a rule from any camera to B beats one
    // from A to any camera.
    if (!rule && !from.empty())
        rule = find(from, AnyCamera);
    if (!rule)
        rule = find(AnyCamera, AnyCamera);
    return rule ? rule->blend : defaultBlend;
}

CameraState CameraBrain::OwnState() const
{
    const Transform& own = GetTransform();
    // The last applied field of view stands in when the object has no lens; with several lenses,
    // the last one visited wins.
    CameraState state{own.Position(), own.Rotation(), _state.fieldOfView};
    GetGameObject().ForEachComponent<CameraLens>(
        [&](const CameraLens& lens) { state.fieldOfView = lens.FieldOfView(); });
    return state;
}

// Expects `_live` to be the new camera already, and not empty.
void CameraBrain::StartBlend(const Ref<VirtualCamera>& previous)
{
    const CameraBlend definition = BlendBetween(previous ? std::string_view(previous->Name()) : "", _live->Name());
    // Written as a negation so that a NaN duration cuts too.
    if (!(definition.duration > 0)) {
        _blend.reset();
        return;
    }
    auto blend = std::make_unique<Blend>();
    blend->to = _live;
    blend->toState = _live->State();
    blend->definition = definition;
    if (_blend) {
        // From the blend under way, which goes on; what it came from stops where it is, so that blends never nest
        // deeper than this.
        if (_blend->fromBlend) {
            // If A to B is interrupted by C and then by D, the A to B blend is dropped here, and
            // its last pose, still in `fromState`, becomes the fixed start of the blend to C.
            _blend->fromBlend.reset();
            _blend->fromCamera = {};
        }
        blend->fromState = _state;
        blend->fromBlend = std::move(_blend);
    } else if (previous) {
        blend->fromCamera = previous;
        blend->fromState = previous->State();
    } else {
        blend->fromState = OwnState();
    }
    _blend = std::move(blend);
}

// Moves the blend and any blend nested in it on by the same time, and returns the resulting pose.
CameraState CameraBrain::Advance(Blend& blend, float seconds)
{
    blend.elapsed += seconds;
    if (blend.fromBlend) {
        blend.fromState = Advance(*blend.fromBlend, seconds);
        if (blend.fromBlend->IsDone()) {
            // The finished inner blend ended on its target's pose, so following that camera from
            // here on causes no jump.
            blend.fromCamera = blend.fromBlend->to;
            blend.fromBlend.reset();
        }
    } else if (VirtualCamera* from = blend.fromCamera.Get()) {
        blend.fromState = from->UpdateState(seconds);
    }
    // Once the target is gone, `toState` keeps its last pose and the blend still runs to its end.
    if (VirtualCamera* to = blend.to.Get())
        blend.toState = to->UpdateState(seconds);
    if (blend.IsDone())
        return blend.toState;
    return Lerp(blend.fromState, blend.toState,
                Evaluate(blend.definition.ease, Clamp01(blend.elapsed / blend.definition.duration)));
}

void CameraBrain::Step()
{
    const float seconds = Time::Delta();
    VirtualCamera* top = LiveCameras::Top();
    const bool isChanged = top != _live.Get();
    // Copied before `_live` changes, since both the blend and the event need the old camera.
    const Ref<VirtualCamera> previous = _live;
    if (isChanged) {
        _live = top;
        if (top)
            StartBlend(previous);
        else
            _blend.reset();
    }

    if (_blend) {
        // A blend begun in this step already moves on by the step's full time.
        _state = Advance(*_blend, seconds);
        // The pose just taken is the target's own, so the next step can read the live camera
        // directly.
        if (_blend->IsDone())
            _blend.reset();
    } else if (VirtualCamera* live = _live.Get()) {
        _state = live->UpdateState(seconds);
    } else {
        // Nothing is written without a live camera, so the transform stays free for other code to
        // move.
        return;
    }
    ApplyToCamera();
    // Raised after the pose is applied, so listeners find the camera already moved; losing the
    // last live camera raises nothing.
    if (isChanged && top)
        _onCameraActivated.Raise(_live, previous);
}

void CameraBrain::ApplyToCamera()
{
    Transform& own = GetTransform();
    own.SetPosition(_state.position);
    own.SetRotation(_state.rotation);
    GetGameObject().ForEachComponent<CameraLens>([&](CameraLens& lens) { lens.SetFieldOfView(_state.fieldOfView); });
}

} // namespace Engine
