#pragma once

/// Flies an amount to a target on the screen as a number of small pieces, which share the amount between them and
/// each report their share as they land. It lives on the object of whatever shows the amount; the pieces fly under
/// the top canvas.

#include "interface/vyraflow/VyraFlowPiece.h"
#include "platform/Math.h"
#include "platform/object/Event.h"
#include "platform/scene/Template.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Camera;
} // namespace Engine

namespace Engine::Ui {
class RectTransform;
} // namespace Engine::Ui

namespace Orvane::VyraFlow {

class VyraFlowHandler final : public Engine::Component {
public:
    using CompletionCallback = std::function<void()>;

    /// Once for each piece that lands: its value, and the tag that its spawn was given.
    Engine::Event<double, std::uint64_t> OnVyraReach;

    /// The window over which the pieces' delays are spread.
    float time = 0.5f;
    float distortionFadeTime = 0.5f;
    /// Canvas units a second at 60 frames a second.
    float speed = 1000;
    float distortionMagnitude = 0.5f;

    /// The top canvas's rectangle: the parent of the pieces, and the space of every position here.
    Engine::Ref<Engine::Ui::RectTransform> rootRect;
    Engine::Template<VyraFlowPiece> vyraFlowPiece;
    /// Maps world positions to the screen.
    Engine::Ref<Engine::Camera> referenceCamera;

    Engine::Ui::RectTransform& RectTransform();
    void SetVyraPiece(Engine::Template<VyraFlowPiece> piece) { vyraFlowPiece = std::move(piece); }

    /// A piece for each `vyraPerPoint` of the total, at most `maxVyra`. The completion callback runs as the last
    /// piece lands, before its value is reported.
    void SpawnVyraFlow(double totalValue, double vyraPerPoint, std::uint32_t maxVyra, Engine::Vector2 start,
                       Engine::Transform& target, CompletionCallback onComplete = {}, std::uint64_t tag = 0);
    void SpawnVyraFlow(double totalValue, std::uint32_t vyraAmount, Engine::Vector2 start, Engine::Transform& target,
                       CompletionCallback onComplete = {}, std::uint64_t tag = 0);
    void SpawnVyraFlow(double totalValue, double vyraPerPoint, std::uint32_t maxVyra, Engine::Transform& start,
                       Engine::Transform& target, CompletionCallback onComplete = {}, std::uint64_t tag = 0);
    void SpawnVyraFlow(double totalValue, std::uint32_t vyraAmount, Engine::Transform& start, Engine::Transform& target,
                       CompletionCallback onComplete = {}, std::uint64_t tag = 0);

    void SpawnVyraFlowDistorted(double totalValue, double vyraPerPoint, std::uint32_t maxVyra, Engine::Vector2 start,
                                Engine::Vector2 target, CompletionCallback onComplete = {}, std::uint64_t tag = 0);
    /// The first pieces carry one unit more than the others, so that the shares add up to the whole part of the
    /// total. No pieces spawn nothing, and the callback is never called.
    void SpawnVyraFlowDistorted(double totalValue, std::uint32_t amount, Engine::Vector2 start, Engine::Vector2 target,
                                CompletionCallback onComplete = {}, std::uint64_t tag = 0);

    /// Never below 1.1, so that a flight has at least one piece.
    static double VariableVyraAmount(double totalValue, double vyraPerPoint);

    /// The transform's world position on the screen, as a position of the top canvas.
    Engine::Vector2 TransformToScreenPosition(const Engine::Transform& transform) const;
    /// A fraction of the top canvas's size on each axis, from its centre.
    Engine::Vector2 RateToPosition(Engine::Vector2 rate) const;

    void Awake() override;

private:
    struct Flight;

    static void Arrive(const std::shared_ptr<Flight>& flight, double value);

    Engine::Ref<Engine::Ui::RectTransform> _rectTransform;
};

} // namespace Orvane::VyraFlow
