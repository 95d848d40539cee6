#pragma once

/// Puts the option pages on the debug console, when the console is on.

namespace Orvane::Debug {

/// The template's, the finger overlay's and the framework's pages. Does nothing without a console.
void RegisterOptionContainers();

} // namespace Orvane::Debug
