/*
 * Builds the pieces that the menu templates are put together from. Fill and Place set a rectangle,
 * Label and Picture add a child with one graphic, and the larger parts are made by calling these.
 * Colours, style numbers and fade settings are looked up by name in one shared JSON table, where
 * at() throws for a missing name. Purely decorative graphics turn raycasts off so that they do not
 * swallow taps, while the button faces leave that setting alone.
 */
#include "content/menus/MenuParts.h"

#include "interface/panels/extensions/FadePanelExtension.h"
#include "levels/menus/LevelIndicatorHandler.h"
#include "platform/Json.h"
#include "platform/assets/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Orvane::Content {

using Engine::GameObject;
using Engine::Vector2;
namespace Ui = Engine::Ui;

std::shared_ptr<const nlohmann::json> MenuTuning()
{
    return Engine::Resources::Cached("MenuTuning", [] { return Engine::ReadDataFile("tuning/menus.json"); });
}

Engine::Color MenuColor(const std::string& name)
{
    // get() returns a copy, so the result does not depend on the table, which this temporary
    // pointer may be the last to hold.
    return MenuTuning()->at("colors").at(name).get<Engine::Color>();
}

float MenuNumber(const std::string& name)
{
    return MenuTuning()->at("style").at(name).get<float>();
}

Ui::RectTransform& Fill(GameObject& object)
{
    // Adding only when absent lets this run on an object that already has a rectangle, such as a
    // template's root.
    auto& rect = object.GetOrAddComponent<Ui::RectTransform>();
    rect.Stretch();
    return rect;
}

Ui::RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 offset, Vector2 size)
{
    auto& rect = object.GetOrAddComponent<Ui::RectTransform>();
    // Both anchors are the same point, so the size delta is the rectangle's full size. With
    // anchors apart it would be added to the span between them.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return rect;
}

Ui::Image& Shade(GameObject& parent, Engine::Color color)
{
    GameObject& object = parent.CreateChild("Shade");
    Fill(object);
    auto& image = object.AddComponent<Ui::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Ui::Text& Label(GameObject& parent, std::string name, std::string text, float fontSize, Vector2 anchor, Vector2 offset,
                Vector2 size)
{
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchor, offset, size);
    auto& label = object.AddComponent<Ui::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(Ui::TextAlignment::MiddleCenter);
    label.SetColor(MenuColor("text"));
    label.SetRaycastTarget(false);
    return label;
}

// No sprite is set here: the caller gives the returned image its sprite, and the box then limits
// its size without distorting it.
Ui::Image& Picture(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size)
{
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchor, offset, size);
    auto& image = object.AddComponent<Ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Ui::Text& Title(GameObject& parent, std::string name, std::string text, float fontSize, Vector2 anchor, Vector2 offset,
                Vector2 size)
{
    Ui::Text& label = Label(parent, std::move(name), std::move(text), fontSize, anchor, offset, size);
    label.SetOutlineWidth(MenuNumber("titleOutline"));
    label.SetOutlineColor(MenuColor("ink"));
    return label;
}

// The label scales with the button's height: a 200 by 100 button gets a font size of 46, and a
// text box 176 wide whose centre lies 6 above the middle.
Ui::Button& LabelledButton(GameObject& parent, std::string name, std::string text, Vector2 anchor, Vector2 offset,
                           Vector2 size)
{
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchor, offset, size);
    auto& face = object.AddComponent<Ui::Image>();
    face.SetSprite("button");
    face.SetType(Ui::Image::Type::Sliced);
    face.SetColor(MenuColor("button"));
    auto& button = object.AddComponent<Ui::Button>();
    // On the raised face, above the button's darker lip.
    Ui::Text& label = Label(object, "Label", std::move(text), size.y * 0.46f, {0.5f, 0.5f}, {0, size.y * 0.06f},
                            size - Vector2(24, 0));
    // Label has already applied the general "text" colour, so the button's own must be set after
    // that call.
    label.SetColor(MenuColor("buttonText"));
    label.SetOutlineWidth(MenuNumber("buttonOutline"));
    label.SetOutlineColor(MenuColor("buttonInk"));
    return button;
}

