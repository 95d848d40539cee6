/*
 * Builds the console rows for the finger overlay and passes reads and writes straight to the
 * overlay's single instance. Nothing is kept here, so a row shows what the overlay holds at that
 * moment. The getters ask HasInstance first and answer with a fixed value when there is no
 * overlay, which lets the page be drawn before one exists.
 */
#include "debug/SROptionsFingerController.h"

#include "interface/finger/FingerController.h"

std::vector<Engine::Option> SROptionsFingerController::Options()
{
    using S = SROptionsFingerController;
    // The limit of 0 to 5 is given to the table alone: SetScale hands on the number it gets
    // without clamping it.
    return Engine::OptionTable<S>(*this)
        .Value<bool>("FingerController", "IsHandActive", &S::IsHandActive, &S::SetIsHandActive)
        .Value<bool>("FingerController", "IsHandAlwaysActive", &S::IsHandAlwaysActive, &S::SetIsHandAlwaysActive)
        .Value<float>("FingerController", "Scale", &S::Scale, &S::SetScale)
        .Range(0, 5)
        .Value<int>("FingerController", "ImageIndex", &S::ImageIndex, &S::SetImageIndex)
        .Value<float>("FingerController", "HandRotation", &S::HandRotation, &S::SetHandRotation)
        .Build();
}

using Orvane::FingerSystem::FingerController;

bool SROptionsFingerController::IsHandActive() const
{
    return FingerController::HasInstance() && FingerController::Instance()->IsActive();
}

void SROptionsFingerController::SetIsHandActive(bool isActive)
{
    // While the overlay's type is shutting down there is no overlay to make or to set.
    if (FingerController::IsShuttingDown())
        return;
    // HasInstance is not asked here, so writing false takes the same path as writing true and also
    // makes a missing overlay.
    if (const auto overlay = FingerController::Instance())
        overlay->SetIsActive(isActive);
}

bool SROptionsFingerController::IsHandAlwaysActive() const
{
    return FingerController::HasInstance() && FingerController::Instance()->IsAlwaysActive();
}

void SROptionsFingerController::SetIsHandAlwaysActive(bool isAlwaysActive)
{
    // With no overlay the write is dropped; nothing here remembers it for an overlay made later.
    if (FingerController::HasInstance())
        FingerController::Instance()->SetIsAlwaysActive(isAlwaysActive);
}

float SROptionsFingerController::Scale() const
{
    // 1 reads as an unscaled hand, where 0 would read as one shrunk to nothing.
    return FingerController::HasInstance() ? FingerController::Instance()->Scale() : 1.f;
}

void SROptionsFingerController::SetScale(float scale)
{
    if (FingerController::HasInstance())
        FingerController::Instance()->SetScale(scale);
}

int SROptionsFingerController::ImageIndex() const
{
    return FingerController::HasInstance() ? FingerController::Instance()->ImageIndex() : 0;
}

void SROptionsFingerController::SetImageIndex(int index)
{
    if (FingerController::HasInstance())
        FingerController::Instance()->SetImageIndex(index);
}

float SROptionsFingerController::HandRotation() const
{
    return FingerController::HasInstance() ? FingerController::Instance()->Rotation() : 0.f;
}

void SROptionsFingerController::SetHandRotation(float rotation)
{
    if (FingerController::HasInstance())
        FingerController::Instance()->SetRotation(rotation);
}
