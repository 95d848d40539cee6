/*
 * Builds the finger overlay on a canvas of its own: two images for the hand and its shadow, and
 * two empty markers at opposite corners. The controller on the root receives them all, along with
 * the hand sprites to choose from. Nothing here takes touches or is visible at first.
 */
#include "content/finger/FingerOverlayTemplate.h"

#include "content/menus/MenuParts.h"
#include "platform/Ui.h"

namespace Orvane::Content {

using Engine::GameObject;
namespace Ui = Engine::Ui;

namespace {

/// Its colour as authored is transparent: the overlay fades it in.
Ui::Image& Hand(GameObject& root, std::string name, Engine::Color color)
{
    GameObject& object = root.CreateChild(std::move(name));
    object.AddComponent<Ui::RectTransform>();
    auto& image = object.AddComponent<Ui::Image>();
    // Only the alpha is cleared; the colour itself stays, so a fade has to change nothing but the
    // alpha.
    image.SetColor(color.WithAlpha(0));
    // The hand lies over the very things it points at, and must let touches through to them.
    image.SetRaycastTarget(false);
    return image;
}

// A marker without size, held by its anchor: {0, 0} is the bottom left and {1, 1} the top right,
// at whatever size the canvas takes.
Engine::Ref<Engine::Transform> Corner(GameObject& root, std::string name, Engine::Vector2 anchor)
{
    GameObject& object = root.CreateChild(std::move(name));
    Place(object, anchor, {0, 0}, {0, 0});
    return object.GetTransform();
}

} // namespace

Engine::Template<FingerSystem::FingerController> FingerOverlayTemplate()
{
    return {"FingerController", [](GameObject& root) -> FingerSystem::FingerController& {
                root.AddComponent<Ui::CanvasScaler>().screenMatchMode = Ui::CanvasScaler::ScreenMatchMode::Expand;
                auto& canvas = root.AddComponent<Ui::Canvas>();
                canvas.sortingOrder = 2000;
                auto& overlay = root.AddComponent<FingerSystem::FingerController>();
                // The order fixes the indices: light is 0, dark 1, outline 2. Keep it when adding
                // a sprite.
                for (const char* name : {"hand-light", "hand-dark", "hand-outline"})
                    overlay.handSprites.push_back(Ui::Sprites::Load(name));
                // Created before the hand, so that the hand, the later sibling, draws over it.
                overlay.shadowImage = Hand(root, "Shadow", Engine::Color::Black);
                overlay.handImage = Hand(root, "Hand", Engine::Color::White);
                overlay.screenPosBottomLeft = Corner(root, "BottomLeft", {0, 0});
                overlay.screenPosTopRight = Corner(root, "TopRight", {1, 1});
                return overlay;
            }};
}

} // namespace Orvane::Content
