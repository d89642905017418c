#pragma once
// The enabled canvases of a world (the draw list and the event system look here). Canvases join
// and leave by themselves; the registry is made when the first joins.

#include "engine/core/Subsystem.h"

#include <vector>

namespace engine {

class Canvas;
class World;

class CanvasRegistry : public Subsystem {
public:
    CanvasRegistry() : Subsystem(SubsystemRank::Canvases) {}
    static CanvasRegistry& Of(World& world); // the world's registry, added on first use

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas); // a canvas not in the registry is ignored
    // The canvases in draw order: increasing sorting order, ties in hierarchy order. The vector is
    // reused: valid until the next call.
    const std::vector<Canvas*>& InDrawOrder();

private:
    std::vector<Canvas*> m_canvases; // in the order they were enabled
    std::vector<Canvas*> m_sorted;
};

} // namespace engine
