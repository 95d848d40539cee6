/*
 * Turns the canvases in the scene into draw lists and routes touches to the objects under them.
 * Both paths start in Collect, which walks each root canvas into layers of graphics with their
 * matrix, clip and group state, sorted back to front. Layout then builds meshes into vertex lists,
 * keeping last pass's list for a layer whose signature is unchanged, while RaycastInto reads the
 * same layers from the front. ProcessPointers turns those hits into press, drag and click events.
 * Component code can call back in at many points, so the shared buffers carry in-use flags and a
 * nested call works on buffers of its own.
 */
#include "platform/ui/UiSystem.h"

#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/scene/Roster.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GlyphCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace Engine::Ui {

namespace {

// Rectangles that don't overlap give an empty one, not a negative size: x ranges 0 to 10 and 20 to
// 30 give min 20 and max raised from 10 to 20, so width 0.
Rect Intersect(Rect a, Rect b)
{
    const Vector2 min = glm::max(a.Min(), b.Min());
    const Vector2 max = glm::max(glm::min(a.Max(), b.Max()), min);
    return Rect::FromCorners(min, max);
}

// All four corners are placed, since under rotation any of them can be the outermost. The result
// is axis-aligned, so a rotated area is widened to the box around it.
Rect BoundsOf(const Matrix4& toCanvas, Rect area)
{
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector2 corner :
         {area.Min(), Vector2(area.x, area.y + area.height), area.Max(), Vector2(area.x + area.width, area.y)}) {
        const Vector2 placed(TransformPoint(toCanvas, {corner, 0}));
        min = glm::min(min, placed);
        max = glm::max(max, placed);
    }
    return Rect::FromCorners(min, max);
}

/// From a root canvas's world space to its units from the lower left corner.
Matrix4 WorldToCanvas(const Canvas& root)
{
    const RectTransform& rect = root.GetRectTransform();
    const Rect area = rect.GetRect();
    // The shift is applied after the inverse: in an area 800 wide with x = -400, local -400
    // becomes 0 and local 400 becomes 800.
    return glm::translate(Matrix4(1), Vector3(-area.x, -area.y, 0)) * Inverse(root.GetTransform().LocalToWorld());
}

/// Screen pixels per world unit at a point seen through a camera.
float PixelsPerWorldUnit(const Camera* camera, Vector3 at)
{
    if (!camera)
        return 1;
    const float height = float(Screen::Height());
    // orthographicSize is half the visible height: a size of 5 on a screen 1000 pixels high gives
    // 1000 / 10 = 100 pixels per unit.
    if (camera->orthographic)
        return camera->orthographicSize > 0 ? height / (2 * camera->orthographicSize) : 1;
    // The near plane is the least depth used, so a point level with the camera or behind it
    // doesn't divide by zero or turn the scale negative.
    const float depth = std::max(TransformPoint(camera->WorldToCameraMatrix(), at).z, camera->nearClipPlane);
    // At depth 10 with a field of view of 90 degrees the tangent is 1, so 1000 pixels of height
    // give 1000 / 20 = 50 per unit.
    return height / (2 * depth * std::tan(camera->fieldOfView * DegreesToRadians / 2));
}

// Works out how many screen pixels one of the graphic's units covers, which decides the resolution
// its mesh is made for. Only the x scale is looked at, without its sign, so a mirrored graphic
// gets the same value.
MeshContext ContextFor(const Graphic& graphic, const Canvas& root)
{
    MeshContext context;
    context.referencePixelsPerUnit = root.ReferencePixelsPerUnit();
    const float scale = std::abs(graphic.GetTransform().WorldScale().x);
    if (root.renderMode == RenderMode::WorldSpace) {
        context.pixelsPerUnit = scale * PixelsPerWorldUnit(root.EventCamera(), graphic.GetTransform().Position());
    } else {
        // Dividing by the root's world scale leaves the graphic's scale within the canvas, which
        // ScaleFactor then turns to pixels: 3 under a root of 2 with factor 2 gives 3 / 2 * 2 = 3.
        // A root scaled to zero gives 0.
        const float rootScale = std::abs(root.GetTransform().WorldScale().x);
        context.pixelsPerUnit = rootScale > 0 ? scale / rootScale * root.ScaleFactor() : 0;
    }
    return context;
}

