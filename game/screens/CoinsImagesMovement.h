#pragma once
// Coins flying to the coin counter, made of UI pictures: each play clones the template picture
// once per burst around the effect's own position (as children of its object), flies every clone
// to the target along the speed curve while the size curve scales it and it spins about y, and
// raises onCoinsReachTarget once per clone when its life ends, so a counter can add one coin per
// arrival. After a start or a resume the effect stays still for 11 frames and moves from the 12th.
// It runs in its own per-frame step by the smoothed frame time; positions are screen pixels.

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tandor::Scene::MainScene::UI {

class CoinsImagesMovement : public engine::Component {
public:
    struct Particle {
        explicit Particle(engine::RectTransform& transform) : objecTransform(transform) {}

        glm::vec2 m_startPosition{0.f}; // on the screen at spawn
        float timer = 0;                // age, seconds
        float speed = 0;                // distance to the target over the life, at spawn; not used to move
        engine::Ref<engine::RectTransform> objecTransform; // the clone
    };
    struct Burst {
        float time = 0;         // seconds after the start
        std::int32_t count = 0; // particles spawned then
    };

    engine::Event<> onCoinsReachTarget; // once per particle whose life ends

    // Scene references and settings, set by the content.
    engine::Ref<engine::RectTransform> m_objectTransform; // the picture cloned for every particle
    engine::Ref<engine::RectTransform> m_target;          // the destination, followed every frame
    bool m_playOnAwake = false;                           // plays whenever enabled
    float m_particleLife = 2;                             // seconds
    std::int32_t m_count = 25;                            // automatic bursts, one particle each
    float m_startSize = 1;                                // scale at spawn, factor of the size curve
    glm::vec3 m_startRotation{0.f};                       // local Euler angles at spawn, degrees
    float m_spawnTime = 1;                                // seconds the automatic bursts spread over
    float m_spawnRadius = 1;                              // of the random spawn offset, local units
    float m_rotationOverTime = 0;                         // degrees about y reached at the end of life
    engine::AnimationCurve m_sizeOverTime = engine::AnimationCurve::Constant(0, 1, 1);   // by age 0..1
    engine::AnimationCurve m_speedOverTime = engine::AnimationCurve::Linear(0, 0, 1, 1); // share of the way
    bool m_useAutoBursts = true;
    std::vector<Burst> m_customBursts; // used without automatic bursts, in rising time order

    std::int32_t count() const { return m_count; }
    void count(std::int32_t value) { m_count = value; }

    // Starts again: the particles in flight are destroyed without an event, the bursts restart.
    void Play();
    // Freezes the effect while it plays; otherwise sets it playing again after 11 still frames.
    void Pause();
    // Stops: every particle is destroyed at once, without an event, and nothing more spawns.
    void Clear();

protected:
    void OnEnable() override; // clears, then plays when m_playOnAwake
    void OnUpdate() override;

private:
    void Fly(Particle& particle, float progress); // progress: its age over its life
    void Arrive(std::size_t index);
    void Spawn();
    glm::vec2 TargetPosition(const Particle& particle) const;

    std::vector<Particle> m_particles;
    std::int32_t m_updatesToSkip = 0;
    bool m_playing = false;
    bool m_skipNextUpdates = false;
    std::vector<Burst> m_bursts;     // of the current play
    std::vector<Burst> m_autobursts; // built by the last play
    std::int32_t m_burstCount = 0;   // the next burst to spawn
    float m_timer = 0;               // seconds since the play started
    float m_time = 0;                // when spawning ends
    float m_ratio = 0;               // 1 / m_particleLife
};

} // namespace Tandor::Scene::MainScene::UI
