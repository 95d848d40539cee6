/*
 * Draws a hand and its shadow that follow the first touch. The settings live in the save service:
 * each setter stores its value and then calls ApplySettings, which reads them all back and
 * rebuilds the look. Update turns touch phases into show, press, release and hide animations, by
 * whether the hand is always active. Every tween carries this object as its id, so each new
 * animation first kills the one before.
 */
#include "interface/finger/FingerController.h"

#include "core/save/SaveService.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Tween.h"

namespace Orvane::FingerSystem {

using Engine::Vector2;
using Engine::Vector3;
using SaveSystem::SaveService;

namespace {

constexpr float ShadowAlpha = 0.25f;
constexpr float FadeSeconds = 0.15f;
constexpr float PressSeconds = 0.2f;
// A factor on the saved scale: a hand saved at 1.2 is pressed down to 1.08.
constexpr float PressedScale = 0.9f;
// A share of the image's size on each axis: at scale 1, an image 200 wide moves its shadow by 9.
constexpr float ShadowOffset = 0.045f;

std::string Key(std::string_view name)
{
    // These strings name stored values, so renaming one loses what players have saved under it.
    return std::string(FingerController::SaveKeyPrefix) + "." + std::string(name);
}

/// Into 0 to count - 1, negative values too; unchanged when there is nothing to wrap into.
int Wrapped(int value, std::size_t count)
{
    if (count == 0)
        return value;
    // Signed on purpose: with an unsigned count a negative value would turn into a huge one before
    // the remainder is taken.
    const int size = int(count);
    // With 4 sprites, -1 gives -1, then 3, then 3; 5 gives 1, then 5, then 1.
    return (value % size + size) % size;
}

} // namespace

float FingerController::Scale() const
{
    return SaveService::Get(Key("Scale"), 1.f);
}

void FingerController::SetScale(float value)
{
    // Stored first, because ApplySettings reads the value back from the save.
    SaveService::Set(Key("Scale"), value);
    ApplySettings();
}

float FingerController::Rotation() const
{
    return SaveService::Get(Key("Rotation"), 0.f);
}

void FingerController::SetRotation(float value)
{
    SaveService::Set(Key("Rotation"), value);
    ApplySettings();
}

bool FingerController::IsActive() const
{
    return SaveService::Get(Key("IsActive"), false);
}

void FingerController::SetIsActive(bool value)
{
    SaveService::Set(Key("IsActive"), value);
    ApplySettings();
}

bool FingerController::IsAlwaysActive() const
{
    return SaveService::Get(Key("IsAlwaysActive"), false);
}

void FingerController::SetIsAlwaysActive(bool value)
{
    SaveService::Set(Key("IsAlwaysActive"), value);
    ApplySettings();
}

int FingerController::ImageIndex() const
{
    // Wrapped on reading as well, since the list may have become shorter than it was when the
    // index was saved.
    return Wrapped(SaveService::Get(Key("ImageIndex"), 0), handSprites.size());
}

void FingerController::SetImageIndex(int value)
{
    SaveService::Set(Key("ImageIndex"), Wrapped(value, handSprites.size()));
    ApplySettings();
}

void FingerController::Init()
{
    ApplySettings();
    // Comes after ApplySettings, which kills running tweens and would end this animation too.
    if (IsActive() && IsAlwaysActive())
        ShowHand();
}

void FingerController::Start()
{
    // Kept as it was made: the overlay is for recordings, and never stays on screen in the game.
    Engine::Destroy(GetGameObject());
}

void FingerController::Update()
{
    const std::vector<Engine::Touch>& touches = Engine::Input::Touches();
    if (touches.empty())
        return;
    const Engine::Touch& pointer = touches.front();
    const bool isPressed = pointer.phase == Engine::TouchPhase::Began;
    const bool isReleased = pointer.phase == Engine::TouchPhase::Ended;

    if (IsAlwaysActive()) {
        if (isPressed)
            PressHand();
        if (isReleased)
            ReleaseHand();
        // Also on the release, since here the hand stays visible.
        Follow(pointer.position);
        return;
    }
    if (isPressed)
        ShowHand();
    if (isReleased)
        HideHand();
    // On a release the hand stays at its last spot while it fades out.
    if (!isReleased)
        Follow(pointer.position);
}

void FingerController::OnDisable()
{
    // The tweens write to the images, so none may run on once this is disabled.
    Engine::Tweens::Kill(*this);
}

void FingerController::ApplySettings()
{
    GetGameObject().SetActive(IsActive());
    // Must come before the fades below, which carry the same id and would be killed with the rest.
    Engine::Tweens::Kill(*this);
    if (!HasImages())
        return;

    // In the other mode the hand starts out invisible and waits for a press to show it.
    const bool isShown = IsActive() && IsAlwaysActive();
    FadeTo(*handImage, isShown ? 1.f : 0.f, 0);
    FadeTo(*shadowImage, isShown ? ShadowAlpha : 0.f, 0);

    const std::size_t index = std::size_t(ImageIndex());
    // Without sprites the index is not wrapped; the test then fails for any value, even a negative
    // one, which becomes a huge unsigned number, and the images are emptied.
    const std::shared_ptr<const Engine::Ui::Sprite> sprite = index < handSprites.size() ? handSprites[index] : nullptr;
    for (Engine::Ui::Image* image : {handImage.Get(), shadowImage.Get()}) {
        image->SetSprite(sprite);
        image->SetNativeSize();
        image->GetTransform().SetLocalScale(Vector3(Scale()));
    }

    Engine::Transform& hand = handImage->GetTransform();
    hand.SetLocalEulerAngles({0, 0, Rotation()});
    shadowImage->GetTransform().SetLocalRotation(hand.LocalRotation());

    // Read only after SetNativeSize, as the pivot is a share of that size: a pivot at pixel (50,
    // 100) of a 200 by 100 image gives (0.25, 1). The check on the size keeps out a division by
    // zero.
    const Vector2 size = handImage->GetRectTransform().Size();
    if (sprite && size.x > 0 && size.y > 0) {
        const Vector2 pivot = sprite->PivotInPixels() / size;
        handImage->GetRectTransform().SetPivot(pivot);
        shadowImage->GetRectTransform().SetPivot(pivot);
    }
}

void FingerController::Follow(Vector2 pointer)
{
    if (!HasImages() || !screenPosBottomLeft || !screenPosTopRight)
        return;
    const Vector3 low = screenPosBottomLeft->Position();
    const Vector3 high = screenPosTopRight->Position();
    const Vector2 screen = Engine::Screen::Size();
    // Maps the touch from screen pixels to the area between the two markers: at 750 of 1000
    // pixels, with markers at x -4 and 4, the share is 0.75 and x is 2. A screen without width
    // gives the low edge.
    const float x = Engine::Lerp(low.x, high.x, screen.x > 0 ? pointer.x / screen.x : 0);
    const float y = Engine::Lerp(low.y, high.y, screen.y > 0 ? pointer.y / screen.y : 0);

    Engine::Transform& shadow = shadowImage->GetTransform();
    handImage->GetTransform().SetPosition({x, y, 0});
    shadow.SetPosition({x, y, 0});
    const Vector2 size = handImage->GetRectTransform().Size();
    // The shadow is first put on the hand, so this offset always starts from there and does not
    // add up over frames. It uses the saved scale, so it stays the same while a press shrinks the
    // hand.
    shadow.SetLocalPosition(shadow.LocalPosition() +
                            Vector3(-ShadowOffset * size.x * Scale(), -ShadowOffset * size.y * Scale(), 0));
}

void FingerController::ShowHand()
{
    Engine::Tweens::Kill(*this);
    if (!HasImages())
        return;
    const float scale = Scale();
    // A killed animation may have left the hand part-way, so it starts again from full size.
    handImage->GetTransform().SetLocalScale(Vector3(scale));
    // Fades in for 0.15 s and then presses for 0.2 s, hand and shadow together.
    Engine::Sequence(*this)
        .Append(FadeTo(*handImage, 1, FadeSeconds))
        .Join(FadeTo(*shadowImage, ShadowAlpha, FadeSeconds))
        .Append(ScaleTo(*handImage, PressedScale * scale, PressSeconds))
        .Join(ScaleTo(*shadowImage, PressedScale * scale, PressSeconds))
        .SetId(*this);
}

void FingerController::PressHand()
{
    Engine::Tweens::Kill(*this);
    if (!HasImages())
        return;
    const float scale = Scale();
    handImage->GetTransform().SetLocalScale(Vector3(scale));
    Engine::Sequence(*this)
        .Append(ScaleTo(*handImage, PressedScale * scale, PressSeconds))
        .Join(ScaleTo(*shadowImage, PressedScale * scale, PressSeconds))
        .SetId(*this);
}

void FingerController::ReleaseHand()
{
    ReleaseSequence();
}

void FingerController::HideHand()
{
    // The fade is added to the release, so the hand grows back first and then vanishes. Without
    // images there is nothing to extend.
    if (const std::optional<Engine::Sequence> release = ReleaseSequence())
        release->Append(FadeTo(*handImage, 0, FadeSeconds)).Join(FadeTo(*shadowImage, 0, FadeSeconds));
}

// Grows hand and shadow back to the saved scale and hands the sequence over, so that HideHand can
// add to it; ReleaseHand lets it run as it is.
std::optional<Engine::Sequence> FingerController::ReleaseSequence()
{
    Engine::Tweens::Kill(*this);
    if (!HasImages())
        return std::nullopt;
    const Engine::Sequence release = Engine::Sequence(*this)
                                         .Append(ScaleTo(*handImage, Scale(), PressSeconds))
                                         .Join(ScaleTo(*shadowImage, Scale(), PressSeconds));
    release.SetId(*this);
    return release;
}

Engine::Tween FingerController::FadeTo(Engine::Ui::Image& image, float alpha, float seconds)
{
    // Tagged even when used alone, as ApplySettings does, so that a kill by this object finds it.
    return Engine::Tweens::Property(image, &Engine::Ui::Graphic::Alpha, &Engine::Ui::Graphic::SetAlpha, alpha, seconds)
        .SetId(*this);
}

Engine::Tween FingerController::ScaleTo(Engine::Ui::Image& image, float scale, float seconds)
{
    return Engine::Tweens::Scale(image.GetTransform(), Vector3(scale), seconds).SetId(*this);
}

} // namespace Orvane::FingerSystem