// Adds only the face and the icon. Unlike LabelledButton it creates no object, sets no rectangle
// and adds no Button, which leaves those to the caller.
Ui::Image& RoundButton(GameObject& object, Engine::Color color, const std::string& icon, float iconSize)
{
    auto& face = object.AddComponent<Ui::Image>();
    face.SetSprite("round-button");
    face.SetColor(color);
    Picture(object, "Icon", {0.5f, 0.5f}, {0, iconSize * 0.08f}, {iconSize, iconSize}).SetSprite(icon);
    return face;
}

GameObject& Card(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size)
{
    GameObject& card = parent.CreateChild(std::move(name));
    Place(card, anchor, offset, size);
    const float spread = MenuNumber("shadowSpread");
    GameObject& shadow = card.CreateChild("Shadow");
    // The spread is added on both sides: with a spread of 10, a 400 by 300 card gets a 420 by 320
    // shadow. The drop then moves it down.
    Place(shadow, {0.5f, 0.5f}, {0, -MenuNumber("shadowDrop")}, size + Vector2(spread * 2));
    auto& soft = shadow.AddComponent<Ui::Image>();
    soft.SetSprite("card-shadow");
    soft.SetType(Ui::Image::Type::Sliced);
    soft.SetRaycastTarget(false);
    // Created after the shadow and before anything the caller adds, so that the face covers the
    // shadow and later children lie on the face.
    GameObject& face = card.CreateChild("Face");
    Fill(face);
    auto& image = face.AddComponent<Ui::Image>();
    image.SetSprite("card");
    image.SetType(Ui::Image::Type::Sliced);
    image.SetColor(MenuColor("card"));
    image.SetRaycastTarget(false);
    return card;
}

Ui::Text& Ribbon(GameObject& card, const std::string& text, Engine::Color color, float width)
{
    GameObject& ribbon = card.CreateChild("Ribbon");
    // Centred on the card's top edge, so half of the 84, which is 42, stands above the card.
    Place(ribbon, {0.5f, 1}, {0, 0}, {width, 84});
    auto& band = ribbon.AddComponent<Ui::Image>();
    band.SetSprite("button");
    band.SetType(Ui::Image::Type::Sliced);
    band.SetColor(color);
    band.SetRaycastTarget(false);
    // One line: a long title takes a smaller size rather than a second line.
    Ui::Text& title = Title(ribbon, "Title", text, 44, {0.5f, 0.5f}, {0, 4}, {width - 40, 70});
    title.SetWordWrapping(false);
    // Measured with wrapping already off, so the width is that of the whole line. For a width of
    // 300 the limit is 260: a title 325 wide at size 44 shrinks to 44 * 260 / 325 = 35.2. Titles
    // that fit keep their size.
    if (const float wide = title.PreferredSize().x; wide > width - 40)
        title.SetFontSize(title.FontSize() * (width - 40) / wide);
    return title;
}

Ui::Image& Chip(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size)
{
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchor, offset, size);
    auto& image = object.AddComponent<Ui::Image>();
    image.SetSprite("chip");
    image.SetType(Ui::Image::Type::Sliced);
    image.SetColor(MenuColor("chip"));
    image.SetRaycastTarget(false);
    return image;
}

Ui::Text& LevelChip(GameObject& parent)
{
    // The offset is to the chip's centre, so at a height of 60 it covers 32 to 92 below the
    // parent's top edge.
    Ui::Image& chip = Chip(parent, "Level", {0.5f, 1}, {0, -62}, {164, 60});
    auto& level = chip.AddComponent<StandardUiComponents::LevelIndicatorHandler>();
    // The text starts empty, and the handler keeps the reference to it. This must be set before
    // the return below dereferences it.
    level.levelText = Title(chip.GetGameObject(), "Text", "", 32, {0.5f, 0.5f}, {0, 2}, {144, 52});
    return *level.levelText;
}

PanelSystem::FadePanelExtension& AddFade(GameObject& root, const std::string& key)
{
    auto& fade = root.AddComponent<PanelSystem::FadePanelExtension>();
    // Overwrites the new component's fields from the entry for this key, which must exist.
    Engine::ReadFields(MenuTuning()->at("fades").at(key), fade);
    return fade;
}

} // namespace Orvane::Content
