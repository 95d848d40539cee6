/*
 * Builds the loading screen and the menus as object trees under a canvas, in code, with sizes,
 * colours and texts taken from `MenuLook`. Small helpers make one image, one label or one fading
 * full-screen panel, and the two build functions put these together. They then hand the parts to
 * the menu components through public fields, so a component finds its labels and images already
 * set. Behaviour such as showing, hiding and retrying lies with those components; here they are
 * only created and connected.
 */
#include "content/interface/Interface.h"

#include "content/interface/MenuLook.h"
#include "interface/panels/LoadingPanel.h"
#include "interface/panels/extensions/FadePanelExtension.h"
#include "interface/panels/extensions/MaskFadePanelExtension.h"
#include "levels/menus/GameFailMenu.h"
#include "levels/menus/GamePlayMenu.h"
#include "levels/menus/GameWonMenu.h"
#include "levels/menus/HomeMenu.h"
#include "levels/menus/LevelIndicatorHandler.h"
#include "levels/menus/PauseMenu.h"
#include "levels/menus/RetryButtonHandler.h"
#include "platform/Json.h"
#include "platform/Ui.h"
#include "platform/assets/Resources.h"

namespace Orvane::Content {

namespace {

using namespace Engine;

// Reuses a rect that the object already has, so the call never asks for a second one.
Ui::RectTransform& FullScreen(GameObject& object)
{
    auto& rect = object.GetOrAddComponent<Ui::RectTransform>();
    rect.Stretch();
    return rect;
}

// A zero `size`, the default, means "fill the parent" and not "invisible": `{160, 160}` gives a
// fixed box, while leaving it out stretches the image over the whole parent.
Ui::Image& NewImage(GameObject& parent, std::string name, Color color, Vector2 size = {})
{
    GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<Ui::RectTransform>();
    if (size == Vector2{})
        rect.Stretch();
    else
        rect.SetSizeDelta(size);
    auto& image = object.AddComponent<Ui::Image>();
    image.SetColor(color);
    return image;
}

// The box is 500 wide and twice the font size high, so text of size 36 gets 500 by 72. `position`
// moves the box from its anchor, with positive y upward.
Ui::Text& NewText(GameObject& parent, std::string name, std::string text, float size, Vector2 position)
{
    const MenuLook& look = MenuLook::Get();
    GameObject& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<Ui::RectTransform>();
    rect.SetSizeDelta({500, size * 2});
    rect.SetAnchoredPosition(position);
    auto& label = object.AddComponent<Ui::Text>();
    label.SetFontSize(size);
    label.SetColor(look.textColor);
    label.SetAlignment(Ui::TextAlignment::MiddleCenter);
    label.SetText(std::move(text));
    return label;
}

/// A full-screen menu that fades in and out over a shade of the game.
template <class Menu>
Menu& NewMenu(GameObject& canvas, std::string name, bool shaded)
{
    const MenuLook& look = MenuLook::Get();
    GameObject& object = canvas.CreateChild(std::move(name));
    FullScreen(object);
    Menu& menu = object.AddComponent<Menu>();
    auto& fade = object.AddComponent<PanelSystem::FadePanelExtension>();
    fade.appearDuration = look.fadeSeconds;
    fade.disappearDuration = look.fadeSeconds;
    // Made before the caller adds titles and buttons, so the shade comes first among the panel's
    // children. It takes no raycasts, so a tap on it is not caught by the shade itself.
    if (shaded)
        NewImage(object, "Shade", look.shadeColor).SetRaycastTarget(false);
    return menu;
}

} // namespace

// Starts from the defaults in the struct and lets `ReadFields` fill it from the file. The result
// is kept under the key "MenuLook", so callers can take the reference each time they need it.
const MenuLook& MenuLook::Get()
{
    return *Resources::Cached("MenuLook", [] {
        MenuLook read;
        ReadFields(ReadDataFile("interface/Menus.json"), read);
        return read;
    });
}

// Turns the given object itself into the canvas rather than adding a child, and hands it back so
// that the call can be passed straight on to a build function.
GameObject& NewScreenCanvas(GameObject& object, int sortingOrder)
{
    object.AddComponent<Ui::CanvasScaler>();
    object.AddComponent<Ui::Canvas>().sortingOrder = sortingOrder;
    return object;
}

void BuildLoadingPanel(GameObject& canvas)
{
    const MenuLook& look = MenuLook::Get();
    GameObject& object = canvas.CreateChild("LoadingPanel");
    FullScreen(object);
    auto& panel = object.AddComponent<PanelSystem::LoadingPanel>();
    auto& mask = object.AddComponent<PanelSystem::MaskFadePanelExtension>();
    mask.backgroundImage = NewImage(object, "Background", look.loadingColor);
    // The panel and its mask extension must share the same two marks, hence the double
    // assignments. Both marks have one size and place, with the coloured one made second.
    panel.loadingImage = mask.loadingImage = NewImage(object, "Mark", look.markColor, {160, 160});
    panel.coloredLoadingImage = mask.coloredLoadingImage = NewImage(object, "ColoredMark", look.markColor, {160, 160});
    mask.loadingImage->SetSprite("circle");
    mask.coloredLoadingImage->SetSprite("circle");
}

void BuildMenus(GameObject& canvas)
{
    const MenuLook& look = MenuLook::Get();

    auto& home = NewMenu<MenuSystem::HomeMenu>(canvas, "HomeMenu", false);
    GameObject& tapArea = home.GetGameObject().CreateChild("Background");
    FullScreen(tapArea);
    // The clear image gives the button an area as large as the screen to be tapped, without hiding
    // the game.
    tapArea.AddComponent<Ui::Image>().SetColor(Color::Clear);
    home.backgroundButton = tapArea.AddComponent<Ui::Button>();
    NewText(home.GetGameObject(), "Play", look.homeText, look.textSize, {0, -250});

    auto& playing = NewMenu<MenuSystem::GamePlayMenu>(canvas, "GamePlayMenu", false);
    Ui::Text& level = NewText(playing.GetGameObject(), "Level", "", look.textSize, {0, 420});
    // The label starts empty and is handed to the handler on its own object.
    level.GetGameObject().AddComponent<StandardUiComponents::LevelIndicatorHandler>().levelText = level;

    NewMenu<MenuSystem::PauseMenu>(canvas, "PauseMenu", true);

    auto& won = NewMenu<MenuSystem::GameWonMenu>(canvas, "GameWonMenu", true);
    NewText(won.GetGameObject(), "Title", look.wonText, look.titleSize, {0, 200});
    won.emojiImage = NewImage(won.GetGameObject(), "Emoji", look.markColor, {160, 160});
    won.emojiImage->SetSprite("circle");

    auto& fail = NewMenu<MenuSystem::GameFailMenu>(canvas, "GameFailMenu", true);
    // This label and the consolation one start empty and go to the menu component, along with the
    // lines for the latter; only the title has its fixed text here.
    fail.levelText = NewText(fail.GetGameObject(), "Level", "", look.titleSize, {0, 300});
    NewText(fail.GetGameObject(), "Title", look.failText, look.textSize, {0, 200});
    fail.consolationText = NewText(fail.GetGameObject(), "Consolation", "", look.textSize, {0, -100});
    fail.consolationTexts = look.consolationTexts;
    fail.emojiImage = NewImage(fail.GetGameObject(), "Emoji", look.markColor, {160, 160});
    fail.emojiImage->SetSprite("circle");

    Ui::Image& retry = NewImage(fail.GetGameObject(), "RetryButton", look.markColor, {320, 110});
    retry.GetRectTransform().SetAnchoredPosition({0, -300});
    NewText(retry.GetGameObject(), "Label", look.retryText, look.textSize, {});
    // Handler and button share one object, so the subscription's two ends live and die together.
    // The label is a child of the button and moves with it.
    auto& handler = retry.GetGameObject().AddComponent<StandardUiComponents::RetryButtonHandler>();
    retry.GetGameObject().AddComponent<Ui::Button>().OnClick().Subscribe(
        handler, &StandardUiComponents::RetryButtonHandler::OnRetryButtonClick);
}

} // namespace Orvane::Content
