#pragma once
// Pops a popup in each time it is shown: the dim behind it fades in and the window grows from a
// smaller scale to 1 with an overshoot (OutBack); at the end onOpened runs (the win popup starts
// counting its gold there). Hiding the popup stops the opening and leaves the window at rest.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <functional>

namespace content {

class PopupOpening : public engine::Component {
public:
    // Scene references and settings, set by the layout.
    engine::Ref<engine::RectTransform> m_window; // scaled in
    engine::Ref<engine::Image> m_dim;            // faded in to the alpha it was built with; optional
    float m_duration = 0.35f;                    // seconds
    float m_startScale = 0.6f;
    std::function<void()> onOpened; // when the window has reached its size; none: nothing

protected:
    void OnCreate() override; // remembers the dim's alpha
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rest(); // the window at scale 1, the dim at its alpha

    float m_dimAlpha = 1;
    engine::Sequence m_opening;
};

} // namespace content
