/*
 * Dims the whole row before lighting one dot, so a page number out of range, such as 3 with three
 * dots, leaves none lit.
 */
#include "game/screens/PageIndicator.h"

namespace Tandor::Scene::MainScene::UI {

void PageIndicator::UpdateView(int pageNumber) {
    for (auto& dot : m_pageIndicators)
        if (dot) dot->color = m_offColor;
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= m_pageIndicators.size()) return;
    if (engine::Image* dot = m_pageIndicators[static_cast<std::size_t>(pageNumber)].Get()) dot->color = m_onColor;
}

} // namespace Tandor::Scene::MainScene::UI
