/*
 * Draws each component from the shared generator and normalises the result. Each draw is its own
 * statement because the evaluation order of function arguments is unspecified, and the order
 * decides which component gets which random number.
 */
#include "core/geometry/RandomVectors.h"

#include "platform/Random.h"

namespace Orvane {

Vector2 RandomVector2()
{
    const float x = Random().Range(-1.f, 1.f);
    const float y = Random().Range(-1.f, 1.f);
    return Normalized(Vector2(x, y));
}

Vector3 RandomVector3()
{
    const float x = Random().Range(-1.f, 1.f);
    const float y = Random().Range(-1.f, 1.f);
    const float z = Random().Range(-1.f, 1.f);
    return Normalized(Vector3(x, y, z));
}

Vector4 RandomVector4()
{
    const float x = Random().Range(-1.f, 1.f);
    const float y = Random().Range(-1.f, 1.f);
    const float z = Random().Range(-1.f, 1.f);
    const float w = Random().Range(-1.f, 1.f);
    return Normalized(Vector4(x, y, z, w));
}

} // namespace Orvane
