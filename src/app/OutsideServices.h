#pragma once

/// The outside services as both programs give them to the application: our own clients, on the data folder, with the
/// remote configuration at the address that VYRA_REMOTE_CONFIG_URL or the framework settings give.

namespace Orvane::App {

/// After the content is registered, before the runtime starts.
void ProvideOutsideServices();

} // namespace Orvane::App
