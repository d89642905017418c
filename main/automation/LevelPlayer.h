#pragma once
// Plays the running level with one finger on the screen and nothing else, the way a player does:
// the finger steers the tool toward the work it can see (a stained or engraved tooth, a cavity, a
// long edge, a marked tooth), holds to spray or engrave, and pulls and pushes a clamped tooth the
// way the hint's arrow says. A tooth whose work stops getting on is left for the others and tried
// again later. It only feeds the world's input; the caller runs the frames.

#include "engine/core/Ref.h"
#include "game/gameplay/Activity.h"
#include "main/automation/Finger.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class Camera;
class Object;
class Transform;
class World;
} // namespace engine

namespace Tandor {
class GameManager;
class Teeth;
} // namespace Tandor

namespace dentist::automation {

class LevelPlayer {
public:
    LevelPlayer(engine::World& world, Tandor::GameManager& game);

    void Play();                // looks at the screen and moves the finger for the coming frame
    void Lift();                // takes the finger off the screen (the caller taps something else)
    std::string Report() const; // what is left of the running activity, for a failure message

private:
    struct Overgrowth { // a long point of a tooth, where it is now
        engine::Ref<Tandor::Teeth> tooth;
        std::size_t point = 0;
        glm::vec3 position{0.f}; // world
        float left = 0;          // of the way back to its shape
    };

    engine::Object* Tool() const;
    bool ToolReady() const;
    const engine::Transform* Ray() const; // none when the scene lacks it
    const engine::Camera& Camera() const;
    glm::vec2 Screen(const glm::vec3& world) const;
    glm::vec3 AimAt(const glm::vec3& target) const;
    glm::vec2 Want();
    glm::vec2 Toward(const glm::vec3& target, float step) const;
    bool OnTarget(const glm::vec3& target) const;
    bool IsStalled(const Tandor::Teeth& tooth) const;
    template <class NeedsWork, class Completion>
    glm::vec2 Paint(NeedsWork needsWork, Completion completion, int rows);
    glm::vec2 Fill();
    const std::vector<Overgrowth>& Overgrown(); // into m_overgrown
    float WorkAround(const std::vector<Overgrowth>& overgrown, glm::vec3 at) const;
    glm::vec2 Cut();
    glm::vec2 Extract();
    bool PressOnPlayArea(); // false while something covers the play area
    void Drag(glm::vec2 move);

    engine::World& m_world;
    engine::Ref<Tandor::GameManager> m_game; // none once its scene is gone
    Finger m_finger;
    glm::vec2 m_screen{1080.f, 1920.f}; // pixels, as the input knows it this frame
    float m_scale = 1;                  // the screen's pixels per pixel of the 1920-high screen
    Tandor::Activity m_activity = Tandor::Activity::None;
    bool m_lifted = false; // the finger came up for this frame
    engine::Ref<Tandor::Teeth> m_sweepTooth;
    std::vector<glm::vec3> m_sweep; // in the tooth's space
    std::size_t m_sweepPoint = 0;
    int m_sweepFrames = 0;
    float m_best = 0;                                  // the swept tooth's completion, at best so far
    int m_sinceBetter = 0;                             // frames since it rose
    std::vector<engine::Ref<Tandor::Teeth>> m_stalled; // left for later
    Overgrowth m_cut{};
    int m_cutFrames = 0;
    std::vector<Overgrowth> m_overgrown; // kept from frame to frame: cutting allocates nothing
};

} // namespace dentist::automation
