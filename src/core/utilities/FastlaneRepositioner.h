#pragma once

namespace Orvane::Utilities::FastlaneRepositioner {

/// Asks every active `IRepositionable` of the loaded scenes to lay itself out again, in the order found, before store
/// screenshots are taken.
void RepositionForSS();

} // namespace Orvane::Utilities::FastlaneRepositioner
