#include "platform/Random.h"

#include "platform/Runtime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// The two generators of the running engine, so that a restart draws the same numbers again.
struct Generators {
    Generators()
        : game(Runtime::Current().Settings().seed),
          // Any fixed, well-mixed offset keeps the effects' sequence apart from the game's.
          effects(Runtime::Current().Settings().seed ^ 0x6A09E667F3BCC909ull)
    {}

    RandomGenerator game;
    RandomGenerator effects;
};

} // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : _state(seed)
{}

// splitmix64: a 64-bit state that steps by a constant and is mixed on the way out. Every seed, 0 included, gives a
// full-period sequence, and the same integers on every machine.
std::uint64_t RandomGenerator::Next()
{
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Each draw takes exactly one step, so a caller can count on the sequence of draws. Scaling a 64-bit value to a span
// of at most 2^32 leaves a bias below 2^-32.
int RandomGenerator::Range(int min, int max)
{
    const std::uint64_t value = Next();
    if (max <= min)
        return min;
    // The high half of value * span, taken in 32-bit pieces; span is at most 2^32, so nothing overflows.
    const auto span = std::uint64_t(std::int64_t{max} - min);
    const std::uint64_t high = (value >> 32) * span;
    const std::uint64_t low = (value & 0xFFFFFFFFu) * span;
    const std::uint64_t offset = (high + (low >> 32)) >> 32;
    return int(std::int64_t{min} + std::int64_t(offset));
}

float RandomGenerator::Range(float min, float max)
{
    // In double, so that even the widest span does not overflow; the clamp keeps rounding inside the bounds.
    const double unit = double(Next() >> 11) / double((std::uint64_t{1} << 53) - 1);
    const double value = double(min) + (double(max) - double(min)) * unit;
    return std::clamp(float(value), std::min(min, max), std::max(min, max));
}

float RandomGenerator::Unit()
{
    // 24 bits is all that a float holds below 1; dividing by 2^24 - 1 reaches 1 itself.
    return float(Next() >> 40) / float((1u << 24) - 1);
}

Vector2 RandomGenerator::InsideUnitCircle()
{
    // Rejection rather than an angle: no sine or cosine, whose last bit differs between libraries.
    for (;;) {
        const Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (Dot(point, point) <= 1)
            return point;
    }
}

Vector3 RandomGenerator::OnUnitSphere()
{
    for (;;) {
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        const float lengthSquared = Dot(point, point);
        if (lengthSquared <= 1 && lengthSquared > 1e-4f)
            return point / std::sqrt(lengthSquared);
    }
}

RandomGenerator& Random()
{
    return Global<Generators>().game;
}

RandomGenerator& EffectRandom()
{
    return Global<Generators>().effects;
}

} // namespace Engine
