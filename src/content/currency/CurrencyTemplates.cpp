/*
 * Turns the JSON file of a currency into three things: its data object, the template of the piece
 * that flies, and the template of the panel that shows it. All of them go through CurrencyFile,
 * which asks the resource cache for one document per name. LoadCurrency takes the top-level fields
 * and attaches the piece template, whose builder reads the "piece" object; the panel's builder
 * reads the "panel" object. The panel finds its file by the currency's key and the piece by its
 * name, so key and file name must agree.
 */
#include "content/currency/CurrencyTemplates.h"

#include "content/menus/MenuParts.h"
#include "interface/vyraflow/VyraFlowHandler.h"
#include "platform/Json.h"
#include "platform/Ui.h"
#include "platform/assets/Resources.h"

namespace Orvane::Content {

namespace {

using namespace Engine;
using CurrencySystem::CurrencyPanelHandler;
using CurrencySystem::CurrencyScriptable;

// For "Coin" the cache key is "CurrencyFile.Coin" and the path "currencies/Coin.json". The loader
// holds `name` by reference, so it is only good while this call runs.
std::shared_ptr<const Json> CurrencyFile(std::string_view name)
{
    return Resources::Cached(fmt::format("CurrencyFile.{}", name),
                             [&] { return ReadDataFile(fmt::format("currencies/{}.json", name)); });
}

// The reference points into the cached document, while the shared pointer is let go on return: it
// stays good only as long as the cache keeps that document.
const Json& PanelLook(const CurrencyScriptable& currency)
{
    return CurrencyFile(currency.key)->at("panel");
}

// Reads an array such as [1, 0.5] as x, then y. Fewer than two elements throw; further ones are
// ignored.
Vector2 VectorOf(const Json& json)
{
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

} // namespace

// Every standard exception on the way, from a missing file to a field of the wrong type, ends in
// the catch below, so callers get either a filled currency or null and must test for it.
std::shared_ptr<CurrencyScriptable> LoadCurrency(std::string_view name)
{
    try {
        const std::shared_ptr<const Json> file = CurrencyFile(name);
        auto currency = std::make_shared<CurrencyScriptable>();
        ReadFields(*file, *currency);
        // Set after ReadFields, so that the name is the one asked for, whatever the fields hold.
        currency->name = std::string(name);
        // The icon is optional: when it is absent or not a string, the currency keeps its default
        // one and still loads.
        if (const auto icon = file->find("icon"); icon != file->end() && icon->is_string())
            currency->icon = Ui::Sprites::Load(icon->get<std::string>());
        currency->vyraPiece = VyraPieceTemplate(name);
        return currency;
    } catch (const std::exception& error) {
        Log::Error("The currency {} cannot be read from data/currencies: {}", name, error.what());
        return nullptr;
    }
}

// Hands over a loader instead of a currency. A further currency needs an entry here, besides its
// file, to be found by name through Resources.
void RegisterCurrencies()
{
    Resources::Register<CurrencyScriptable>("Coin", [] { return LoadCurrency("Coin"); });
}

// "Coin" gives an object named "CoinPiece". The builder keeps its own string, because the view
// passed in may be gone by the time it runs.
Template<VyraFlow::VyraFlowPiece> VyraPieceTemplate(std::string_view currency)
{
    return {fmt::format("{}Piece", currency),
            [name = std::string(currency)](GameObject& root) -> VyraFlow::VyraFlowPiece& {
                const Json& piece = CurrencyFile(name)->at("piece");
                const float size = piece.at("size").get<float>();
                // The rectangle is square; a sprite of another shape keeps its proportions inside
                // it.
                root.AddComponent<Ui::RectTransform>().SetSizeDelta({size, size});
                auto& image = root.AddComponent<Ui::Image>();
                image.SetSprite(piece.at("sprite").get<std::string>());
                image.SetPreserveAspect(true);
                // A piece flying over a button must not take the touch meant for it.
                image.SetRaycastTarget(false);
                return root.AddComponent<VyraFlow::VyraFlowPiece>();
            }};
}

// The builder shares ownership of the currency, which therefore lives as long as the template
// does. It dereferences the pointer without a test, so a null result of LoadCurrency must not be
// passed on.
Template<CurrencyPanelHandler> CurrencyPanelTemplate(std::shared_ptr<CurrencyScriptable> currency)
{
    return {"CurrencyPanel", [currency = std::move(currency)](GameObject& root) -> CurrencyPanelHandler& {
                const Json& look = PanelLook(*currency);
                const float height = look.at("height").get<float>();
                const float iconSize = look.at("iconSize").get<float>();

                // Anchored by its right edge, so that it grows to the left with the amount.
                auto& rect = root.AddComponent<Ui::RectTransform>();
                const Vector2 anchor = VectorOf(look.at("anchor"));
                rect.SetAnchors(anchor, anchor);
                rect.SetPivot({1, 0.5f});
                // No width of its own: the background hangs from the right edge by its own right
                // edge, so its place does not depend on this width.
                rect.SetSizeDelta({0, height});
                rect.SetAnchoredPosition(VectorOf(look.at("offset")));
                auto& panel = root.AddComponent<CurrencyPanelHandler>();
                root.AddComponent<VyraFlow::VyraFlowHandler>();
                panel.currencyScriptable = currency;
                panel.backgroundWidthModifier = look.at("backgroundWidthModifier").get<float>();

                GameObject& background = root.CreateChild("Background");
                panel.backgroundRect = background.AddComponent<Ui::RectTransform>();
                panel.backgroundRect->SetAnchors({1, 0.5f}, {1, 0.5f});
                panel.backgroundRect->SetPivot({1, 0.5f});
                // A starting width only, twice the height: 120 for a height of 60.
                panel.backgroundRect->SetSizeDelta({height * 2, height});
                auto& shade = background.AddComponent<Ui::Image>();
                shade.SetSprite(look.at("background").get<std::string>());
                // Slicing keeps the sprite's rounded corners in shape while the width changes.
                shade.SetType(Ui::Image::Type::Sliced);
                shade.SetColor(look.at("backgroundColor").get<Color>());
                shade.SetRaycastTarget(false);

                GameObject& amount = background.CreateChild("Amount");
                auto& amountRect = amount.AddComponent<Ui::RectTransform>();
                amountRect.SetAnchors({1, 0.5f}, {1, 0.5f});
                amountRect.SetPivot({1, 0.5f});
                // Keeps the digits clear of the rounded end: with a height of 60 the text stops 24
                // short of the right edge.
                amountRect.SetAnchoredPosition({-height * 0.4f, 0});
                panel.currencyText = amount.AddComponent<Ui::Text>();
                panel.currencyText->SetFontSize(look.at("fontSize").get<float>());
                panel.currencyText->SetColor(look.at("textColor").get<Color>());
                panel.currencyText->SetAlignment(Ui::TextAlignment::MiddleRight);
                panel.currencyText->SetWordWrapping(false);
                panel.currencyText->SetRaycastTarget(false);
                panel.currencyText->SetOutlineWidth(MenuNumber("titleOutline"));
                panel.currencyText->SetOutlineColor(MenuColor("ink"));
                // With wrapping off, the rectangle follows the text's width, and the pivot on its
                // right edge makes it grow to the left.
                auto& fitter = amount.AddComponent<Ui::ContentSizeFitter>();
                fitter.horizontalFit = Ui::ContentSizeFitter::FitMode::PreferredSize;
                fitter.verticalFit = Ui::ContentSizeFitter::FitMode::PreferredSize;

                // The icon sits at the left end of the background, which the panel widens to the amount.
                GameObject& icon = background.CreateChild("Icon");
                auto& iconRect = icon.AddComponent<Ui::RectTransform>();
                iconRect.SetAnchors({0, 0.5f}, {0, 0.5f});
                iconRect.SetSizeDelta({iconSize, iconSize});
                // Measured from the left end, 30 in for a height of 60, so the icon travels with
                // that end when the width changes.
                iconRect.SetAnchoredPosition({height * 0.5f, 0});
                panel.currencyIcon = icon.AddComponent<Ui::Image>();
                panel.currencyIcon->SetPreserveAspect(true);
                panel.currencyIcon->SetRaycastTarget(false);
                return panel;
            }};
}

} // namespace Orvane::Content
