#pragma once

#include "platform/cameras/CameraState.h"
#include "platform/object/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class VirtualCamera;

/// How a brain goes from one camera to the next. A duration of 0 cuts.
struct CameraBlend {
    Ease ease = Ease::InOutSine;
    float duration = 2;
};

/// The blend from the camera named `from` to the one named `to`, by the names of their objects.
struct CameraBlendRule {
    std::string from;
    std::string to;
    CameraBlend blend;
};

/// A blend under way, as far as it has come.
struct ActiveBlend {
    /// Empty when it comes from the camera's own pose, or from a blend that was under way.
    Ref<VirtualCamera> from;
    Ref<VirtualCamera> to;
    CameraBlend blend;
    float elapsed = 0;

    /// 0 to 1, eased.
    float Weight() const;
};

/// Drives the camera on its object from the live virtual camera, and blends when the live one changes. The first live
/// camera is blended to from the camera's own pose; without a live camera it stays where it is.
class CameraBrain final : public Component {
public:
    static constexpr Phase StepPhase = Phase::CameraBrain;

    /// A rule's `from` or `to` that stands for every camera.
    static constexpr std::string_view AnyCamera = "*";

    CameraBlend defaultBlend;
    std::vector<CameraBlendRule> customBlends;

    CameraBrain();
    ~CameraBrain() override;

    /// The live virtual camera as of the last step, or empty.
    Ref<VirtualCamera> ActiveVirtualCamera() const { return _live; }
    bool IsBlending() const { return _blend != nullptr; }
    std::optional<ActiveBlend> GetActiveBlend() const;

    /// The first rule for the pair, then for any camera to `to`, then for `from` to any camera, then the default.
    /// An empty `from` is the camera's own pose, which only rules from any camera match.
    CameraBlend BlendBetween(std::string_view from, std::string_view to) const;

    /// Raised with the new live camera and the one before it, or empty, when the brain takes up another.
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>>& OnCameraActivated() { return _onCameraActivated; }

    /// What the camera was given in the last step.
    const CameraState& State() const { return _state; }

    void Step() override;

private:
    struct Blend;

    CameraState OwnState() const;
    void StartBlend(const Ref<VirtualCamera>& previous);
    CameraState Advance(Blend& blend, float seconds);
    /// The one place where the brain reaches into the camera.
    void ApplyToCamera();

    Ref<VirtualCamera> _live;
    std::unique_ptr<Blend> _blend;
    CameraState _state;
    Event<Ref<VirtualCamera>, Ref<VirtualCamera>> _onCameraActivated;
};

} // namespace Engine
