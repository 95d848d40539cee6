#pragma once

/// The game's currencies, each read from its file in data/currencies/ when it is first loaded by name, with the piece
/// that its flights fly and the panel that shows it.

#include "interface/vyraflow/VyraFlowPiece.h"
#include "levels/currency/CurrencyPanelHandler.h"
#include "levels/currency/CurrencyScriptable.h"
#include "platform/scene/Template.h"

#include <memory>
#include <string_view>

namespace Orvane::Content {

/// "Coin": a currency by the name of its file.
void RegisterCurrencies();

/// The currency of the file data/currencies/NAME.json; none, with an error line, when it cannot be read.
std::shared_ptr<CurrencySystem::CurrencyScriptable> LoadCurrency(std::string_view name);

/// A small picture of the currency that pops up, flies and shrinks.
Engine::Template<VyraFlow::VyraFlowPiece> VyraPieceTemplate(std::string_view currency);

/// The amount beside the currency's icon on a rounded background, at the top of the screen.
Engine::Template<CurrencySystem::CurrencyPanelHandler>
CurrencyPanelTemplate(std::shared_ptr<CurrencySystem::CurrencyScriptable> currency);

} // namespace Orvane::Content
