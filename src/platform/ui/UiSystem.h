#pragma once

/// The interface's engine system: in the layout pass it fits canvases and elements and rebuilds the draw lists that
/// changed; in the input pass it turns fingers into pointer events. Private to the engine layer; `Ui.h` offers what
/// others need.

#include "platform/object/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/PointerEvents.h"

#include <map>

namespace Engine::Ui {

class Canvas;
class Graphic;

class UiSystem final : public Object {
public:
    static UiSystem& Get();

    UiSystem();

    /// Back to front.
    const std::vector<CanvasDraw>& DrawLists() const { return _draws; }
    /// Fits and rebuilds now, as the layout pass does.
    void Layout();

    /// The graphics under a screen point, front to back.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    /// A graphic as a canvas shows it.
    struct Drawn {
        Graphic* graphic;
        Matrix4 toCanvas; ///< Local units to canvas units from the lower left corner.
        Rect clip;
        bool isClipped;
        GroupState group;
    };

    /// A root canvas, or a nested one with its own sorting order, and what it shows in drawing order.
    struct Layer {
        Canvas* canvas;
        Canvas* root;
        int sortingOrder;
        std::vector<Drawn> drawn;
    };

private:
    struct Built {
        std::uint64_t signature = 0;
        std::size_t index = 0; ///< In the draw lists.
    };

    std::vector<Layer> Collect(bool fits);
    void Build(const Layer& layer, CanvasDraw& draw) const;
    void ProcessPointers();

    std::vector<CanvasDraw> _draws;
    std::map<int, Built> _built; ///< By canvas instance id.
    std::map<int, PointerEventData> _pointers;
};

} // namespace Engine::Ui
