#pragma once

/// The finger overlay's page of the debug console: its five settings, read from and written to the overlay while the
/// game runs.

#include "platform/Console.h"

class SROptionsFingerController final : public Engine::OptionContainer {
public:
    std::vector<Engine::Option> Options() override;

    /// The only row whose write makes the overlay when there is none.
    bool IsHandActive() const;
    void SetIsHandActive(bool isActive);
    bool IsHandAlwaysActive() const;
    void SetIsHandAlwaysActive(bool isAlwaysActive);
    float Scale() const;
    void SetScale(float scale);
    int ImageIndex() const;
    void SetImageIndex(int index);
    float HandRotation() const;
    void SetHandRotation(float rotation);

    /// Runs once the first scene has loaded; there is nothing to prepare.
    static void Initialize() {}
};
