#pragma once
// Puts an animator back in its default state, with the given triggers cleared, each time its object
// is shown: a picture that a trigger hid comes back the next time its screen opens, and a trigger
// set while the screen was hidden does not carry over.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace content {

class AnimatorRewind : public engine::Component {
public:
    // Scene references and settings, set by the layout.
    engine::Ref<engine::Animator> m_animator;
    std::vector<std::string> m_triggers; // cleared on each showing

protected:
    void OnEnable() override;
};

} // namespace content
