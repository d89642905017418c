#pragma once
// The extraction clamp: a state machine with "Idle", "SnapTooth", "RemoveTooth" and "Opening".
// Pointed at a marked tooth while a finger is down, the clamp snaps onto it and closes; dragging away
// from the gum pulls the tooth out until it comes loose and flies out by itself, comes back white
// (the replacement) and is pushed home by the player; then the clamp opens and the tooth counts as
// replaced. The rig's motion is switched off while a tooth is held.

#include "engine/animation/Animator.h"
#include "engine/core/Cloneable.h"
#include "engine/fsm/State.h"
#include "engine/fsm/StateMachine.h"
#include "game/gameplay/Teeth.h"
#include "game/tools/GameTimeDelay.h"
#include "game/tools/ToolController.h"

#include <glm/vec3.hpp>

#include <string>

namespace Tandor::Tools {

class RemovingTool : public engine::Cloneable<RemovingTool, engine::StateMachine> {
public:
    RemovingTool() { defaultState = "Idle"; }

    engine::Ref<ToolController> m_toolController; // scene setting: the rig's motion
    engine::Ref<Teeth> LastTouchedTeeth;          // the tooth taken last; set by the pick

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDisable() override; // a cycle cut short never leaves the rig frozen
};

// Turns the jaws with the rig's height and waits for a finger while the clamp points at a tooth to pull.
class RemoverTool_Idle : public engine::Cloneable<RemoverTool_Idle, engine::State> {
public:
    static constexpr float kRayLength = 200;     // world units
    static constexpr float kTurnDuration = 0.3f; // seconds

    // Scene settings.
    engine::Ref<engine::Object> m_clawPivot; // the jaws, turned here
    engine::Ref<engine::Object> m_toolPivot; // its local height decides the jaws' orientation
    float m_rotationPosition = 0;            // local height threshold
    engine::Ref<engine::Object> m_rayOrigin; // the picking ray, along its forward axis
    std::string m_tag = "teeth";             // a picked collider carries it

    bool isRotating() const { return m_isRotating; }
    bool isUpward() const { return m_isUpward; } // jaws at 0 degrees; else at 180

    // Casts the picking ray; on a marked, not yet replaced tooth other than the last one taken, makes
    // it the machine's LastTouchedTeeth and returns true.
    bool TouchTeethToRemove();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Turn(bool upward);

    engine::Ref<RemovingTool> m_removerTool; // taken from the machine at creation
    bool m_isRotating = false;
    bool m_isUpward = true;
};

// Puts the jaws on the tooth, closes them and moves on to "RemoveTooth" after a short wait.
class RemoverTool_SnapTooth : public engine::Cloneable<RemoverTool_SnapTooth, engine::State> {
public:
    static constexpr float kGrip = 0.05f;      // world units along the clamp's forward axis
    static constexpr double kCloseTime = 0.33; // seconds of scaled game time

    // Scene settings.
    engine::Ref<ToolController> m_toolController;
    engine::Ref<engine::Object> m_clawPivot;
    engine::Ref<engine::Object> m_pince;      // the clamp body; its forward axis is the pulling direction
    engine::Ref<engine::Animator> m_animator; // triggers "Close" and "Open"

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_closing.Stop(); }
    void OnLateUpdate() override; // the clamp has closed: on to pulling

private:
    engine::Ref<RemovingTool> m_removerTool; // taken from the machine at creation
    GameTimeDelay m_closing;
};

// The pull: progress 0..1 from the gum to the pulling target, against a little resistance at first,
// then by itself out and back once the tooth has come loose; the replaced tooth is pushed home to 0.
class RemoverTool_RemoveTooth : public engine::Cloneable<RemoverTool_RemoveTooth, engine::State> {
public:
    static constexpr float kSelfSpeed = 3;     // progress per second of a loose tooth
    static constexpr float kReplacedAt = 0.9f; // progress beyond which the tooth comes back white

    // Scene settings.
    engine::Ref<engine::Object> m_clawPivot;
    engine::Ref<engine::Object> m_pince; // its forward axis gives the pulling target
    float m_sensivity = 0.1f;            // progress per world unit of vertical drag
    float m_resistance = -0.01f;         // progress per second while below m_distanceWithResistance
    float m_distanceWithResistance = 0.05f;
    float m_distanceBeforeAnimation = 0.1f;       // above it the tooth comes loose
    float m_distanceForRemoving = 1;              // length factor of the pulling target
    engine::Ref<engine::Animator> m_tutoAnimator; // the hint, shown only in this state

    float linearInterpolation() const { return m_linearInterpolation; } // the progress
    float direction() const { return m_direction; } // +1 lower tooth (pulled up), -1 upper (pulled down)
    bool newTooth() const { return m_newTooth; }
    bool isAnimated() const { return m_isAnimated; }
    Teeth* tooth() const { return m_LastTouchedTeeth.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Hint(const char* trigger) const;

    engine::Ref<RemovingTool> m_removerToolFSF; // taken from the machine at creation
    engine::Ref<Teeth> m_LastTouchedTeeth;
    glm::vec3 m_defaultToolPosition{0.f};  // world, at entry
    glm::vec3 m_defaultToothPosition{0.f}; // world, at entry
    float m_linearInterpolation = 0;
    float m_direction = 1;
    bool m_newTooth = false;   // went out far enough to be replaced
    bool m_isAnimated = false; // moves by itself
};

// Opens the jaws, lets the tooth go as replaced and goes back to "Idle" after a short wait.
class RemoverTool_Opening : public engine::Cloneable<RemoverTool_Opening, engine::State> {
public:
    static constexpr double kOpenTime = 0.33; // seconds of scaled game time

    // Scene settings.
    engine::Ref<ToolController> m_toolController;
    engine::Ref<engine::Object> m_clawPivot;
    engine::Ref<engine::Animator> m_animator;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_opening.Stop(); }
    void OnLateUpdate() override; // the clamp has opened: back to idle

private:
    engine::Ref<RemovingTool> m_removerTool; // taken from the machine at creation
    GameTimeDelay m_opening;
};

} // namespace Tandor::Tools
