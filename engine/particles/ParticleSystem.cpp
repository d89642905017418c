#include "engine/particles/ParticleSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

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

// Area-weighted random points on a mesh's valid triangles.
class SurfacePicker {
public:
    explicit SurfacePicker(const Mesh& mesh) : m_mesh(mesh) {
        const std::vector<int> all = mesh.GetAllTriangles();
        const auto count = static_cast<int>(mesh.vertices.size());
        float total = 0;
        for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
            const int a = all[i], b = all[i + 1], c = all[i + 2];
            if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
            const float area = glm::length(glm::cross(Vertex(b) - Vertex(a), Vertex(c) - Vertex(a)));
            if (!(area > 0)) continue;
            total += area;
            m_triangles.push_back({a, b, c, total});
        }
    }

    bool Empty() const { return m_triangles.empty(); }

    Emission Pick(Random& random) const {
        const float at = random.Value() * m_triangles.back().cumulativeArea;
        const auto it =
            std::lower_bound(m_triangles.begin(), m_triangles.end(), at,
                             [](const Triangle& t, float area) { return t.cumulativeArea < area; });
        const Triangle& t = it == m_triangles.end() ? m_triangles.back() : *it;
        float u = random.Value();
        float v = random.Value();
        if (u + v > 1) { // folded back into the triangle
            u = 1 - u;
            v = 1 - v;
        }
        const float w = 1 - u - v;
        const glm::vec3 position = w * Vertex(t.a) + u * Vertex(t.b) + v * Vertex(t.c);
        glm::vec3 normal = glm::cross(Vertex(t.b) - Vertex(t.a), Vertex(t.c) - Vertex(t.a));
        if (m_mesh.normals.size() == m_mesh.vertices.size()) {
            const glm::vec3 smooth = w * Normal(t.a) + u * Normal(t.b) + v * Normal(t.c);
            if (glm::length(smooth) > 0) normal = smooth;
        }
        return {position, glm::normalize(normal)};
    }

private:
    struct Triangle {
        int a, b, c;
        float cumulativeArea; // of this and every earlier triangle (twice the area; only ratios matter)
    };

    glm::vec3 Vertex(int i) const { return m_mesh.vertices[static_cast<std::size_t>(i)]; }
    glm::vec3 Normal(int i) const { return m_mesh.normals[static_cast<std::size_t>(i)]; }

    const Mesh& m_mesh;
    std::vector<Triangle> m_triangles;
};

Emission PickOnCone(Random& random, float angleDegrees, float radius) {
    // The square root spreads the points evenly over the disc; the farther out, the more tilted.
    const float reach = std::sqrt(random.Value());
    const float around = kTwoPi * random.Value();
    const glm::vec2 radial(std::cos(around), std::sin(around));
    const float tilt = glm::radians(angleDegrees) * reach;
    return {glm::vec3(radial * (radius * reach), 0.f), glm::vec3(radial * std::sin(tilt), std::cos(tilt))};
}

Emission PickInSphere(Random& random, float radius) {
    const float z = 2 * random.Value() - 1;
    const float around = kTwoPi * random.Value();
    const float ring = std::sqrt(std::max(0.f, 1 - z * z));
    const glm::vec3 direction(ring * std::cos(around), ring * std::sin(around), z);
    return {direction * (radius * std::cbrt(random.Value())), direction};
}

} // namespace

void ParticleSystem::Play() {
    if (m_emitting) return;
    if (definition.shapeMesh && SurfacePicker(*definition.shapeMesh).Empty())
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
    const float dt = GetTime().deltaTime;
    // Particles born this frame start moving next frame, with their whole lifetime ahead.
    Simulate(dt);
    if (m_emitting) AdvanceEmission(dt);
    if (!m_emitting && m_particles.empty()) m_playing = false;
}

void ParticleSystem::Simulate(float deltaTime) {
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
    if (!(definition.duration > 0)) {
        Log::Error("ParticleSystem: emission stopped, the duration must be positive");
        m_emitting = false;
        return;
    }
    float from = m_cycleTime;
    float to = m_cycleTime + deltaTime;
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
    m_rateCarry += std::max(definition.rateOverTime, 0.f) * (to - from);
    const float whole = std::floor(m_rateCarry);
    m_rateCarry -= whole;
    Emit(static_cast<int>(whole));
    for (const Burst& burst : definition.bursts) {
        for (int cycle = 0; cycle < std::max(burst.cycles, 1); ++cycle) {
            const float moment = burst.time + static_cast<float>(cycle) * burst.interval;
            if (moment >= from && moment < to) Emit(burst.count);
        }
    }
}

void ParticleSystem::Emit(int count) {
    count = std::min(count, definition.maxParticles - ParticleCount());
    if (count <= 0) return;
    const Definition& d = definition;
    const std::unique_ptr<SurfacePicker> surface =
        d.shapeMesh ? std::make_unique<SurfacePicker>(*d.shapeMesh) : nullptr;
    if (surface && surface->Empty()) return;
    const bool inWorld = d.simulationSpace == SimulationSpace::World;
    const glm::mat4 toWorld = GetTransform().LocalToWorld();
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        Emission e = surface                           ? surface->Pick(random)
                     : d.shape == EmitterShape::Sphere ? PickInSphere(random, d.shapeRadius)
                                                       : PickOnCone(random, d.shapeAngle, d.shapeRadius);
        if (inWorld) {
            e.position = glm::vec3(toWorld * glm::vec4(e.position, 1.f));
            const glm::vec3 turned = glm::mat3(toWorld) * e.direction;
            e.direction = glm::length(turned) > 0 ? glm::normalize(turned) : turned;
        }
        Particle p;
        p.position = e.position;
        p.startLifetime = Draw(random, d.startLifetime);
        p.remainingLifetime = p.startLifetime;
        p.velocity = e.direction * Draw(random, d.startSpeed);
        p.size = Draw(random, d.startSize);
        p.color = d.startColor;
        m_particles.push_back(p);
    }
}

} // namespace engine
