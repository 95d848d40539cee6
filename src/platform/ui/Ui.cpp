/*
 * Thin entry points that forward to the one UiSystem and the one GlyphCache; a call to RebuildNow
 * runs a whole layout pass immediately.
 */
#include "platform/Ui.h"

#include "platform/ui/GlyphCache.h"
#include "platform/ui/UiSystem.h"

namespace Engine::Ui {

const std::vector<CanvasDraw>& DrawLists()
{
    return UiSystem::Get().DrawLists();
}

const GlyphAtlas& Atlas()
{
    return GlyphCache::Get().Atlas();
}

void RebuildNow()
{
    UiSystem::Get().Layout();
}

std::vector<RaycastResult> RaycastAll(Vector2 screenPoint)
{
    return UiSystem::Get().RaycastAll(screenPoint);
}

} // namespace Engine::Ui
