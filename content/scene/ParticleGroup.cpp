/*
 * Compares the lead system's playing state with the last one seen and passes on only the changes,
 * so children aren't restarted every frame.
 */
#include "content/scene/ParticleGroup.h"

#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

namespace content {

void ParticleGroup::OnLateUpdate() {
    const auto* lead = GetObject().GetComponent<engine::ParticleSystem>();
    // A missing lead counts as stopped, so losing it during an effect stops the children.
    const bool playing = lead && lead->IsPlaying();
    if (playing == m_wasPlaying) return;
    m_wasPlaying = playing;
    for (std::size_t i = 0; i < GetObject().ChildCount(); ++i) {
        auto* part = GetObject().Child(i).GetComponent<engine::ParticleSystem>();
        if (!part) continue;
        if (playing)
            part->Play();
        else
            part->Stop();
    }
}

} // namespace content