// Each byte is folded in before the multiplication, so the result depends on order as well as
// content: the same graphics in another order give another hash.
void Mix(std::uint64_t& hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ull;
    }
}

// Hashes the bytes of the value itself, so T must be a plain value without pointers to its content
// or padding. Equal values with different bytes, such as 0 and -0, cost no more than a needless
// rebuild.
template <class T>
void Mix(std::uint64_t& hash, const T& value)
{
    Mix(hash, &value, sizeof value);
}

/// A new layer, with a list left by an earlier pass.
void AddLayer(UiSystem::Scratch& scratch, Canvas* canvas, Canvas* root, int sortingOrder)
{
    std::vector<UiSystem::Drawn> drawn;
    if (!scratch.spare.empty()) {
        drawn = std::move(scratch.spare.back());
        scratch.spare.pop_back();
    }
    // Growing the vector can move the layers, which is why the walk carries a layer's index and
    // not a reference.
    scratch.layers.push_back({canvas, root, sortingOrder, std::move(drawn)});
}

// One depth-first walk over a root canvas, appending to the scratch layers. Layer, group and clip
// are passed by value, so what a node changes reaches its descendants but not its siblings.
struct Walk {
    Canvas& root;
    Matrix4 worldToCanvas;
    bool fits;
    UiSystem::Scratch& scratch;

    void Visit(Transform& node, std::size_t layer, GroupState group, Rect clip, bool isClipped)
    {
        GameObject& object = node.GetGameObject();
        // The node's own flag is enough: Collect has checked the root's ancestors, and an inactive
        // node ends the walk before its children.
        if (!object.IsActiveSelf())
            return;
        // The root is left out because Collect has already added its layer. A disabled nested
        // canvas hides everything below it.
        if (Canvas* canvas = object.GetComponent<Canvas>().Get(); canvas && canvas != &root) {
            if (!canvas->IsEnabled())
                return;
            // Without overrideSorting a nested canvas goes on drawing into the layer it is in.
            // With it, the subtree gets a layer of its own but still inherits the clip and group
            // state from above.
            if (canvas->overrideSorting) {
                AddLayer(scratch, canvas, &root, canvas->sortingOrder);
                layer = scratch.layers.size() - 1;
            }
        }

        object.ForEachComponent<CanvasGroup>([&](const CanvasGroup& canvasGroup) {
            if (!canvasGroup.IsEnabled())
                return;
            // Starting afresh has to come before this group's own values are applied, or they
            // would be lost too.
            if (canvasGroup.IgnoreParentGroups())
                group = {};
            // Alphas multiply down the tree, so 0.5 inside 0.5 shows at 0.25. The two flags can
            // only be switched off by a nested group, unless it ignores its parents.
            group.alpha *= canvasGroup.Alpha();
            group.interactable = group.interactable && canvasGroup.Interactable();
            group.blocksRaycasts = group.blocksRaycasts && canvasGroup.BlocksRaycasts();
        });

        // Fitting can change the rectangle and the transform, so it comes before the matrix below
        // is taken and before the children, which are then fitted to a parent that is already
        // done.
        if (fits) {
            if (RectTransform* rect = object.GetComponent<RectTransform>().Get())
                rect->Follow();
            if (SafeArea* area = object.GetComponent<SafeArea>().Get(); area && area->IsEnabled())
                area->Fit();
            object.ForEachComponent<ContentSizeFitter>([](ContentSizeFitter& fitter) {
                if (fitter.IsEnabled()) {
                    // Width goes first because a preferred height can depend on it: Text measures
                    // its height wrapped at the current width.
                    fitter.SetLayoutHorizontal();
                    fitter.SetLayoutVertical();
                }
            });
        }

        const Matrix4 toCanvas = worldToCanvas * node.LocalToWorld();
        // A node's graphics are added ahead of its children's, so children are drawn over their
        // parent and are hit before it.
        object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.IsEnabled())
                scratch.layers[layer].drawn.push_back({&graphic, toCanvas, clip, isClipped, group});
        });

        // The mask takes effect after the node's own graphics were recorded, so it clips the
        // descendants and not the object it sits on.
        if (const RectMask* mask = object.GetComponent<RectMask>().Get(); mask && mask->IsEnabled()) {
            if (const RectTransform* rect = object.GetComponent<RectTransform>().Get()) {
                const Rect bounds = BoundsOf(toCanvas, rect->GetRect());
                // Both rectangles are in canvas units, so nested masks can be intersected whatever
                // transforms lie between them.
                clip = isClipped ? Intersect(clip, bounds) : bounds;
                isClipped = true;
            }
        }

        // A copy, since component code run by fitting may add or move children. By index: the children's own
        // copies go above it, and may move the stack.
        std::vector<Transform*>& stack = scratch.children;
        // Each call owns the range from first to end. With three children in slots 0 to 2, the
        // first child puts its own two in slots 3 and 4 and cuts the stack back to 3 before the
        // second is visited.
        const std::size_t first = stack.size();
        stack.insert(stack.end(), node.Children().begin(), node.Children().end());
        const std::size_t end = stack.size();
        for (std::size_t i = first; i < end; ++i)
            Visit(*stack[i], layer, group, clip, isClipped);
        stack.resize(first);
    }
};

