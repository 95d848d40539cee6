#pragma once

#include "platform/object/Object.h"

#include <concepts>
#include <memory>
#include <string>

namespace Engine {

/// Named settings that live outside any scene and are held by `std::shared_ptr`. A concrete asset derives through
/// `Cloneable`.
class Asset : public Object {
public:
    virtual std::shared_ptr<Asset> Copy() const = 0;

    std::string name;
};

/// Gives an asset class its `Copy`: `class IdleState final : public Cloneable<IdleState, CharacterStateBase>`.
template <class Self, class Base = Asset>
class Cloneable : public Base {
public:
    using Base::Base;

    std::shared_ptr<Asset> Copy() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

/// A run-time copy, of the asset's own type, whose name ends in "(Clone)".
template <std::derived_from<Asset> T>
std::shared_ptr<T> Clone(const T& asset)
{
    auto clone = std::static_pointer_cast<T>(asset.Copy());
    clone->name += "(Clone)";
    return clone;
}

} // namespace Engine
