#pragma once

/// A hand tutorial without a hand: a text bubble that pops in at its place, stays until it is told to disappear, and
/// pops out. It can be bound to an anchor and moved back onto it on request.

#include "core/utilities/IRepositionable.h"
#include "interface/tutorials/BaseHandTutorial.h"

namespace Orvane::TutorialSystem {

class BaseTextTutorial : public BaseHandTutorial, public Utilities::IRepositionable {
public:
    /// Whose local position the bubble takes on `Reposition`.
    Engine::Ref<Engine::Ui::RectTransform> anchorRT;

    /// A missing anchor changes nothing.
    void SetAnchor(Engine::Ref<Engine::Ui::RectTransform> anchor);
    /// Back onto the anchor at once; nothing without one.
    void Reposition() override;

    /// Only what a bubble needs; the order of the positions is left as it was.
    void SetDefaults() override;
    /// A bubble has no gesture.
    void PlayHandAnimation(bool /*isFirst*/) override {}

protected:
    void PreAppear() override;
    void PreDisappear() override;
};

} // namespace Orvane::TutorialSystem
