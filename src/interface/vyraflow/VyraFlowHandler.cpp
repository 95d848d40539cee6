/*
 * Splits a value over pooled pieces and flies them from a start to a target under the hierarchy's
 * root. The SpawnVyraFlow overloads turn transforms into canvas positions, and each path ends in
 * the SpawnVyraFlowDistorted that takes a number of pieces. The pieces of one call share a Flight,
 * through which Arrive counts landings and reports them. Awake must have found the root rectangle
 * first, since both the conversion and the spawning rest on it.
 */
#include "interface/vyraflow/VyraFlowHandler.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/Pool.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <cmath>

namespace Orvane::VyraFlow {

using namespace Engine;

/// One spawn call: its pieces count their landings here.
struct VyraFlowHandler::Flight {
    Ref<VyraFlowHandler> handler;
    std::uint32_t amount;
    std::uint32_t arrived = 0;
    CompletionCallback onComplete;
    std::uint64_t tag;
};

void VyraFlowHandler::Awake()
{
    if (const Ref<GameObject> camera = FindWithTag("UICamera"))
        referenceCamera = camera->GetComponent<Camera>();
    rootRect = GetTransform().Root().GetGameObject().GetComponent<Ui::RectTransform>();
}

Ui::RectTransform& VyraFlowHandler::RectTransform()
{
    if (!_rectTransform)
        _rectTransform = GetComponent<Ui::RectTransform>();
    return *_rectTransform;
}

double VyraFlowHandler::VariableVyraAmount(double totalValue, double vyraPerPoint)
{
    // At 100 per piece, 250 asks for 2.5 pieces, while 30 gives 0.3 and is raised to 1.1, so a
    // small total still gets a piece.
    return std::max(totalValue / vyraPerPoint, 1.1);
}

Vector2 VyraFlowHandler::RateToPosition(Vector2 rate) const
{
    return rootRect ? rootRect->SizeDelta() * rate : Vector2{0, 0};
}

Vector2 VyraFlowHandler::TransformToScreenPosition(const Transform& transform) const
{
    // Under an overlay canvas the world is the screen already; elsewhere the interface camera sees it.
    const Ui::Canvas* canvas = Ui::CanvasAbove(transform.GetGameObject());
    const bool isOverlay =
        canvas && const_cast<Ui::Canvas*>(canvas)->RootCanvas().renderMode == Ui::RenderMode::ScreenSpaceOverlay;
    const Camera* camera = isOverlay ? nullptr : referenceCamera.Get();
    const Vector2 screen = Ui::RectTransformUtility::WorldToScreenPoint(camera, transform.Position());
    // Pixels become a fraction of the screen measured from its centre: pixel 750 of 1000 is 0.25,
    // which on a canvas 800 units wide lies 200 units right of the middle.
    return RateToPosition({screen.x / float(Screen::Width()) - .5f, screen.y / float(Screen::Height()) - .5f});
}

// The target is converted once, here, so the pieces fly to where it stood at the call even if it
// moves on.
void VyraFlowHandler::SpawnVyraFlow(double totalValue, double vyraPerPoint, std::uint32_t maxVyra, Vector2 start,
                                    Transform& target, CompletionCallback onComplete, std::uint64_t tag)
{
    SpawnVyraFlowDistorted(totalValue, vyraPerPoint, maxVyra, start, TransformToScreenPosition(target),
                           std::move(onComplete), tag);
}

void VyraFlowHandler::SpawnVyraFlow(double totalValue, std::uint32_t vyraAmount, Vector2 start, Transform& target,
                                    CompletionCallback onComplete, std::uint64_t tag)
{
    SpawnVyraFlowDistorted(totalValue, vyraAmount, start, TransformToScreenPosition(target), std::move(onComplete),
                           tag);
}

void VyraFlowHandler::SpawnVyraFlow(double totalValue, double vyraPerPoint, std::uint32_t maxVyra, Transform& start,
                                    Transform& target, CompletionCallback onComplete, std::uint64_t tag)
{
    SpawnVyraFlowDistorted(totalValue, vyraPerPoint, maxVyra, TransformToScreenPosition(start),
                           TransformToScreenPosition(target), std::move(onComplete), tag);
}

void VyraFlowHandler::SpawnVyraFlow(double totalValue, std::uint32_t vyraAmount, Transform& start, Transform& target,
                                    CompletionCallback onComplete, std::uint64_t tag)
{
    SpawnVyraFlowDistorted(totalValue, vyraAmount, TransformToScreenPosition(start), TransformToScreenPosition(target),
                           std::move(onComplete), tag);
}

void VyraFlowHandler::SpawnVyraFlowDistorted(double totalValue, double vyraPerPoint, std::uint32_t maxVyra,
                                             Vector2 start, Vector2 target, CompletionCallback onComplete,
                                             std::uint64_t tag)
{
    // The cap is applied while the count is still a double, so a huge quotient is cut to maxVyra
    // before it is narrowed; a cap of 0 spawns nothing.
    const double count = std::min(VariableVyraAmount(totalValue, vyraPerPoint), double(maxVyra));
    SpawnVyraFlowDistorted(totalValue, Saturate<std::uint32_t>(count), start, target, std::move(onComplete), tag);
}

void VyraFlowHandler::SpawnVyraFlowDistorted(double totalValue, std::uint32_t amount, Vector2 start, Vector2 target,
                                             CompletionCallback onComplete, std::uint64_t tag)
{
    // Also keeps the divisions below from dividing by zero; neither the callback nor the listeners
    // are told.
    if (amount == 0)
        return;
    if (!rootRect) {
        Log::Warning("{} has no top canvas to fly its pieces under.", Name());
        return;
    }

    // The remainder keeps the total's sign, so a negative total is split the same way, one unit less for the first.
    const std::int64_t share = Saturate<std::int64_t>(totalValue / double(amount));
    // For 10 over 4 pieces the share is 2 and the remainder 2, giving 3, 3, 2, 2; for -10 it is
    // -3, -3, -2, -2.
    const std::int64_t remainder = Saturate<std::int64_t>(std::fmod(totalValue, double(amount)));
    const std::int64_t extra = remainder < 0 ? -1 : 1;
    const std::uint64_t extraPieces = remainder < 0 ? std::uint64_t(-remainder) : std::uint64_t(remainder);
    // Departures are spread over `time`: 4 pieces in 1 second leave at 0, 0.25, 0.5 and 0.75.
    const float step = time / float(amount);

    const auto flight = std::make_shared<Flight>(Flight{this, amount, 0, std::move(onComplete), tag});
    float delay = 0;
    for (std::uint32_t i = 0; i < amount; ++i) {
        const Ref<VyraFlowPiece> piece = Pool::Spawn(vyraFlowPiece, rootRect->GetTransform());
        if (!piece)
            continue;
        Transform& transform = piece->GetTransform();
        // A pooled piece may still carry the place, size and turn of its last flight.
        transform.SetLocalPosition({start.x, start.y, 0});
        transform.SetLocalScale(One);
        transform.SetLocalRotation(NoRotation);

        DistortedMovementSettings settings;
        settings.Delay = delay;
        settings.DistortionFadeTime = distortionFadeTime;
        settings.Speed = speed;
        settings.DistortionMagnitude = distortionMagnitude;
        settings.DistortionDirection = Random().InsideUnitCircle();

        piece->Init(target, double(i < extraPieces ? share + extra : share), settings);
        // Set before the movement starts, so that no landing goes unreported. The captured pointer
        // keeps the Flight alive after this call returns.
        piece->OnVyraReach = [flight](double value) { Arrive(flight, value); };
        piece->DistortedMovement();
        delay += step;
    }
}

// The equality test lets the completion run once, on the last landing, before listeners hear that
// piece's value. It takes the Flight rather than a handler, so the completion still runs after the
// handler is destroyed.
void VyraFlowHandler::Arrive(const std::shared_ptr<Flight>& flight, double value)
{
    // A failing callback must not keep the piece from reporting and going back to the pool.
    if (++flight->arrived == flight->amount && flight->onComplete)
        Log::Guard(flight->onComplete);
    // The pieces fly on under the top canvas when the handler itself is gone.
    if (flight->handler && flight->handler->OnVyraReach.HasListeners())
        flight->handler->OnVyraReach.Raise(value, flight->tag);
}

} // namespace Orvane::VyraFlow
