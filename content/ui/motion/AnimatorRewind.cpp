/*
 * Clears the listed triggers and replays the controller's default state on enable; with no
 * animator or controller it does nothing.
 */
#include "content/ui/motion/AnimatorRewind.h"

namespace content {

void AnimatorRewind::OnEnable() {
    engine::Animator* animator = m_animator.Get();
    if (!animator || !animator->controller) return;
    for (const std::string& trigger : m_triggers)
        animator->ResetTrigger(trigger);
    animator->Play(animator->controller->defaultState);
}

} // namespace content
