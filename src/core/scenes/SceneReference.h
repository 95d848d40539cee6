#pragma once

/// A scene of the build, named by its path, as settings and levels refer to one.

#include "platform/Fields.h"

#include <string>
#include <tuple>

namespace Orvane::SceneSystem {

class SceneReference {
public:
    SceneReference() = default;
    explicit SceneReference(std::string scenePath) : m_ScenePath(std::move(scenePath)) {}

    const std::string& ScenePath() const { return m_ScenePath; }
    void SetScenePath(std::string scenePath) { m_ScenePath = std::move(scenePath); }

    /// The path's file name without its extension: "Scenes/Game.scene" gives "Game".
    std::string SceneName() const;

    const std::string& ToString() const { return m_ScenePath; }
    SceneReference Clone() const { return *this; }

    bool operator==(const SceneReference&) const = default;

    static constexpr auto Fields() { return std::tuple{Engine::Field("m_ScenePath", &SceneReference::m_ScenePath)}; }

private:
    std::string m_ScenePath;
};

} // namespace Orvane::SceneSystem
