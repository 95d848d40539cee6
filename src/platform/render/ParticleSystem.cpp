/*
 * Runs a particle system's frame: Step ages and moves the living, then works out what the rate and
 * the bursts owe and passes it to Spawn. Emit goes through Spawn too, so each birth is cut to what
 * Allowance leaves under the system's own maximum and the budget shared through Tally. The drawing
 * queries turn particles from their simulation space into world positions, colours and sizes.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Quality.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Roster.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Gravity = 9.81f;

/// The particles alive in all systems, counted once a frame and raised by each birth in it.
struct ParticleTally {
    std::int64_t frame = -1;
    int alive = 0;
};

ParticleTally& Tally()
{
    ParticleTally& tally = Global<ParticleTally>();
    // Deaths after the count do not lower it; their share of the budget comes back with the next
    // frame's count.
    if (tally.frame != Time::FrameCount()) {
        tally.frame = Time::FrameCount();
        tally.alive = 0;
        for (const Renderer* renderer : Roster<Renderer>::Members()) {
            if (renderer->Kind() == RendererKind::Particles)
                tally.alive += static_cast<const ParticleSystem*>(renderer)->ParticleCount();
        }
    }
    return tally;
}

float Draw(RandomGenerator& random, MinMax range)
{
    return range.min == range.max ? random.Range(range.min, range.min) : random.Range(range.min, range.max);
}

} // namespace

template <class Visit>
void ParticleSystem::ForEachSystem(bool withChildren, Visit visit)
{
    if (!withChildren) {
        visit(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(Inactive::Include))
        visit(*system);
}

void ParticleSystem::Awake()
{
    // Passes false because each system below has its own playOnAwake to go by.
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system._isPlaying)
            return;
        system._isPlaying = true;
        system._time = 0;
        system._pending = 0;
        if (system._particles.capacity() < std::size_t(std::max(system.maxParticles, 0)))
            system._particles.reserve(std::size_t(std::max(system.maxParticles, 0)));
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear)
{
    ForEachSystem(withChildren, [&](ParticleSystem& system) {
        system._isPlaying = false;
        if (clear)
            system._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEachSystem(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count)
{
    Spawn(count);
}

int ParticleSystem::Allowance() const
{
    const int room = std::max(maxParticles, 0) - int(_particles.size());
    // Negative after a drop in quality: 400 alive under a budget of 150 gives -250, which the last
    // line turns into 0.
    const int budget = Quality::Current().particleBudget - Tally().alive;
    return std::max(0, std::min(room, budget));
}

void ParticleSystem::Spawn(int count)
{
    // Cuts the request instead of refusing it: asked for 20 with room for 5, it makes 5.
    count = std::min(count, Allowance());
    if (count <= 0)
        return;
    RandomGenerator& random = EffectRandom();
    const Transform& transform = GetTransform();
    // Sideways reach per unit forward, so a birth at the rim leaves at the full angle: 25 degrees
    // gives about 0.466. Stopping at 89 keeps the tangent finite.
    const float spread = std::tan(Clamp(shapeAngle, 0.f, 89.f) * DegreesToRadians);
    for (int i = 0; i < count; ++i) {
        Particle particle{};
        // Kept above zero because ColorOf and SizeOf divide by it.
        particle.lifetime = std::max(Draw(random, startLifetime), 1e-3f);
        const float speed = Draw(random, startSpeed);
        particle.size = Draw(random, startSize);
        particle.color = startColor;
        Vector3 position = Zero;
        Vector3 direction = Forward;
        switch (shape) {
        case EmitShape::Point: break;
        case EmitShape::Cone: {
            const Vector2 disc = random.InsideUnitCircle();
            position = Vector3(disc * shapeRadius, 0);
            direction = Normalized(Vector3(disc * spread, 1));
            break;
        }
        case EmitShape::Sphere:
            direction = random.OnUnitSphere();
            position = direction * (shapeRadius * random.Unit());
            break;
        }
        particle.position = position;
        particle.velocity = direction * speed;
        // World particles are converted once, at birth, and then no longer follow the object. The
        // velocity takes the rotation alone.
        if (simulationSpace == SimulationSpace::World) {
            particle.position = transform.TransformPoint(position);
            particle.velocity = transform.Rotation() * particle.velocity;
        }
        _particles.push_back(particle);
    }
    // Allowance has made this frame's count before the births, so adding them here counts none
    // twice.
    Tally().alive += count;
}

void ParticleSystem::EmitBursts(float from, float to)
{
    for (const ParticleBurst& burst : bursts) {
        // Half open, so a burst on the border of two steps fires once, in the later one. A burst
        // timed at the cycle's end or beyond does not fire.
        if (burst.time >= from && burst.time < to)
            Spawn(burst.count);
    }
}

void ParticleSystem::Step()
{
    const float delta = Engine::Time::Delta();

    // Age and move the living first, so that newborns start where they were let go.
    Vector3 gravity = Down * (Gravity * gravityModifier);
    // Local particles move in the object's axes, so world down has to be turned into them.
    if (simulationSpace == SimulationSpace::Local)
        gravity = Inverse(GetTransform().Rotation()) * gravity;
    // The index stays put after a removal, so the particle swapped into the slot is aged in this
    // step too.
    for (std::size_t i = 0; i < _particles.size();) {
        Particle& particle = _particles[i];
        particle.age += delta;
        if (particle.age >= particle.lifetime) {
            // Order does not matter to the look, and a swap keeps the step free of shifting.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        particle.velocity += gravity * delta;
        particle.position += particle.velocity * delta;
        ++i;
    }

    // Comes after the movement so that a stopped system still lets its particles live out.
    if (!_isPlaying)
        return;
    const float cycle = std::max(duration, 1e-3f);
    float from = _time;
    float to = _time + delta;
    // The fraction carries over: at 10 a second and steps of 0.016 s, six steps owe 0.96 and let
    // none go; the seventh reaches 1.12, lets one go and keeps 0.12.
    _pending += std::max(rateOverTime, 0.f) * delta;
    const int owed = int(_pending);
    _pending -= float(owed);
    Spawn(owed);
    if (looping) {
        // With a cycle of 5, a step from 4.9 to 5.2 fires the bursts from 4.9 to 5, then those
        // from 0 to 0.2.
        while (to >= cycle) {
            EmitBursts(from, cycle);
            from = 0;
            to -= cycle;
        }
        EmitBursts(from, to);
        _time = to;
    } else {
        EmitBursts(from, std::min(to, cycle));
        _time = std::min(to, cycle);
        if (to >= cycle)
            _isPlaying = false;
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const
{
    return simulationSpace == SimulationSpace::Local ? GetTransform().TransformPoint(particle.position)
                                                     : particle.position;
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    if (!colorOverLifetimeEnabled)
        return particle.color;
    return particle.color * colorOverLifetime.Evaluate(particle.age / particle.lifetime);
}

float ParticleSystem::SizeOf(const Particle& particle) const
{
    if (!sizeOverLifetimeEnabled)
        return particle.size;
    return particle.size * LerpUnclamped(sizeOverLifetime.min, sizeOverLifetime.max, particle.age / particle.lifetime);
}

Bounds ParticleSystem::WorldBounds() const
{
    if (_particles.empty())
        return {GetTransform().Position(), Zero};
    Vector3 min = WorldPosition(_particles.front());
    Vector3 max = min;
    float largest = 0;
    for (const Particle& particle : _particles) {
        const Vector3 p = WorldPosition(particle);
        min = glm::min(min, p);
        max = glm::max(max, p);
        largest = std::max(largest, SizeOf(particle));
    }
    // Size is the full width, so half of the largest covers a particle at the very edge.
    const Vector3 pad(largest / 2);
    return Bounds::FromCorners(min - pad, max + pad);
}

} // namespace Engine
