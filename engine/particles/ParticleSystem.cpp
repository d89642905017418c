/*
 * Runs a particle effect frame by frame: living particles are moved and expired first, then the
 * time passed is cut into stretches of emission cycles, and each stretch emits its share of the
 * rate and its bursts. Everything emitted goes through Emit, which holds the particle limit, picks
 * a point and direction from the shape and draws the other values. m_emitting says whether time
 * still produces particles, while m_playing outlasts it until the last particle is gone or Stop is
 * called.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Mesh.h"
#include "engine/particles/detail/SurfacePicker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

struct Emission {
    glm::vec3 position;
    glm::vec3 direction; // unit length
};

float Draw(Random& random, const ParticleSystem::Range& range) {
    return random.Range(range.min, range.max);
}

Emission FromSurface(const SurfacePoint& point) {
    return {point.position, point.normal};
}

// For an angle of 25 and a radius of 1, a first draw of 0.25 gives a reach of 0.5: the point lies
// halfway out and its direction tilts 12.5 degrees from +Z.
Emission PickOnCone(Random& random, float angleDegrees, float radius) {
    // The square root spreads the points evenly over the disc; the farther out, the more tilted.
    const float reach = std::sqrt(random.Value());
    const float around = kTwoPi * random.Value();
    const glm::vec2 radial(std::cos(around), std::sin(around));
    const float tilt = glm::radians(angleDegrees) * reach;
    return {glm::vec3(radial * (radius * reach), 0.f), glm::vec3(radial * std::sin(tilt), std::cos(tilt))};
}

// A height drawn evenly from -1 to 1 gives directions spread evenly over the sphere. The cube root
// does the same for depth, since volume grows with the cube of the radius; without it the points
// would crowd at the centre.
Emission PickInSphere(Random& random, float radius) {
    const float z = 2 * random.Value() - 1;
    const float around = kTwoPi * random.Value();
    const float ring = std::sqrt(std::max(0.f, 1 - z * z));
    const glm::vec3 direction(ring * std::cos(around), ring * std::sin(around), z);
    return {direction * (radius * std::cbrt(random.Value())), direction};
}

} // namespace

// Particles left from an earlier run stay alive; only the cycle time and the owed fraction start
// over.
void ParticleSystem::Play() {
    if (m_emitting) return;
    MakeRoom();
    m_surface.Refresh(definition.shapeMesh);
    if (definition.shapeMesh && m_surface.Empty())
        Log::Warning("ParticleSystem::Play: the shape mesh has no triangles to emit from");
    m_playing = true;
    m_emitting = true;
    m_cycleTime = 0;
    m_rateCarry = 0;
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    m_emitting = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    m_particles.clear();
}

glm::mat4 ParticleSystem::SimulationToWorld() const {
    return definition.simulationSpace == SimulationSpace::World ? glm::mat4(1.f)
                                                                : GetTransform().LocalToWorld();
}

void ParticleSystem::OnEnable() {
    if (definition.playOnAwake) Play();
}

void ParticleSystem::OnUpdate() {
    MakeRoom();
    const float dt = GetTime().deltaTime;
    // Particles born this frame start moving next frame, with their whole lifetime ahead.
    Simulate(dt);
    if (m_emitting) AdvanceEmission(dt);
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

// The most particles the definition keeps alive at once: a lifetime's worth of the rate and of the
// bursts of every cycle that lifetime spans.
int ParticleSystem::MostAlive() const {
    const Definition& d = definition;
    const float lifetime = std::max({d.startLifetime.min, d.startLifetime.max, 0.f});
    // A lifetime can touch one cycle more than it fills. With a lifetime of 5, a looping duration
    // of 5, a rate of 10 and one burst of 30, that is 2 cycles: 51 from the rate and 60 from the
    // bursts, 111 in all.
    const float cycles = d.looping && d.duration > 0 ? std::ceil(lifetime / d.duration) + 1 : 1;
    float most = std::max(d.rateOverTime, 0.f) * lifetime + 1;
    for (const Burst& burst : d.bursts)
        most += static_cast<float>(std::max(burst.count, 0) * std::max(burst.cycles, 1)) * cycles;
    return std::clamp(static_cast<int>(most), 0, std::max(d.maxParticles, 0));
}

void ParticleSystem::MakeRoom() {
    m_particles.reserve(static_cast<std::size_t>(MostAlive()));
    if (definition.shapeMesh) m_surface.MakeRoom(*definition.shapeMesh);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (m_particles.empty()) return; // most systems wait idle: spare them the transform's inverse
    // The 3x3 part leaves out the object's translation, which must not affect an acceleration.
    const glm::vec3 gravity = definition.simulationSpace == SimulationSpace::World
                                  ? definition.gravity
                                  : glm::mat3(GetTransform().WorldToLocal()) * definition.gravity;
    for (Particle& p : m_particles) {
        p.remainingLifetime -= deltaTime;
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
    // Written as a negation so that NaN is refused too. A zero duration would keep the loop below
    // from ever ending.
    if (!(definition.duration > 0)) {
        Log::Error("ParticleSystem: emission stopped, the duration must be positive");
        m_emitting = false;
        return;
    }
    float from = m_cycleTime;
    float to = m_cycleTime + deltaTime;
    // A frame may cross the end of a cycle, or several. At 4.9 of a duration of 5, a step of 0.2
    // emits for [4.9, 5) and then for [0, 0.1), and the next frame goes on from 0.1.
    while (to >= definition.duration) {
        EmitBetween(from, definition.duration);
        if (!definition.looping) {
            m_emitting = false;
            return;
        }
        from = 0;
        to -= definition.duration;
    }
    EmitBetween(from, to);
    m_cycleTime = to;
}

void ParticleSystem::EmitBetween(float from, float to) {
    // At 10 a second, a step of 0.25 owes 2.5 particles: 2 are emitted and 0.5 is carried, so the
    // next such step emits 3. Without the carry, low rates at short frames would emit nothing.
    m_rateCarry += std::max(definition.rateOverTime, 0.f) * (to - from);
    const float whole = std::floor(m_rateCarry);
    m_rateCarry -= whole;
    Emit(static_cast<int>(whole));
    for (const Burst& burst : definition.bursts) {
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float moment = burst.time + static_cast<float>(cycle) * burst.interval;
            // The open upper end keeps a burst on the border of two frames from firing twice. A
            // moment at or past the duration does not fire.
            if (moment >= from && moment < to) Emit(burst.count);
        }
    }
}

void ParticleSystem::Emit(int count) {
    // May turn negative, when maxParticles was lowered below the living count or a burst has a
    // negative count; the check below covers both.
    count = std::min(count, definition.maxParticles - ParticleCount());
    if (count <= 0) return;
    const Definition& d = definition;
    // Refreshed here as well as in Play, because Emit may be called without Play and the mesh may
    // have changed since.
    m_surface.Refresh(d.shapeMesh);
    if (d.shapeMesh && m_surface.Empty()) return;
    const bool inWorld = d.simulationSpace == SimulationSpace::World;
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        Emission e = d.shapeMesh                       ? FromSurface(m_surface.Pick(random))
                     : d.shape == EmitterShape::Sphere ? PickInSphere(random, d.shapeRadius)
                                                       : PickOnCone(random, d.shapeAngle, d.shapeRadius);
        if (inWorld) {
            e.position = glm::vec3(toWorld * glm::vec4(e.position, 1.f));
            const glm::vec3 turned = glm::mat3(toWorld) * e.direction;
            // Normalised so that the object's scale does not change the speed. A scale of zero
            // leaves a zero direction, which normalising would turn into NaN.
            e.direction = glm::length(turned) > 0 ? glm::normalize(turned) : turned;
        }
        Particle p;
        p.position = e.position;
        // The order of the draws is part of a seeded run's result: moving one changes the
        // particles that follow.
        p.startLifetime = Draw(random, d.startLifetime);
        p.remainingLifetime = p.startLifetime;
        p.velocity = e.direction * Draw(random, d.startSpeed);
        p.size = Draw(random, d.startSize);
        p.color = d.startColor;
        m_particles.push_back(p);
    }
}

} // namespace engine
