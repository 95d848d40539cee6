/*
 * Animates a popup in with two routines, one scaling the content and one fading the background,
 * and tears it down in `Close`. `Show` has to come before `Start`, because it reads the
 * background's designed alpha, which `Start` sets to 0. Derived popups do their own setup in
 * `Init`, which `Start` calls last.
 */
#include "framework/popup/VyraPopup.h"

#include "platform/Tasks.h"
#include "platform/Time.h"
#include "platform/math/Scalar.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace Orvane::Framework::Popup {

namespace {

constexpr float HalfPi = 1.5707964f;
constexpr float BackgroundFadeSeconds = 0.2f;

} // namespace

void VyraPopup::Show(float animationDuration)
{
    Engine::GameObject& content = Content();
    content.GetTransform().SetLocalScale(Engine::Vector3(0.001f));
    StartRoutine(Scale(Engine::Vector3(0), Engine::Vector3(1), animationDuration));
    if (background) {
        // The designed alpha is read before it is zeroed, as it is the value the fade ends on.
        const float target = background->Alpha();
        background->SetAlpha(0);
        StartRoutine(Fade(0, target, BackgroundFadeSeconds));
    }
}

void VyraPopup::Close()
{
    // Fired first, while the popup that the signal refers to still exists. Nothing may touch
    // members after the destruction below.
    if (_signalBus)
        _signalBus->Fire(VyraPopupOnCloseSignal(*this));
    StopAllRoutines();
    Engine::DestroyImmediate(GetGameObject());
}

void VyraPopup::OnFadeUpdate(float newAlpha)
{
    if (background)
        background->SetAlpha(newAlpha);
}

float VyraPopup::EaseOutSine(float start, float end, float value)
{
    return start + (end - start) * std::sin(value * HalfPi);
}

float VyraPopup::EaseOutBack(float start, float end, float value)
{
    const float u = value - 1;
    // Overshoots before it settles: value 0 gives 0, 0.5 gives about 1.09 and 1 gives exactly 1,
    // for a run from 0 to 1.
    return start + (end - start) * (1 + u * u * (1.70158f + u * 2.70158f));
}

void VyraPopup::Start()
{
    if (!popupContent)
        popupContent = GetGameObject();
    if (background)
        background->SetAlpha(0);
    Init();
}

Engine::GameObject& VyraPopup::Content()
{
    // `Show` can get here before `Start` has filled the field in, so the fallback is repeated.
    if (!popupContent)
        popupContent = GetGameObject();
    return *popupContent;
}

Engine::Task VyraPopup::Scale(Engine::Vector3 from, Engine::Vector3 to, float duration)
{
    Engine::Transform& content = Content().GetTransform();
    content.SetLocalScale(from);
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the final
    // scale.
    while (elapsed < duration) {
        elapsed += Engine::Time::Delta();
        const float eased = EaseOutBack(0, 1, elapsed / duration);
        content.SetLocalScale(from + (to - from) * eased);
        co_await Engine::NextFrame();
    }
    // The last step may run past the duration, so the exact end value is set here.
    content.SetLocalScale(to);
}

Engine::Task VyraPopup::Fade(float from, float to, float duration)
{
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Engine::Time::Delta();
        // A long frame can carry the sine past its peak: 0.5 s into a 0.2 s fade it is about
        // -0.71, which the clamp turns into 0 before the line after the loop sets the target.
        OnFadeUpdate(from + (to - from) * Engine::Clamp01(std::sin(elapsed / duration * HalfPi)));
        co_await Engine::NextFrame();
    }
    OnFadeUpdate(to);
}

VyraPopup& VyraPopupFactory::Create(const Engine::Template<VyraPopup>& popupTemplate, Engine::Transform& parent)
{
    return _container->Instantiate(popupTemplate, parent);
}

} // namespace Orvane::Framework::Popup
