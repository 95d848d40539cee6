#pragma once

/// The base of every template service: one per class, entered in the registry when it is created or first looked up,
/// and removed when it is destroyed. `T` is the service class itself.

#include "core/registry/IService.h"
#include "core/registry/Vyra.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>

namespace Orvane {

template <class T>
class BaseService : public Engine::Component, public IService {
public:
    /// The start of the keys of the service's saved values, which add a point and the value's name.
    virtual std::string SaveKeyPrefix() const { return "Vyra."; }

    /// An override calls these first.
    void Initialize() override {}
    void DeInitialize() override {}

    /// Once: registers the service (unless another of its class is registered) and initialises it. Runs at the
    /// service's creation or at the first lookup of its class, whichever comes first.
    void Init()
    {
        if (_isInitialized)
            return;
        _isInitialized = true;
        Vyra::AddService<T>(static_cast<T&>(*this));
        Initialize();
    }

    bool IsInitialized() const { return _isInitialized; }

    /// Read once for the life of the service.
    std::shared_ptr<VyraSettings> Settings()
    {
        if (!_settings)
            _settings = Vyra::Settings();
        return _settings;
    }

    /// A service that overrides these calls them.
    void Awake() override { Init(); }
    void OnDestroy() override
    {
        Vyra::RemoveService<T>(static_cast<T&>(*this));
        DeInitialize();
    }

private:
    std::shared_ptr<VyraSettings> _settings;
    bool _isInitialized = false;
};

} // namespace Orvane
