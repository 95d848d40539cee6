#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Engine {

/// The outline of a flat shape in the plane of x and y, as one or more closed paths of points.
class PolygonCollider2D final : public Component {
public:
    using Path = std::vector<Vector2>;

    int PathCount() const { return int(_paths.size()); }
    /// New paths are empty; paths beyond the count are dropped.
    void SetPathCount(int count);

    /// Throws `std::out_of_range` for a path that does not exist.
    const Path& GetPath(int index) const { return _paths.at(std::size_t(index)); }
    void SetPath(int index, Path points) { _paths.at(std::size_t(index)) = std::move(points); }

private:
    std::vector<Path> _paths{1};
};

} // namespace Engine
