#pragma once

/// The enabled virtual cameras in the order they were enabled. Private to the engine layer.

#include <vector>

namespace Engine {

class VirtualCamera;

class LiveCameras {
public:
    /// On top, whether or not it was there already.
    static void Enable(VirtualCamera& camera);
    static void Disable(VirtualCamera& camera);
    /// The one enabled last, or null.
    static VirtualCamera* Top();

private:
    std::vector<VirtualCamera*> _order;
};

} // namespace Engine
