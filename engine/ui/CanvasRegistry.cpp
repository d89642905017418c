/*
 * Keeps one list of enabled canvases per world and hands out a sorted copy of it, leaving the list
 * itself in the order of enabling.
 */
#include "engine/ui/CanvasRegistry.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/detail/HierarchyOrder.h"

#include <algorithm>
#include <memory>

namespace engine {

CanvasRegistry& CanvasRegistry::Of(World& world) {
    if (auto* existing = world.GetSubsystem<CanvasRegistry>()) return *existing;
    return world.AddSubsystem(std::make_unique<CanvasRegistry>());
}

void CanvasRegistry::Add(Canvas& canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), &canvas) == m_canvases.end())
        m_canvases.push_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase(m_canvases, &canvas);
}

// Sorts afresh on each call, so changed sorting orders and moved objects count at once. A canvas
// removed while a caller walks the result stays in that vector until the next call.
const std::vector<Canvas*>& CanvasRegistry::InDrawOrder() {
    m_sorted.assign(m_canvases.begin(), m_canvases.end());
    std::sort(m_sorted.begin(), m_sorted.end(), [](const Canvas* a, const Canvas* b) {
        const int orderA = a->DrawOrder();
        const int orderB = b->DrawOrder();
        if (orderA != orderB) return orderA < orderB;
        return ComesBefore(a->GetObject(), b->GetObject());
    });
    return m_sorted;
}

} // namespace engine