/// Front first: overlays over the rest, then higher orders, then the later canvas.
bool IsInFront(const UiSystem::Layer& a, std::size_t aIndex, const UiSystem::Layer& b, std::size_t bIndex)
{
    const bool aOverlay = a.root->renderMode == RenderMode::ScreenSpaceOverlay;
    const bool bOverlay = b.root->renderMode == RenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay)
        return aOverlay;
    if (!aOverlay) {
        const Camera* aCamera = a.root->EventCamera();
        const Camera* bCamera = b.root->EventCamera();
        // Canvases without a camera are ordered as if theirs had depth 0.
        const float aDepth = aCamera ? aCamera->depth : 0;
        const float bDepth = bCamera ? bCamera->depth : 0;
        if (aDepth != bDepth)
            return aDepth > bDepth;
    }
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    // The index settles ties, so no two layers rank equal. A nested canvas's layer is added after
    // its root's and so lies in front of it at the same sorting order.
    return aIndex > bIndex;
}

} // namespace

UiSystem& UiSystem::Get()
{
    return Global<UiSystem>();
}

// Construction hooks the system into the frame: pointers are handled in the Input phase, lists are
// built in the Layout phase.
UiSystem::UiSystem()
{
    Runtime::Current().On(Phase::Layout).Subscribe(*this, &UiSystem::Layout);
    Runtime::Current().On(Phase::Input).Subscribe(*this, &UiSystem::ProcessPointers);
}

