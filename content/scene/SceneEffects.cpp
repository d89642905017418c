/*
 * Sets up the particle effects of play and returns pointers to them. Small functions describe each
 * effect as plain data, and one helper turns a description into a child object with its own
 * transform and particle system. The tool effects and the confetti hang under one root; the coins
 * hang under the effects manager's object, which is handed their system so that it can drive them.
 */
#include "content/scene/SceneEffects.h"

#include "content/scene/ParticleGroup.h"
#include "game/gameplay/FXManager.h"

#include <glm/gtc/quaternion.hpp>

#include <array>

namespace content {

namespace {

using Definition = engine::ParticleSystem::Definition;

engine::ParticleSystem& AddEffect(engine::Object& parent, const char* name, glm::vec3 position,
                                  glm::quat rotation, const Definition& definition) {
    engine::Object& object = parent.CreateChild(name);
    object.GetTransform().localPosition = position;
    object.GetTransform().localRotation = rotation;
    return object.AddComponent<engine::ParticleSystem>(definition);
}

// Small soft white puffs while the filling tool presses material in.
Definition FillPuffs() {
    Definition d;
    d.duration = 1;
    d.startLifetime = {0.25f, 0.5f};
    d.startSpeed = {0.04f, 0.12f};
    d.startSize = {0.006f, 0.014f};
    d.startColor = {1.f, 1.f, 1.f, 0.9f};
    d.rateOverTime = 40;
    d.gravity = {0.f, 0.03f, 0.f}; // they drift up a little
    // Puffs already released stay behind in the world when the emitter moves with the tool.
    d.simulationSpace = engine::SimulationSpace::World;
    // At 40 a second and 0.5 seconds of life, about 20 puffs live at once, well under this cap.
    d.maxParticles = 80;
    d.shapeAngle = 35;
    d.shapeRadius = 0.004f;
    return d;
}

// Fine ivory grit thrown off the bur, falling fast.
Definition EnamelDust() {
    Definition d;
    d.duration = 1;
    d.startLifetime = {0.3f, 0.7f};
    d.startSpeed = {0.1f, 0.3f};
    d.startSize = {0.003f, 0.007f};
    d.startColor = {0.97f, 0.94f, 0.86f, 1.f};
    d.rateOverTime = 70;
    // Over the longest life of 0.7 this adds 0.63 downward, more than twice the fastest start of
    // 0.3, so even long-lived grit thrown upward ends up falling.
    d.gravity = {0.f, -0.9f, 0.f};
    d.simulationSpace = engine::SimulationSpace::World;
    d.maxParticles = 120;
    d.shapeAngle = 60;
    d.shapeRadius = 0.003f;
    return d;
}

// One colour of the confetti: a burst thrown up and out that flutters down over two seconds.
Definition Confetti(engine::Color colour) {
    Definition d;
    d.duration = 2.5f;
    d.looping = false;
    d.startLifetime = {1.6f, 2.6f};
    d.startSpeed = {1.0f, 1.9f};
    d.startSize = {0.02f, 0.04f};
    d.startColor = colour;
    d.rateOverTime = 0;
    // The two bursts make 36 pieces per colour, half the cap, and 144 over the four colours. The
    // last piece can live until 0.35 + 2.6 = 2.95, past the duration of 2.5.
    d.bursts = {{.time = 0.f, .count = 24}, {.time = 0.35f, .count = 12}};
    d.gravity = {0.f, -1.4f, 0.f};
    d.simulationSpace = engine::SimulationSpace::World;
    d.maxParticles = 72;
    d.shapeAngle = 50;
    d.shapeRadius = 0.3f;
    return d;
}

// Gold coins popping out toward the wallet; FXManager sets the bursts for each collect.
Definition Coins() {
    Definition d;
    d.duration = 1;
    d.looping = false;
    d.startLifetime = {0.6f, 1.0f};
    d.startSpeed = {1.2f, 2.2f};
    d.startSize = {0.05f, 0.08f};
    d.startColor = {1.f, 0.82f, 0.22f, 1.f};
    // With no rate and no bursts set here, the coins wait for bursts from outside.
    d.rateOverTime = 0;
    d.gravity = {0.f, -3.f, 0.f};
    d.simulationSpace = engine::SimulationSpace::World;
    d.maxParticles = 400;
    d.shape = engine::EmitterShape::Sphere;
    d.shapeRadius = 0.05f;
    return d;
}

} // namespace

SceneEffects BuildEffects(engine::Scene& scene) {
    // Particles fly along the emitter's +Z: these turn it toward the viewer or straight up.
    const glm::quat kTowardViewer = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    // Minus 90 degrees about X takes +Z to +Y; plus 90 would aim the particles at the floor.
    const glm::quat kUpward = glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0));
    SceneEffects effects;
    engine::Object& root = scene.CreateObject("Effects");
    effects.repairing = &AddEffect(root, "RepairingParticle", {0.f, 0.f, -0.1f}, kTowardViewer, FillPuffs());
    effects.cutting = &AddEffect(root, "CuttingParticle", {0.f, 0.f, -0.1f}, kTowardViewer, EnamelDust());

    constexpr std::array<engine::Color, 4> kConfetti{
        {{1.f, 0.84f, 0.2f}, {1.f, 0.42f, 0.66f}, {0.3f, 0.8f, 0.95f}, {0.45f, 0.85f, 0.4f}}};
    effects.win = &AddEffect(root, "WinConfetti", {0.f, -0.3f, -0.7f}, kUpward, Confetti(kConfetti[0]));
    engine::Object& burst = effects.win->GetObject();
    burst.AddComponent<ParticleGroup>();
    // Starts at 1 because the parent already throws colour 0. The children have no offset or
    // rotation of their own, so they take the parent's place and upward aim.
    for (std::size_t i = 1; i < kConfetti.size(); ++i)
        AddEffect(burst, "Confetti", {}, glm::quat(1, 0, 0, 0), Confetti(kConfetti[i]));

    engine::Object& fx = scene.CreateObject("FXManager");
    effects.coins = &AddEffect(fx, "Coins", {0.f, -0.2f, -1.2f}, kUpward, Coins());
    fx.AddComponent<Tandor::FXManager>().m_moneyPS = effects.coins;
    return effects;
}

} // namespace content
