#pragma once

/// The interface toolkit: canvases of rectangles, images and texts, controls that the pointer drives, and the draw
/// lists that the renderer shows.

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Markup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace Engine::Ui {

/// Every canvas's draw list as the last layout pass left it, back to front.
const std::vector<CanvasDraw>& DrawLists();
const GlyphAtlas& Atlas();

/// Fits and rebuilds the draw lists now, as the layout pass does each frame.
void RebuildNow();

/// The graphics under a screen point, front to back.
std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

} // namespace Engine::Ui
