#pragma once
// The cleaning spray: a painting tool whose jet and hiss play while it is switched on.

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "game/tools/PaintingTool.h"

namespace Tandor::Tools {

class CleaningTool : public engine::Cloneable<CleaningTool, PaintingTool> {
public:
    engine::Ref<engine::ParticleSystem> m_jetParticleSystem; // scene setting
    engine::Ref<engine::AudioSource> m_spraySound;           // scene setting, optional: a loop

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override; // the jet and the gum-hit detector start off
};

using CleaningTool_Idle = PaintingTool_Idle;
using CleaningTool_Activating = PaintingTool_Activating;

// Plays the machine's jet and its sound while switched on.
class CleaningTool_Activated : public engine::Cloneable<CleaningTool_Activated, PaintingTool_Activated> {
public:
    engine::Ref<engine::ParticleSystem> m_jetParticleSystem; // taken from the machine at creation
    engine::Ref<engine::AudioSource> m_spraySound;           // taken from the machine at creation

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tandor::Tools