// Fills scratch.sorted with the layers, back to front. With fits set it also runs the fitting
// code, which can change the scene; without it the rectangles are taken as they are. The caller
// hands the lists back through Recycle when done.
void UiSystem::Collect(bool fits, Scratch& scratch)
{
    std::vector<Layer>& layers = scratch.layers;
    layers.clear();
    // Entries can be left over when component code threw in the middle of an earlier walk.
    scratch.children.clear();
    // A copy: fitting runs component code.
    scratch.canvases.assign(Roster<Canvas>::Members().begin(), Roster<Canvas>::Members().end());
    for (Canvas* canvas : scratch.canvases) {
        // Nested canvases are skipped here, since the walk of their root reaches them.
        if (!canvas->IsRootCanvas() || !canvas->GetGameObject().IsActiveInHierarchy())
            continue;
        // The canvas is fitted before WorldToCanvas reads its rectangle and transform, which the
        // whole walk then relies on.
        if (fits)
            canvas->Fit();
        AddLayer(scratch, canvas, canvas, canvas->sortingOrder);
        Walk walk{*canvas, WorldToCanvas(*canvas), fits, scratch};
        walk.Visit(canvas->GetTransform(), layers.size() - 1, {}, {}, false);
    }
    // Back to front, keeping the walk's order among equals. There are few layers, and an insertion sort needs no
    // memory of its own.
    std::vector<std::size_t>& order = scratch.order;
    order.resize(layers.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorts indices and leaves the layers in place, as IsInFront needs the original positions for
    // ties. Sorting orders 5, 0, 3 go from 0, 1, 2 to 1, 0, 2 and then to 1, 2, 0.
    for (std::size_t i = 1; i < order.size(); ++i) {
        const std::size_t moving = order[i];
        std::size_t j = i;
        for (; j > 0 && IsInFront(layers[order[j - 1]], order[j - 1], layers[moving], moving); --j)
            order[j] = order[j - 1];
        order[j] = moving;
    }
    scratch.sorted.clear();
    for (const std::size_t i : order)
        scratch.sorted.push_back(std::move(layers[i]));
    layers.clear();
}

// Clearing a list keeps its memory, which AddLayer hands out again on the next pass. Layers and
// their Drawn entries must not be used after this.
void UiSystem::Recycle(Scratch& scratch)
{
    for (Layer& layer : scratch.sorted) {
        layer.drawn.clear();
        scratch.spare.push_back(std::move(layer.drawn));
    }
    scratch.sorted.clear();
}

// Joins the meshes of a layer into one vertex and one index list, with a command for each run that
// shares texture, sprite and clip. The draw may still hold an older list, so it is emptied first
// and its memory reused.
void UiSystem::Build(const Layer& layer, CanvasDraw& draw) const
{
    draw.vertices.clear();
    draw.indices.clear();
    draw.commands.clear();
    for (const Drawn& drawn : layer.drawn) {
        Graphic& graphic = *drawn.graphic;
        const Mesh& mesh = graphic.GetMesh(ContextFor(graphic, *layer.root));
        if (mesh.IsEmpty() || drawn.group.alpha <= 0)
            continue;
        // Mesh indices count from zero within their own mesh, so they are shifted by this: after
        // one quad, the next quad's 0 to 3 become 4 to 7.
        const auto first = std::uint32_t(draw.vertices.size());
        Vector2 min(std::numeric_limits<float>::max());
        Vector2 max(std::numeric_limits<float>::lowest());
        for (const Vertex& vertex : mesh.vertices) {
            Vertex placed = vertex;
            placed.position = Vector2(TransformPoint(drawn.toCanvas, {vertex.position, 0}));
            // Rounded to the nearest step: 255 at a group alpha of 0.5 is 127.5 and becomes 128.
            placed.color.a = std::uint8_t(std::lround(float(vertex.color.a) * drawn.group.alpha));
            min = glm::min(min, placed.position);
            max = glm::max(max, placed.position);
            draw.vertices.push_back(placed);
        }
        const Rect bounds = Rect::FromCorners(min, max);
        // Drops a mesh that lies wholly outside its clip. Touching counts as outside: with the
        // clip ending at x = 100, a mesh starting at 100 is dropped.
        if (drawn.isClipped &&
            (bounds.x >= drawn.clip.x + drawn.clip.width || bounds.y >= drawn.clip.y + drawn.clip.height ||
             bounds.x + bounds.width <= drawn.clip.x || bounds.y + bounds.height <= drawn.clip.y)) {
            // Taking back the vertices is enough, because no index has been added for this mesh
            // yet.
            draw.vertices.resize(first);
            continue;
        }
        const auto firstIndex = std::uint32_t(draw.indices.size());
        for (const std::uint32_t index : mesh.indices)
            draw.indices.push_back(first + index);

        const TextureKind texture = graphic.Texture();
        const std::string_view sprite = graphic.SpriteName();
        // Only the last command can be extended, as joining an earlier one would change what is
        // drawn over what. Sprites A, A, B, A make three commands. Extending the count works
        // because indices are appended without gaps.
        if (!draw.commands.empty()) {
            DrawCommand& last = draw.commands.back();
            if (last.texture == texture && last.sprite == sprite && last.isClipped == drawn.isClipped &&
                (!drawn.isClipped || last.clip == drawn.clip)) {
                last.indexCount += std::uint32_t(mesh.indices.size());
                continue;
            }
        }
        DrawCommand command;
        command.texture = texture;
        command.sprite = std::string(sprite);
        command.clip = drawn.clip;
        command.isClipped = drawn.isClipped;
        command.firstIndex = firstIndex;
        command.indexCount = std::uint32_t(mesh.indices.size());
        draw.commands.push_back(std::move(command));
    }
}

namespace {

/// Marks a buffer in use for as long as it lives, also when component code throws.
class InUse {
public:
    explicit InUse(bool& flag) : _flag(flag) { _flag = true; }
    // A copy would clear the flag when it died, while the first holder was still using the buffer.
    InUse(const InUse&) = delete;
    InUse& operator=(const InUse&) = delete;
    ~InUse() { _flag = false; }

private:
    bool& _flag;
};

} // namespace

void UiSystem::Layout()
{
    // A layout holds both flags and a raycast only the scratch, so either one means that this call
    // came from code run in the middle of a pass. It then works on local buffers and leaves those
    // of the outer call alone.
    if (_isLayingOut || _scratch.isInUse) {
        Scratch scratch;
        std::vector<CanvasDraw> draws;
        std::vector<Built> built;
        LayoutWith(scratch, draws, built);
        return;
    }
    const InUse layingOut(_isLayingOut);
    const InUse inUse(_scratch.isInUse);
    LayoutWith(_scratch, _nextDraws, _nextBuilt);
}

// Fills draws and built, then swaps them with the members, so the caller's vectors end up with the
// previous lists and their memory serves the next pass. Up to five passes are made while the glyph
// atlas reports itself full.
void UiSystem::LayoutWith(Scratch& scratch, std::vector<CanvasDraw>& draws, std::vector<Built>& built)
{
    GlyphCache& glyphs = GlyphCache::Get();
    // A full atlas is cleared of glyphs no longer shown and the pass run again; when that is not enough, it grows.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Fitting runs on the first pass only; later ones repeat the drawing with the rectangles
        // it left.
        Collect(attempt == 0, scratch);
        draws.clear();
        built.clear();
        for (const Layer& layer : scratch.sorted) {
            const Canvas& root = *layer.root;
            std::uint64_t signature = 1469598103934665603ull;
            for (const Drawn& drawn : layer.drawn) {
                // GetMesh is called ahead of MeshVersion, so that a mesh it brings up to date is
                // seen in the signature.
                drawn.graphic->GetMesh(ContextFor(*drawn.graphic, root));
                Mix(signature, drawn.graphic->InstanceID());
                Mix(signature, drawn.graphic->MeshVersion());
                Mix(signature, drawn.toCanvas);
                // Alpha is the one part of the group state that affects the picture. The
                // interactable and raycast flags are left out, since raycasts collect them anew.
                Mix(signature, drawn.group.alpha);
                Mix(signature, drawn.clip);
                Mix(signature, drawn.isClipped);
            }
            const int id = layer.canvas->InstanceID();
            CanvasDraw draw;
            // Looked up by canvas and not by position, so a layer keeps its list when others are
            // added, removed or reordered around it.
            const auto found =
                std::find_if(_built.begin(), _built.end(), [&](const Built& last) { return last.canvasId == id; });
            // The last frame's list is kept when nothing in it changed, and its memory is reused when something did.
            const bool isKnown = found != _built.end() && found->index < _draws.size();
            // This leaves an empty shell in _draws, which is of no matter as the whole vector is
            // replaced after the loop.
            if (isKnown)
                draw = std::move(_draws[found->index]);
            if (!isKnown || found->signature != signature)
                Build(layer, draw);

            // These are set on each pass, also for a list that is kept, because the signature
            // doesn't cover them. Vertices are relative to the canvas, so a canvas that moves in
            // the world needs a new toWorld but no rebuild.
            const Rect area = root.GetRectTransform().GetRect();
            draw.mode = root.renderMode;
            draw.sortingOrder = layer.sortingOrder;
            draw.size = area.Size();
            draw.scale = root.ScaleFactor();
            // The reverse of WorldToCanvas: the lower left corner, 0, 0 in canvas units, goes back
            // to the rectangle's own corner and from there to the world.
            draw.toWorld = root.GetTransform().LocalToWorld() * glm::translate(Matrix4(1), Vector3(area.x, area.y, 0));
            draw.camera = root.renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : root.EventCamera();
            // The index is the place the draw takes on the next line, so the two must stay in this
            // order. Both vectors are swapped together below, which keeps the index valid.
            built.push_back({id, signature, draws.size()});
            draws.push_back(std::move(draw));
        }
        Recycle(scratch);
        std::swap(_draws, draws);
        std::swap(_built, built);
        if (!glyphs.IsFull())
            return;
        glyphs.MakeRoom(attempt > 0);
        // With no signatures to match, the next pass builds each layer again and doesn't keep
        // vertices made for the atlas as it was.
        _built.clear();
    }
}

