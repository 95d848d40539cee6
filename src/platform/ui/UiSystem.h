#pragma once

/// The interface's engine system: in the layout pass it fits canvases and elements and rebuilds the draw lists that
/// changed; in the input pass it turns fingers into pointer events. Private to the engine layer; `Ui.h` offers what
/// others need.

#include "platform/Input.h"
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

    /// What a pass over the canvases fills. Kept from frame to frame, so that a frame like the last one allocates
    /// nothing; a pass run from inside another, by component code, has buffers of its own.
    struct Scratch {
        std::vector<Canvas*> canvases;
        std::vector<Layer> layers;
        std::vector<Layer> sorted;
        std::vector<std::size_t> order;
        std::vector<Transform*> children; ///< A stack: each node's children, copied above its parent's.
        std::vector<std::vector<Drawn>> spare;
        std::vector<RaycastResult> hits;
        bool isInUse = false;
    };

private:
    struct Built {
        int canvasId = 0;
        std::uint64_t signature = 0;
        std::size_t index = 0; ///< In the draw lists.
    };

    /// The layers back to front, in `scratch.sorted`.
    void Collect(bool fits, Scratch& scratch);
    /// Keeps the layers' lists for the next pass.
    static void Recycle(Scratch& scratch);
    void Build(const Layer& layer, CanvasDraw& draw) const;
    void RaycastInto(Vector2 screenPoint, Scratch& scratch, std::vector<RaycastResult>& hits);
    /// The front graphic under a screen point, or none.
    RaycastResult TopHit(Vector2 screenPoint);
    void LayoutWith(Scratch& scratch, std::vector<CanvasDraw>& draws, std::vector<Built>& built);
    void ProcessPointers();

    std::vector<CanvasDraw> _draws;
    std::vector<Built> _built;
    std::map<int, PointerEventData> _pointers;

    Scratch _scratch;
    std::vector<CanvasDraw> _nextDraws;
    std::vector<Built> _nextBuilt;
    bool _isLayingOut = false;
    std::vector<Touch> _touches;
    bool _isProcessingPointers = false;
};

} // namespace Engine::Ui
