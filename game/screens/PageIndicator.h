#pragma once
// The row of page dots under the shop's grid: the shown page's dot lit, the others dimmed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/Color.h"
#include "engine/ui/Image.h"

#include <vector>

namespace Tandor::Scene::MainScene::UI {

class PageIndicator : public engine::Component {
public:
    // Settings and scene references, set by the content.
    engine::Color m_onColor{1, 1, 1, 1};
    engine::Color m_offColor{1, 1, 1, 0.4f};
    std::vector<engine::Ref<engine::Image>> m_pageIndicators; // one dot per page

    void UpdateView(int pageNumber); // every dot off, then dot pageNumber (if any) on
};

} // namespace Tandor::Scene::MainScene::UI
