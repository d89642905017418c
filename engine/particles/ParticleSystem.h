#pragma once
// A particle effect: emits particles over time and in bursts from a shape (a cone, a sphere or the
// surface of a mesh), then moves them with their speed and gravity until their lifetime runs out.
// Random draws come from Random::Shared(), so a seeded run repeats exactly.

#include "engine/core/Cloneable.h"
#include "engine/graphics/Color.h"
#include "engine/particles/detail/SurfacePicker.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {

class Mesh;

enum class SimulationSpace {
    Local, // particles move with the object
    World, // particles stay where they were emitted
};

enum class EmitterShape {
    Cone,   // from a disc in the object's XY plane, spreading around +Z
    Sphere, // from inside a ball, outward
};

struct Particle {
    glm::vec3 position{0.f}; // in the simulation space
    glm::vec3 velocity{0.f}; // units per second, in the simulation space
    float size = 1;
    Color color{1, 1, 1, 1};
    float remainingLifetime = 0; // seconds
    float startLifetime = 0;
};

class ParticleSystem : public Cloneable<ParticleSystem> {
public:
    struct Range { // a constant, or a random pick between two
        float min = 0;
        float max = 0;
        Range(float constant = 0) : min(constant), max(constant) {}
        Range(float lo, float hi) : min(lo), max(hi) {}
    };
    struct Burst {
        float time = 0; // seconds into each emission cycle
        int count = 30;
        int cycles = 1;         // times it fires per emission cycle
        float interval = 0.01f; // seconds between those times
    };
    struct Definition {
        float duration = 5;       // one emission cycle, seconds; emission stops (logged) unless positive
        bool looping = true;      // restart the cycle at its end; else emission ends there
        bool playOnAwake = false; // Play() whenever the component is enabled
        Range startLifetime{5};
        Range startSpeed{5};
        Range startSize{1};
        Color startColor{1, 1, 1, 1};
        float rateOverTime = 10; // particles per second
        std::vector<Burst> bursts;
        glm::vec3 gravity{0.f}; // acceleration, world space
        SimulationSpace simulationSpace = SimulationSpace::Local;
        int maxParticles = 1000; // emission beyond this is dropped
        // Random points on this mesh's triangles (area weighted) in the object's space, moving along
        // the surface normal; a mesh without triangles emits nothing. Without a mesh, `shape`.
        std::shared_ptr<Mesh> shapeMesh;
        EmitterShape shape = EmitterShape::Cone;
        float shapeAngle = 25; // the cone's half angle, degrees
        float shapeRadius = 1; // the cone's disc, the sphere
    };

    ParticleSystem() = default;
    explicit ParticleSystem(Definition settings) : definition(std::move(settings)) {}
    // A copy takes the definition, not the running emission or particles.
    ParticleSystem(const ParticleSystem& other) : Cloneable(other), definition(other.definition) {}

    Definition definition;

    void Play();                   // starts an emission cycle unless already emitting
    void Stop(bool clear = false); // stops emitting; the particles live out unless `clear`
    // From Play() to Stop(), or until a finished non-looping system has no particles left.
    bool IsPlaying() const { return m_playing; }
    void Clear();         // removes every particle; emission goes on
    void Emit(int count); // emits at once, playing or not
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    glm::mat4 SimulationToWorld() const; // the object's matrix in local space, identity in world space

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    int MostAlive() const;
    // Room for the most particles and for the shape mesh's triangles, made ahead of emission (each
    // frame, in case the definition changed) so that emitting allocates nothing.
    void MakeRoom();
    void Simulate(float deltaTime);
    void AdvanceEmission(float deltaTime);
    void EmitBetween(float from, float to); // what one cycle emits in [from, to)

    std::vector<Particle> m_particles;
    SurfacePicker m_surface; // of definition.shapeMesh, kept until the mesh changes
    bool m_playing = false;
    bool m_emitting = false;
    float m_cycleTime = 0;
    float m_rateCarry = 0; // the fraction of a particle owed to the next frame
};

} // namespace engine