std::vector<RaycastResult> UiSystem::RaycastAll(Vector2 screenPoint)
{
    std::vector<RaycastResult> hits;
    if (_scratch.isInUse) {
        Scratch scratch;
        RaycastInto(screenPoint, scratch, hits);
    } else {
        const InUse inUse(_scratch.isInUse);
        RaycastInto(screenPoint, _scratch, hits);
    }
    return hits;
}

// Collects the scene as it stands now, without fitting, and lists hits from front to back. They
// are judged by rectangle, not by mesh.
void UiSystem::RaycastInto(Vector2 screenPoint, Scratch& scratch, std::vector<RaycastResult>& hits)
{
    hits.clear();
    Collect(false, scratch);
    const std::vector<Layer>& layers = scratch.sorted;
    // Layers and graphics are stored back to front, so both loops run backwards. For three layers
    // l takes 2, 1, 0, and an empty list is never entered.
    for (std::size_t l = layers.size(); l-- > 0;) {
        const Layer& layer = layers[l];
        Canvas& root = *layer.root;
        // Stands as it is for an overlay, and for a camera canvas that has no camera: there the
        // screen point serves as the world point.
        Vector3 world{screenPoint, 0};
        if (root.renderMode != RenderMode::ScreenSpaceOverlay) {
            const Camera* camera = root.EventCamera();
            if (root.renderMode == RenderMode::WorldSpace && !camera)
                continue;
            if (camera) {
                const Ray ray = camera->ScreenPointToRay(screenPoint);
                const Transform& plane = root.GetTransform();
                const float facing = Dot(ray.direction, plane.Forward());
                // A ray almost parallel to the canvas has no usable crossing, and the division
                // below would blow up.
                if (std::abs(facing) < 1e-6f)
                    continue;
                // Distance along the ray to the canvas plane: a plane 10 away along its normal is
                // 10 off when met head on, and 20 off at a facing of 0.5. A negative result lies
                // behind the ray's start.
                const float distance = Dot(plane.Position() - ray.origin, plane.Forward()) / facing;
                if (distance < 0)
                    continue;
                world = ray.PointAt(distance);
            }
        }
        const Vector2 point(TransformPoint(WorldToCanvas(root), world));
        for (std::size_t d = layer.drawn.size(); d-- > 0;) {
            const Drawn& drawn = layer.drawn[d];
            Graphic& graphic = *drawn.graphic;
            // Alpha isn't asked, so a fully faded graphic still takes hits unless its group stops
            // blocking raycasts.
            if (!graphic.RaycastTarget() || !drawn.group.blocksRaycasts)
                continue;
            if (drawn.isClipped && !(point.x >= drawn.clip.x && point.x <= drawn.clip.x + drawn.clip.width &&
                                     point.y >= drawn.clip.y && point.y <= drawn.clip.y + drawn.clip.height))
                continue;
            // The point is taken back into the graphic's own space, so a rotated or scaled graphic
            // is tested against its true rectangle and not the box around it.
            const Vector2 local(TransformPoint(Inverse(drawn.toCanvas), {point, 0}));
            const Rect area = graphic.GetRectTransform().GetRect();
            if (local.x < area.x || local.x > area.x + area.width || local.y < area.y || local.y > area.y + area.height)
                continue;
            RaycastResult hit;
            hit.graphic = graphic;
            hit.gameObject = graphic.GetGameObject();
            hit.canvas = *layer.canvas;
            hit.worldPosition = world;
            hit.screenPosition = screenPoint;
            hit.sortingOrder = layer.sortingOrder;
            // A graphic that isn't interactable is still reported, so it covers what lies behind
            // it; the receiver decides what to do with the flag.
            hit.isInteractable = drawn.group.interactable;
            hits.push_back(hit);
        }
    }
    Recycle(scratch);
}

