#pragma once

#include "platform/math/Vector.h"

#include <cstdint>

namespace Engine {

/// A generator that draws the same numbers on every machine. Its value is its state: copy it to save it.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    /// From `min` to `max` - 1; `min` when there is nothing in between.
    int Range(int min, int max);
    /// Both bounds included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Unit();

    Vector2 InsideUnitCircle();
    Vector3 OnUnitSphere();

    bool operator==(const RandomGenerator&) const = default;

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The generator behind every choice that the game makes.
RandomGenerator& Random();

/// The generator of particles and shakes, kept apart so that effects never change a level.
RandomGenerator& EffectRandom();

/// Seeds the game's generator for one scope, and puts it back as it was.
class ScopedSeed {
public:
    explicit ScopedSeed(std::int64_t seed) : _saved(Random()) { Random() = RandomGenerator(std::uint64_t(seed)); }
    ScopedSeed(const ScopedSeed&) = delete;
    ScopedSeed& operator=(const ScopedSeed&) = delete;
    ~ScopedSeed() { Random() = _saved; }

private:
    RandomGenerator _saved;
};

} // namespace Engine
