#pragma once

/// A panel that hides itself 10 seconds after it has appeared. Every appear starts another wait, and neither a hide
/// nor a new appear cancels one; a wait that ends after the panel is gone does nothing.

#include "interface/panels/BasePanel.h"

namespace Orvane::PanelSystem {

class HiddenPanel final : public BasePanel {
protected:
    void PostAppear() override;

private:
    Engine::Task HideLater();
};

} // namespace Orvane::PanelSystem
