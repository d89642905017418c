/*
 * Ties a spray's particles and sound to the tool's activated state. The tool holds the scene
 * references, the state copies them at creation, and enabling or disabling the state starts or
 * stops both.
 */
#include "game/tools/CleaningTool.h"

namespace Tandor::Tools {

void CleaningTool::RemapReferences(const engine::CloneMap& map) {
    PaintingTool::RemapReferences(map);
    // Points a cloned tool at the clone's own jet rather than the original's.
    m_jetParticleSystem = map.Remap(m_jetParticleSystem);
    m_spraySound = map.Remap(m_spraySound);
}

void CleaningTool::OnCreate() {
    PaintingTool::OnCreate();
    if (m_jetParticleSystem) m_jetParticleSystem->Stop();
}

void CleaningTool_Activated::RemapReferences(const engine::CloneMap& map) {
    PaintingTool_Activated::RemapReferences(map);
    m_jetParticleSystem = map.Remap(m_jetParticleSystem);
    m_spraySound = map.Remap(m_spraySound);
}

void CleaningTool_Activated::OnCreate() {
    // If the machine is not a CleaningTool, both references stay as they were.
    if (const auto* tool = MachineAs<CleaningTool>()) {
        m_jetParticleSystem = tool->m_jetParticleSystem;
        m_spraySound = tool->m_spraySound;
    }
}

void CleaningTool_Activated::OnEnable() {
    if (m_jetParticleSystem) m_jetParticleSystem->Play();
    if (m_spraySound) m_spraySound->Play();
    PaintingTool_Activated::OnEnable();
}

void CleaningTool_Activated::OnDisable() {
    if (m_jetParticleSystem) m_jetParticleSystem->Stop();
    if (m_spraySound) m_spraySound->Stop();
    PaintingTool_Activated::OnDisable();
}

} // namespace Tandor::Tools
