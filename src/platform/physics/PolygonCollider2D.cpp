/*
 * Resizes the list of paths, taking a negative count as zero.
 */
#include "platform/physics/PolygonCollider2D.h"

namespace Engine {

void PolygonCollider2D::SetPathCount(int count)
{
    _paths.resize(std::size_t(count > 0 ? count : 0));
}

} // namespace Engine
