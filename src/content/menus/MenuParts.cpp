#include "content/menus/MenuParts.h"

#include "interface/panels/extensions/FadePanelExtension.h"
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
    return MenuTuning()->at("colors").at(name).get<Engine::Color>();
}

Ui::RectTransform& Fill(GameObject& object)
{
    auto& rect = object.GetOrAddComponent<Ui::RectTransform>();
    rect.Stretch();
    return rect;
}

Ui::RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 offset, Vector2 size)
{
    auto& rect = object.GetOrAddComponent<Ui::RectTransform>();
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

Ui::Image& Picture(GameObject& parent, std::string name, Vector2 anchor, Vector2 offset, Vector2 size)
{
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchor, offset, size);
    auto& image = object.AddComponent<Ui::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

Ui::Button& LabelledButton(GameObject& parent, std::string name, std::string text, Vector2 anchor, Vector2 offset,
                           Vector2 size)
{
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchor, offset, size);
    object.AddComponent<Ui::Image>().SetColor(MenuColor("button"));
    auto& button = object.AddComponent<Ui::Button>();
    Ui::Text& label = Label(object, "Label", std::move(text), size.y * 0.5f, {0.5f, 0.5f}, {0, 0}, size);
    label.SetColor(MenuColor("buttonText"));
    return button;
}

PanelSystem::FadePanelExtension& AddFade(GameObject& root, const std::string& key)
{
    auto& fade = root.AddComponent<PanelSystem::FadePanelExtension>();
    Engine::ReadFields(MenuTuning()->at("fades").at(key), fade);
    return fade;
}

} // namespace Orvane::Content
