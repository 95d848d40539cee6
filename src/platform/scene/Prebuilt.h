#pragma once

/// An object that is being built over frames, or has been, and sleeps until it is woken (`Template::Prebuild`).

#include <memory>

namespace Engine {

class GameObject;
struct StagedBuild;

class Prebuilt {
public:
    Prebuilt() = default;
    explicit Prebuilt(std::shared_ptr<StagedBuild> build) : _build(std::move(build)) {}

    /// Whether its object is there and has not been woken.
    explicit operator bool() const;
    /// Whether all of its steps have run.
    bool IsBuilt() const;
    /// Null once it is gone.
    GameObject* Root() const;

    /// Runs what is left of its steps at once, then wakes what they made, as an instantiated template wakes, and gives
    /// the object: null when it is gone. Only the first call does anything.
    GameObject* Wake();

private:
    std::shared_ptr<StagedBuild> _build;
};

} // namespace Engine
