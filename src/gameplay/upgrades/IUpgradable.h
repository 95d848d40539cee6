#pragma once

/// The owner of a character's upgrade stages, told of each change of stage.

namespace Orvane {

class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    virtual void OnUpgrade(int iUpgrade) = 0;
};

} // namespace Orvane
