#pragma once

/// The outline of a 2D collider: closed paths of points in its object's local units.

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {

class PolygonCollider2D final : public Component {
public:
    int PathCount() const { return int(_paths.size()); }
    /// Keeps the first paths, or adds empty ones.
    void SetPathCount(int count) { _paths.resize(std::size_t(std::max(count, 0))); }
    const std::vector<Vector2>& GetPath(int index) const { return _paths.at(std::size_t(index)); }
    void SetPath(int index, std::vector<Vector2> points) { _paths.at(std::size_t(index)) = std::move(points); }

private:
    std::vector<std::vector<Vector2>> _paths;
};

} // namespace Engine
