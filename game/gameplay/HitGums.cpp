/*
 * Each fixed step tests the cooldown before casting the ray, so no ray is spent while a hit could
 * not count. A counted hit restarts the cooldown, then places the mark, fires the trigger and
 * lowers the mood. These effects are independent: a missing reference skips its own effect and the
 * rest still run.
 */
#include "game/gameplay/HitGums.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/TimedDestroy.h"

void HitGums::RemapReferences(const engine::CloneMap& map) {
    m_painProjector = map.Remap(m_painProjector);
    m_painProjectorOrigin = map.Remap(m_painProjectorOrigin);
    m_rayOrigin = map.Remap(m_rayOrigin);
    m_characterAnimator = map.Remap(m_characterAnimator);
}

// Back-dated so that the very first touch counts.
void HitGums::OnCreate() {
    m_lastSpawnTime = static_cast<float>(GetTime().time) - m_spawnFrequency;
}

void HitGums::OnFixedUpdate() {
    const auto now = static_cast<float>(GetTime().fixedTime);
    // The comparison is strict: with a frequency of 1 and a hit at 5.0, a step at 6.0 is refused
    // and the next one may count. A miss leaves the cooldown untouched.
    if (!(now > m_lastSpawnTime + m_spawnFrequency) || !RayHitsGums()) return;
    m_lastSpawnTime = now;
    SpawnPainMark();
    if (m_characterAnimator) m_characterAnimator->SetTrigger("Hurt");
    LowerPatientMood();
}

void HitGums::LowerPatientMood() const {
    if (!Tandor::ApplicationManager::isInitialized()) return;
    const std::int32_t loss = Tandor::ApplicationManager::config().game.gumHitMoodLoss;
    // A configured loss of zero or less changes nothing, so a negative value cannot raise the
    // mood.
    if (Tandor::GameManager* game = Tandor::GameManager::Instance(); game && loss > 0)
        game->LowerMood(static_cast<float>(loss));
}

bool HitGums::RayHitsGums() const {
    if (!m_rayOrigin) return false;
    const engine::Transform& origin = m_rayOrigin->GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(GetWorld(), origin.Position(), origin.Forward(), kRayLength, hit))
        return false;
    const auto* gum = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    // The tag alone is not enough: the collider must also be a mesh collider that has a mesh.
    return gum && gum->sharedMesh && hit.object && hit.object->CompareTag("gums");
}

void HitGums::SpawnPainMark() {
    if (!m_painProjector || !m_painProjectorOrigin) return;
    const engine::Transform& origin = m_painProjectorOrigin->GetTransform();
    engine::Object& mark = GetWorld().Instantiate(*m_painProjector);
    mark.GetTransform().SetPosition(origin.Position());
    mark.GetTransform().SetRotation(origin.Rotation());
    mark.AddComponent<TimedDestroy>(kPainMarkLifetime);
}