// Keeps the hits in the scratch to spare an allocation per call. The result is returned by value,
// since the next call overwrites them.
RaycastResult UiSystem::TopHit(Vector2 screenPoint)
{
    if (_scratch.isInUse) {
        const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
        return hits.empty() ? RaycastResult{} : hits.front();
    }
    const InUse inUse(_scratch.isInUse);
    RaycastInto(screenPoint, _scratch, _scratch.hits);
    return _scratch.hits.empty() ? RaycastResult{} : _scratch.hits.front();
}

void UiSystem::ProcessPointers()
{
    const int threshold = EventSystem::DragThreshold();
    // A copy, since handlers may run game code that reports input.
    std::vector<Touch> own;
    std::vector<Touch>& touches = _isProcessingPointers ? own : _touches;
    const InUse processing(_isProcessingPointers);
    touches.assign(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches) {
        PointerEventData& data = _pointers[touch.fingerId];
        data.pointerId = touch.fingerId;
        // Taken before the position is overwritten: from 100, 50 to 110, 50 gives 10, 0. A new
        // touch discards this with the reset below.
        data.delta = touch.position - data.position;
        data.position = touch.position;

        // Called at press and release only, so pointerCurrentRaycast keeps the press's hit while
        // the finger moves.
        const auto current = [&] {
            data.pointerCurrentRaycast = TopHit(touch.position);
            return data.pointerCurrentRaycast.gameObject.Get();
        };

        if (touch.phase == TouchPhase::Began) {
            data = PointerEventData{};
            data.pointerId = touch.fingerId;
            data.position = touch.position;
            data.pressPosition = touch.position;
            data.eligibleForClick = true;
            GameObject* hit = current();
            data.pointerPressRaycast = data.pointerCurrentRaycast;
            data.rawPointerPress = hit;
            if (hit) {
                const Graphic* graphic = data.pointerCurrentRaycast.graphic.Get();
                if (graphic && graphic->ClaimsFinger() && data.pointerCurrentRaycast.isInteractable)
                    Input::ClaimFinger(touch.fingerId);
                GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
                    hit, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
                // An object that handles clicks but not presses still counts as pressed, otherwise
                // the release could never click it.
                if (!pressed)
                    pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
                data.pointerPress = pressed;
                // Looked up apart from the press, so a button inside a draggable list can take the
                // press while the list is ready to take the drag.
                data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
                if (GameObject* drag = data.pointerDrag.Get())
                    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                        *drag,
                        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
            }
            continue;
        }

        // With a threshold of 10 and a press at 100, 100, a finger at 106, 108 is exactly 10 away
        // and past it, while 106, 107 is not.
        const bool isPastThreshold =
            !data.useDragThreshold || Length(touch.position - data.pressPosition) >= float(threshold);
        // Once lost, the click doesn't come back when the finger returns. The position check keeps
        // a finger that hasn't moved clickable when the threshold is zero or not used.
        if (data.eligibleForClick && isPastThreshold && touch.position != data.pressPosition)
            data.eligibleForClick = false;

        // Ended is included so that a swipe reported only at its end still begins a drag; it then
        // gets OnBeginDrag and OnEndDrag with no OnDrag between.
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) {
            GameObject* drag = data.pointerDrag.Get();
            if (drag && !data.dragging && isPastThreshold && touch.position != data.pressPosition) {
                ExecuteEvents::Execute<IBeginDragHandler>(
                    *drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
                data.dragging = true;
                // The press goes to the drag: what was pressed hears its release now.
                if (GameObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
                    ExecuteEvents::Execute<IPointerUpHandler>(
                        *pressed, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
                    // Cleared so that the release below sends neither a second OnPointerUp nor a
                    // click.
                    data.pointerPress = nullptr;
                }
            }
            // pointerDrag is tested again, as the handlers run just before may have changed it.
            if (data.dragging && touch.phase == TouchPhase::Moved && data.pointerDrag)
                ExecuteEvents::Execute<IDragHandler>(*data.pointerDrag,
                                                     [&](IDragHandler& handler) { handler.OnDrag(data); });
        }

        if (touch.phase != TouchPhase::Ended)
            continue;

        GameObject* released = current();
        if (GameObject* pressed = data.pointerPress.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(*pressed,
                                                      [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            GameObject* clicked = ExecuteEvents::GetEventHandler<IPointerClickHandler>(released);
            // A click needs the finger to come up over the object that was pressed. OnPointerUp
            // may have cleared pointerPress, so the null check stops two nulls from counting as a
            // match.
            if (data.eligibleForClick && clicked == data.pointerPress.Get() && clicked)
                ExecuteEvents::Execute<IPointerClickHandler>(
                    *clicked, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        }
        if (data.dragging && data.pointerDrag)
            ExecuteEvents::Execute<IEndDragHandler>(*data.pointerDrag,
                                                    [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
        _pointers.erase(touch.fingerId);
    }
    // Forgets fingers that Input no longer knows, so that an entry can't outlive its touch when no
    // Ended was seen for it.
    std::erase_if(_pointers, [&](const auto& entry) { return !Input::FindTouch(entry.first); });
}

} // namespace Engine::Ui
