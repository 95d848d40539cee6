/*
 * Gives the engine its own names for glm's vector and matrix types, fixes the axis directions with
 * +y up and +z forward, and wraps the common vector operations.
 */
#pragma once

/// Vectors and matrices. They are not zeroed by default: write `Vector3 position{};`.

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/geometric.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4 = glm::mat4;

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};

inline Vector3 Cross(Vector3 a, Vector3 b)
{
    // The order matters: `Cross(Right, Up)` is `Forward`, and swapping the two gives `Back`.
    return glm::cross(a, b);
}

template <glm::length_t N>
float Dot(glm::vec<N, float> a, glm::vec<N, float> b)
{
    return glm::dot(a, b);
}

template <glm::length_t N>
float Length(glm::vec<N, float> v)
{
    return glm::length(v);
}

template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b)
{
    return glm::length(b - a);
}

/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v)
{
    const float length = glm::length(v);
    // The threshold also prevents a division by zero. For example, (3, 4) has length 5 and gives
    // (0.6, 0.8).
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// Moves by at most `maxDistance`, and never past the target.
template <glm::length_t N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxDistance)
{
    const float distance = glm::length(to - from);
    // With 10 to go and a limit of 4, the factor 0.4 covers exactly 4. The test for 0 matters when
    // the limit is negative, where the division would otherwise be by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point)
{
    // The fourth component 1 lets the matrix's translation apply. The result's own is dropped
    // without dividing by it, so a perspective matrix needs more than this.
    return Vector3(matrix * Vector4(point, 1));
}

} // namespace Engine
