/*
 * Runs one tween sequence per showing: the window's scale and the dim's fade start together.
 * OnCreate has to record the dim's alpha before OnEnable sets it to zero, since Rest and the fade
 * both return to that value.
 */
#include "content/ui/motion/PopupOpening.h"

#include "engine/core/Object.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace content {

void PopupOpening::OnCreate() {
    if (m_dim) m_dimAlpha = m_dim->color.a;
}

void PopupOpening::OnEnable() {
    engine::RectTransform* window = m_window.Get();
    if (!window) return;
    engine::World& world = GetWorld();
    engine::Transform& transform = window->GetObject().GetTransform();
    transform.localScale = glm::vec3(m_startScale);
    m_opening = engine::Tweens::CreateSequence(world).Append(
        engine::DOScale(world, transform, 1.f, m_duration).SetEase(engine::Ease::OutBack));
    if (engine::Image* dim = m_dim.Get()) {
        dim->color.a = 0;
        // The fade takes 0.6 of the duration, 0.21 s of the default 0.35 s, so the scale decides
        // when the sequence ends.
        m_opening.Join(
            engine::DOFade(world, *dim, m_dimAlpha, 0.6f * m_duration).SetEase(engine::Ease::OutQuad));
    }
    m_opening.OnComplete([this] {
        if (onOpened) onOpened();
    });
}

void PopupOpening::OnDisable() {
    // Killed before Rest, so that no running tween writes over the restored values.
    m_opening.Kill();
    m_opening = {};
    Rest();
}

void PopupOpening::Rest() {
    if (engine::RectTransform* window = m_window.Get())
        window->GetObject().GetTransform().localScale = glm::vec3(1.f);
    if (engine::Image* dim = m_dim.Get()) dim->color.a = m_dimAlpha;
}

} // namespace content
