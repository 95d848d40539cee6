#pragma once

namespace Orvane {

/// What the registry asks of a service.
class IService {
public:
    virtual ~IService() = default;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

} // namespace Orvane
