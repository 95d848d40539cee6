#pragma once

namespace Orvane::Utilities {

/// A component that can lay itself out again, as before a store screenshot.
class IRepositionable {
public:
    virtual ~IRepositionable() = default;
    virtual void Reposition() = 0;
};

} // namespace Orvane::Utilities
