/*
 * Keeps the enabled cameras in one global list whose back is on top, so disabling the top one
 * hands its place to the camera enabled before it.
 */
#include "platform/cameras/LiveCameras.h"

#include "platform/runtime/Global.h"

#include <algorithm>

namespace Engine {

void LiveCameras::Enable(VirtualCamera& camera)
{
    std::vector<VirtualCamera*>& order = Global<LiveCameras>()._order;
    // Erased first, so a camera enabled twice still stands in the list once.
    std::erase(order, &camera);
    order.push_back(&camera);
}

void LiveCameras::Disable(VirtualCamera& camera)
{
    std::erase(Global<LiveCameras>()._order, &camera);
}

VirtualCamera* LiveCameras::Top()
{
    const std::vector<VirtualCamera*>& order = Global<LiveCameras>()._order;
    return order.empty() ? nullptr : order.back();
}

} // namespace Engine
