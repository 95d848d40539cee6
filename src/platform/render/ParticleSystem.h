#pragma once

#include "platform/render/Gradient.h"
#include "platform/render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

/// A range to draw a number from, both ends included; equal ends give that number.
struct MinMax {
    float min = 1;
    float max = 1;
};

struct ParticleBurst {
    float time = 0; ///< Seconds into each cycle.
    int count = 10;
};

enum class SimulationSpace : std::uint8_t {
    Local, ///< Particles move with the object.
    World, ///< Particles stay where they were let go.
};

enum class EmitShape : std::uint8_t {
    Point,  ///< From the object's position, straight along its +z.
    Cone,   ///< From a disc of `shapeRadius` across +z, spreading by up to `shapeAngle` degrees.
    Sphere, ///< From inside a ball of `shapeRadius`, outward.
};

struct Particle {
    Vector3 position; ///< In the system's simulation space.
    Vector3 velocity;
    float age;
    float lifetime;
    float size;
    Color color; ///< The start colour.
};

/// Lets particles go, moves them and lets them die, in the particles' step of the frame, on the effects' random
/// generator. All systems together keep within the quality level's particle budget. The renderer draws each particle
/// as a soft disc that faces the camera, in the system's material (additive when it has none).
class ParticleSystem final : public Renderer {
public:
    static constexpr Phase StepPhase = Phase::Particles;

    ParticleSystem() : Renderer(RendererKind::Particles) {}

    // The main settings.
    float duration = 5; ///< Seconds in one cycle of emission.
    bool looping = true;
    bool playOnAwake = true;
    MinMax startLifetime{5, 5};
    MinMax startSpeed{5, 5};
    MinMax startSize{1, 1};
    Color startColor = Color::White;
    /// Times the world's gravity of 9.81.
    float gravityModifier = 0;
    int maxParticles = 1000;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // Emission.
    float rateOverTime = 10; ///< Particles a second.
    std::vector<ParticleBurst> bursts;

    // Shape.
    EmitShape shape = EmitShape::Cone;
    float shapeAngle = 25;
    float shapeRadius = 1;

    // Over each particle's life.
    bool colorOverLifetimeEnabled = false;
    /// Multiplies the start colour, from birth (0) to death (1).
    Gradient colorOverLifetime;
    bool sizeOverLifetimeEnabled = false;
    /// Multiplies the start size: at birth, and at death.
    MinMax sizeOverLifetime{1, 0};

    /// Starts a new cycle unless one is running, here and in the particle systems under this object.
    void Play(bool withChildren = true);
    /// Stops letting particles go; those alive live out their lives. `clear` removes them at once.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every particle.
    void Clear(bool withChildren = true);
    /// Lets `count` particles go at once, playing or not.
    void Emit(int count);

    /// From `Play` to `Stop`, or to the end of a cycle that does not loop.
    bool IsPlaying() const { return _isPlaying; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return _isPlaying || !_particles.empty(); }
    int ParticleCount() const { return int(_particles.size()); }
    /// Seconds into the current cycle.
    float Time() const { return _time; }
    std::span<const Particle> Particles() const { return _particles; }

    /// A particle as it is drawn: in the world, its colour and size at its age.
    Vector3 WorldPosition(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    Bounds WorldBounds() const override;

    void Awake() override;
    void Step() override;

private:
    template <class Visit>
    void ForEachSystem(bool withChildren, Visit visit);
    /// How many more particles the budget allows in this frame.
    int Allowance() const;
    void Spawn(int count);
    void EmitBursts(float from, float to);

    std::vector<Particle> _particles;
    float _time = 0;
    float _pending = 0; ///< Part of a particle owed by the rate.
    bool _isPlaying = false;
};

} // namespace Engine
