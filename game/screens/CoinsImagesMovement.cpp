#include "game/screens/CoinsImagesMovement.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Tandor::Scene::MainScene::UI {

namespace {
// Frames skipped after a start or a resume; with the frame that ends the skipping, the effect
// stays still for one more, so the screen that plays it has settled before anything moves.
constexpr std::int32_t kUpdatesToSkip = 10;
} // namespace

void CoinsImagesMovement::OnEnable() {
    Clear();
    if (m_playOnAwake) Play();
}

void CoinsImagesMovement::Clear() {
    m_playing = false;
    m_burstCount = static_cast<std::int32_t>(m_bursts.size());
    m_timer = m_time;
    for (Particle& particle : m_particles)
        if (engine::RectTransform* clone = particle.objecTransform.Get())
            GetWorld().DestroyImmediate(clone->GetObject());
    m_particles.clear();
}

void CoinsImagesMovement::Play() {
    Clear();
    if (m_useAutoBursts) {
        m_autobursts.clear();
        for (std::int32_t i = 0; i < m_count; ++i)
            m_autobursts.push_back({m_spawnTime * (static_cast<float>(i) / static_cast<float>(m_count)), 1});
        m_bursts = m_autobursts;
    } else {
        m_bursts = m_customBursts;
    }
    m_playing = true;
    m_skipNextUpdates = true;
    m_updatesToSkip = kUpdatesToSkip;
    m_burstCount = 0;
    m_timer = 0;
    // A life of zero or less would divide by zero; such particles arrive at their first step.
    m_ratio = m_particleLife > 0 ? 1 / m_particleLife : 0;
    m_time = m_spawnTime + m_particleLife + 1;
}

void CoinsImagesMovement::Pause() {
    if (m_playing) {
        m_playing = false;
        return;
    }
    m_updatesToSkip = kUpdatesToSkip;
    m_skipNextUpdates = true;
    m_playing = true;
}

void CoinsImagesMovement::OnUpdate() {
    if (m_skipNextUpdates) {
        if (m_updatesToSkip <= 0)
            m_skipNextUpdates = false;
        else
            --m_updatesToSkip;
        return;
    }
    if (!m_playing) return;

    const float frame = GetTime().smoothDeltaTime;
    // From the end, so that arrivals leave the list during the pass.
    for (std::size_t i = m_particles.size(); i > 0;) {
        --i;
        Particle& particle = m_particles[i];
        if (particle.timer < m_particleLife) {
            Fly(particle, particle.timer * m_ratio);
            particle.timer += frame;
        } else {
            Arrive(i);
        }
    }

    if (m_timer >= m_time) return;
    // Stops at the first burst not yet due: custom bursts must come in rising time order.
    while (m_burstCount < static_cast<std::int32_t>(m_bursts.size()) &&
           m_timer >= m_bursts[static_cast<std::size_t>(m_burstCount)].time) {
        for (std::int32_t n = 0; n < m_bursts[static_cast<std::size_t>(m_burstCount)].count; ++n)
            Spawn();
        ++m_burstCount;
    }
    m_timer += frame;
}

void CoinsImagesMovement::Fly(Particle& particle, float progress) {
    engine::RectTransform* clone = particle.objecTransform.Get();
    if (!clone) return;
    engine::Transform& transform = clone->GetTransform();
    transform.localScale = glm::vec3(m_startSize * m_sizeOverTime.Evaluate(progress));
    const float share = std::clamp(progress * m_speedOverTime.Evaluate(progress), 0.f, 1.f);
    clone->SetScreenPosition(glm::mix(particle.m_startPosition, TargetPosition(particle), share));
    // The angles are read near the spin of the last step: past 90 degrees the other set of angles
    // of the same rotation would turn x and z half round.
    const float lastSpin =
        m_rotationOverTime * std::max(0.f, particle.timer - GetTime().smoothDeltaTime) * m_ratio;
    const glm::vec3 angles = transform.EulerAngles(lastSpin);
    transform.SetEulerAngles({angles.x, m_rotationOverTime * progress, angles.z});
}

void CoinsImagesMovement::Arrive(std::size_t index) {
    const std::size_t before = m_particles.size();
    onCoinsReachTarget();
    // A listener that cleared or restarted the effect has taken every particle away already.
    if (m_particles.size() != before) return;
    if (engine::RectTransform* clone = m_particles[index].objecTransform.Get())
        GetWorld().DestroyImmediate(clone->GetObject());
    m_particles.erase(m_particles.begin() + static_cast<std::ptrdiff_t>(index));
}

void CoinsImagesMovement::Spawn() {
    const engine::RectTransform* original = m_objectTransform.Get();
    if (!original) return; // no picture to clone
    const glm::vec2 offset = engine::Random::Shared().InsideUnitCircle() * m_spawnRadius;
    engine::Object& copy = GetWorld().Instantiate(original->GetObject(), &GetObject());
    engine::RectTransform& clone = *copy.GetComponent<engine::RectTransform>();
    Particle& particle = m_particles.emplace_back(clone);
    engine::Transform& transform = copy.GetTransform();
    transform.localPosition = {offset.x, offset.y, 0.f};
    particle.m_startPosition = clone.ScreenPosition();
    transform.SetLocalEulerAngles(m_startRotation);
    transform.localScale = glm::vec3(m_startSize);
    if (m_particleLife > 0)
        particle.speed = glm::distance(TargetPosition(particle), particle.m_startPosition) / m_particleLife;
    particle.timer = 0;
}

glm::vec2 CoinsImagesMovement::TargetPosition(const Particle& particle) const {
    // Without a target the coins stay where they spawned.
    return m_target ? m_target->ScreenPosition() : particle.m_startPosition;
}

} // namespace Tandor::Scene::MainScene::UI
