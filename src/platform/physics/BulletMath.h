/*
 * Inline conversions between the engine's vectors, quaternions and poses and Bullet's, overloaded
 * on the argument so that a caller names only the direction.
 */
#pragma once

// Private: conversions between the engine's math and Bullet's.

#include "platform/math/Rotation.h"

#include <LinearMath/btTransform.h>

namespace Engine::Detail {

inline btVector3 ToBullet(Vector3 v)
{
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline btQuaternion ToBullet(Quaternion q)
{
    // Bullet's constructor takes w last and the engine's takes it first, so the parts change
    // places here and again on the way back.
    return {q.x, q.y, q.z, q.w};
}

inline Quaternion FromBullet(const btQuaternion& q)
{
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform ToBullet(const Pose& pose)
{
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline Pose FromBullet(const btTransform& transform)
{
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

} // namespace Engine::Detail
