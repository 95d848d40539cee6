/*
 * Sets the event system's drag threshold in proportion to the screen's density, at Awake or
 * whenever UpdatePixelDrag is called with another density.
 */
#include "core/components/AdaptingEventSystemDragThreshold.h"

#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/math/Scalar.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

#include <cmath>

namespace Orvane::Utilities {

void AdaptingEventSystemDragThreshold::Awake()
{
    // A reference set beforehand wins; the lookup only fills a gap.
    if (!eventSystem)
        eventSystem = GetComponent<Engine::Ui::EventSystem>();
    if (runOnAwake)
        UpdatePixelDrag(Engine::Screen::Dpi());
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi)
{
    // The lookup in Awake may have found nothing, in which case the threshold stays as it was.
    if (!eventSystem) {
        Engine::Log::Info("Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned "
                          "to the script");
        return;
    }
    // Half to even is what the default rounding mode does.
    eventSystem->pixelDragThreshold =
        Engine::Saturate<int>(std::nearbyint(referencePixelDrag * (screenDpi / float(referenceDPI))));
}

} // namespace Orvane::Utilities
