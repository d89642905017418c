#pragma once
// One effect in several colours: the particle systems on the children of its object play and stop
// together with the one on its object (the one the gameplay code plays and stops).

#include "engine/core/Cloneable.h"

namespace content {

class ParticleGroup : public engine::Cloneable<ParticleGroup> {
protected:
    void OnLateUpdate() override; // follows a start or a stop made during the frame

private:
    bool m_wasPlaying = false;
};

} // namespace content
