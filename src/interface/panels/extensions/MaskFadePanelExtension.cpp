/*
 * Plays a fixed zoom and fade on up to three images. A disappear enlarges both loading images to
 * scale 40 while the colored one and the background fade out; an appear brings them back to scale
 * 1 and fades those two in. Each start first stops the sequence before it, and a callback at the
 * end clears the direction's flag. The delay and duration passed in are ignored, so the timing is
 * set by the numbers here.
 */
#include "interface/panels/extensions/MaskFadePanelExtension.h"

#include "platform/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <initializer_list>

namespace Orvane::PanelSystem {

using Engine::Ease;
using Engine::Ref;
using Engine::Sequence;
using Engine::Tween;
using Engine::Vector3;
using Engine::Ui::Image;

namespace {

Tween Scale(const Ref<Image>& image, Vector3 scale, float seconds, Ease ease)
{
    if (!image)
        return {};
    return Engine::Tweens::Scale(image->GetTransform(), scale, seconds).SetEase(ease);
}

/// Given no ease: the tween library's default.
Tween Fade(const Ref<Image>& image, float alpha, float seconds)
{
    if (!image)
        return {};
    return Engine::Tweens::Property(*image, &Image::Alpha, &Image::SetAlpha, alpha, seconds);
}

/// All the tweens start together, each after its own delay.
void Together(const Sequence& sequence, int id, std::initializer_list<Tween> tweens)
{
    // The tweens carry the same id as their sequence, the one BeginDirection kills by.
    for (const Tween& tween : tweens)
        sequence.Insert(0, tween.SetId(Engine::TweenId(id)));
}

} // namespace

void MaskFadePanelExtension::ApplyStartLook()
{
    // Scale 1 is also where an appear ends. The alphas are left as they are.
    for (const Ref<Image>& image : {loadingImage, coloredLoadingImage}) {
        if (image)
            image->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (const auto rect = GetRectTransform())
        rect->SetAnchoredPosition({0, 0});
}

void MaskFadePanelExtension::Appear(std::optional<float> /*delay*/, std::optional<float> /*duration*/)
{
    BeginDirection(true);
    const int id = InstanceID();
    const Sequence sequence(*this);
    sequence.SetId(Engine::TweenId(id));
    // The colored image's fade ends last, at 0.3 + 0.25 = 0.55 seconds, after the 0.4 second zoom.
    Together(sequence, id,
             {
                 Scale(loadingImage, {1, 1, 1}, 0.4f, Ease::OutSine),
                 Scale(coloredLoadingImage, {1, 1, 1}, 0.4f, Ease::OutSine),
                 Fade(backgroundImage, 1, 0.2f),
                 Fade(coloredLoadingImage, 1, 0.25f).SetDelay(0.3f),
             });
    sequence.AppendCallback([this] { EndDirection(true); });
    sequence.Play();
}

void MaskFadePanelExtension::Disappear(std::optional<float> /*delay*/, std::optional<float> /*duration*/)
{
    BeginDirection(false);
    const int id = InstanceID();
    const Sequence sequence(*this);
    sequence.SetId(Engine::TweenId(id));
    // The plain image lags the colored one by 0.2 seconds and ends last, at 0.2 + 0.6 = 0.8; the
    // background is gone at 0.6.
    Together(sequence, id,
             {
                 Scale(loadingImage, {40, 40, 40}, 0.6f, Ease::InSine).SetDelay(0.2f),
                 Scale(coloredLoadingImage, {40, 40, 40}, 0.6f, Ease::InSine),
                 Fade(coloredLoadingImage, 0, 0.25f).SetDelay(0.1f),
                 Fade(backgroundImage, 0, 0.2f).SetDelay(0.4f),
             });
    sequence.AppendCallback([this] { EndDirection(false); });
    sequence.Play();
}

} // namespace Orvane::PanelSystem
