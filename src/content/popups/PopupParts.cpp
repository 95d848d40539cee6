/*
 * Builds the common pieces of a popup: its faded root, the shade behind it, a card with a ribbon,
 * a close button and rows with a switch. Colours, texts, numbers and animation settings are looked
 * up by name in one tuning file, which every lookup reaches through the same cached reader. The
 * functions add to objects that the caller passes in, and where a piece must act on the popup,
 * they connect it by a callback or through its list of extensions.
 */
#include "content/popups/PopupParts.h"

#include "content/menus/MenuParts.h"
#include "interface/buttons/BaseToggleButton.h"
#include "interface/buttons/CustomToggleButtonBehaviour.h"
#include "interface/buttons/DefaultButton.h"
#include "interface/panels/extensions/FadePanelExtension.h"
#include "interface/panels/extensions/ScalePanelExtension.h"
#include "interface/popups/BasePopup.h"
#include "platform/Json.h"
#include "platform/Ui.h"
#include "platform/assets/Resources.h"

namespace Orvane::Content {

using Engine::GameObject;
using Engine::Vector2;
namespace Ui = Engine::Ui;

namespace {

/// Read once, and kept while anything holds it.
std::shared_ptr<const Engine::Json> Tuning()
{
    return Engine::Resources::Cached("PopupTuning", [] { return Engine::ReadDataFile("tuning/popups.json"); });
}

Ui::Text& Ink(Ui::Text& label, const std::string& color = "ink")
{
    label.SetColor(PopupColor(color));
    return label;
}

void PlayOnCallback(PopupSystem::BasePopup& popup, bool isAppear, std::string_view sound);

} // namespace

Engine::Color PopupColor(const std::string& name)
{
    // The pointer from Tuning() lasts until the end of this statement, so the value is copied out
    // here. A reference into the file kept for longer could outlive it. A name that the file lacks
    // throws.
    return Tuning()->at("colors").at(name).get<Engine::Color>();
}

std::string PopupText(const std::string& name)
{
    return Tuning()->at("texts").at(name).get<std::string>();
}

float PopupNumber(const std::string& name)
{
    return Tuning()->at(name).get<float>();
}

// `fade` names an entry under "fades", so popups can fade differently while they share the same
// two sounds.
void PopupRoot(GameObject& root, PopupSystem::BasePopup& popup, const std::string& fade)
{
    Fill(root);
    auto& extension = root.AddComponent<PanelSystem::FadePanelExtension>();
    Engine::ReadFields(Tuning()->at("fades").at(fade), extension);
    PlayOnCallback(popup, true, "PopupAppear");
    PlayOnCallback(popup, false, "PopupDisappear");
}

Ui::Image& PopupShade(GameObject& root, Engine::Color color)
{
    GameObject& object = root.CreateChild("Background");
    Fill(object);
    auto& image = object.AddComponent<Ui::Image>();
    image.SetColor(color);
    return image;
}

// `title` is a name among the tuning's texts, not the words themselves. The card must come with a
// descendant called "Face" that has an image, because the result of the search is used unchecked.
GameObject& PopupCard(GameObject& root, PopupSystem::BasePopup& popup, Vector2 size, const std::string& title)
{
    GameObject& card = Card(root, "Card", {0.5f, 0.5f}, {0, 20}, size);
    // A tap on the card is not a tap on the background, which would close the popup.
    card.FindDescendant("Face")->GetComponent<Ui::Image>()->SetRaycastTarget(true);
    auto& scale = card.AddComponent<PanelSystem::ScalePanelExtension>();
    Engine::ReadFields(Tuning()->at("cards").at("popup"), scale);
    popup.extensions.emplace_back(&scale);
    // Leaves 60 free on either side: a card 600 wide gets a ribbon of 480.
    Ribbon(card, PopupText(title), MenuColor("ribbon"), size.x - 120);
    return card;
}

void CloseButton(GameObject& card, PopupSystem::BasePopup& popup)
{
    // On the card's corner, half over its edge.
    GameObject& object = card.CreateChild("Close");
    Place(object, {1, 1}, {-14, -14}, {76, 76});
    RoundButton(object, PopupColor("close"), "icon-close", 34);
    auto& button = object.AddComponent<ButtonSystem::DefaultButton>();
    button.description = "Close";
    // The handler holds the popup by reference, so the popup must still exist whenever the button
    // is clicked.
    button.onPointerClickEvent.Subscribe(popup, [&popup] { popup.Disappear(); });
}

// Builds a row with a badge and a name on the left and the switch on the right. `name` serves
// three times: as the object's name, as the key of the row's text and as the toggle's description,
// so it must exist among the texts.
ButtonSystem::BaseToggleButton& SwitchRow(GameObject& card, const std::string& name, float height,
                                          const std::string& icon, AddToggle add)
{
    GameObject& row = card.CreateChild(name);
    Place(row, {0.5f, 0.5f}, {0, height}, {380, 80});
    Ui::Image& disc = Picture(row, "Badge", {0, 0.5f}, {36, 0}, {68, 68});
    disc.SetSprite("round-button");
    disc.SetColor(MenuColor("ribbon"));
    Ui::Image& symbol = Picture(disc.GetGameObject(), "Icon", {0.5f, 0.5f}, {0, 3}, {40, 40});
    Ui::Text& label = Ink(Label(row, "Name", PopupText(name), 32, {0, 0.5f}, {176, 0}, {170, 60}));
    label.SetAlignment(Ui::TextAlignment::MiddleLeft);

    GameObject& track = row.CreateChild("Switch");
    Place(track, {1, 0.5f}, {-52, 0}, {104, 56});
    auto& background = track.AddComponent<Ui::Image>();
    background.SetSprite("switch-track");
    background.SetType(Ui::Image::Type::Sliced);
    // The caller decides which kind of toggle goes on the track and returns it; the rest of the
    // row is then wired to whatever came back.
    ButtonSystem::BaseToggleButton& toggle = add(track);
    toggle.description = name;
    toggle.buttonIcon = symbol;
    toggle.useIcon = true;
    // An icon called "sound" loads "icon-sound-on" here and "icon-sound-off" for the other state.
    toggle.enabledIcon = Ui::Sprites::Load("icon-" + icon + "-on");
    toggle.disabledIcon = Ui::Sprites::Load("icon-" + icon + "-off");

    auto& look = track.AddComponent<ButtonSystem::CustomToggleButtonBehaviour>();
    look.background = background;
    look.onBackgroundColor = PopupColor("switchOn");
    look.offBackgroundColor = PopupColor("switchOff");
    // The track is 104 wide and the knob 48, so at 24 from the middle the knob stops 4 short of
    // the track's end.
    look.ballOnPosition = track.CreateChild("OnPlace", {24, 0, 0}).GetTransform();
    look.ballOffPosition = track.CreateChild("OffPlace", {-24, 0, 0}).GetTransform();
    // Each word stands on the side that the knob leaves free in its state: "On" to the left, as
    // the knob is then on the right.
    look.onText = Label(track, "On", PopupText("on"), 18, {0.5f, 0.5f}, {-16, 0}, {50, 30});
    look.offText = Label(track, "Off", PopupText("off"), 18, {0.5f, 0.5f}, {16, 0}, {50, 30});
    look.onText->SetColor(PopupColor("switchText"));
    look.offText->SetColor(PopupColor("switchText"));
    GameObject& knob = track.CreateChild("Knob");
    // Starts at the off place, the same -24 as `OffPlace`.
    Place(knob, {0.5f, 0.5f}, {-24, 0}, {48, 48});
    knob.AddComponent<Ui::Image>().SetSprite("switch-knob");
    // The knob covers part of the track, so it lets taps through to the toggle beneath.
    knob.GetComponent<Ui::Image>()->SetRaycastTarget(false);
    look.ball = knob.GetTransform();
    return toggle;
}

namespace {

// The handler keeps a view of the sound's name and not a copy, so the characters must live as long
// as the popup can call it. PopupRoot passes literals, which last as long as the program.
void PlayOnCallback(PopupSystem::BasePopup& popup, bool isAppear, std::string_view sound)
{
    const auto play = [sound] { ButtonSystem::PlayButtonSound(sound); };
    if (isAppear)
        popup.SetOnPreAppear(play);
    else
        popup.SetOnPreDisappear(play);
}

} // namespace

} // namespace Orvane::Content
