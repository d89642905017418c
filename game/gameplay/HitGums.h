#pragma once
// Makes the patient flinch when a working tool touches the gums: each physics step a ray from the
// tool looks for the gums; a hit shows a pain mark for a moment and fires the animator's "Hurt".
// At most one hit counts per m_spawnFrequency seconds, and each counted hit costs the patient the
// configuration's gumHitMoodLoss of mood. The tool enables it only while it works.

#include "engine/animation/Animator.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class HitGums : public engine::Cloneable<HitGums> {
public:
    static constexpr float kRayLength = 200;         // world units
    static constexpr float kPainMarkLifetime = 1.4f; // seconds

    // Scene references.
    engine::Ref<engine::Object> m_painProjector;       // template of the pain mark
    engine::Ref<engine::Object> m_painProjectorOrigin; // where the mark goes (position and rotation)
    engine::Ref<engine::Object> m_rayOrigin;           // the ray starts here along its forward axis
    engine::Ref<engine::Animator> m_characterAnimator; // the patient's
    float m_spawnFrequency = 1;                        // least seconds between two hits

    float LastSpawnTime() const { return m_lastSpawnTime; } // scaled game time of the last hit

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

private:
    bool RayHitsGums() const; // the first thing on the ray is a gum mesh
    void SpawnPainMark();
    void LowerPatientMood() const;

    float m_lastSpawnTime = 0;
};
