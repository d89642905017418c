#pragma once
// Routes the pointer to the UI. At the end of the input phase (after Input has applied the frame's
// events, before the per-frame steps), the frame's pointer changes are dispatched in feeding order to
// the topmost Graphic under the pointer that a ray cast hits (Graphic::RaycastHits), and from there
// to the first object up its hierarchy with an active, enabled component implementing the handler
// (EventHandlers.h):
//   press   -> IPointerEnterHandler (the pointer arrives), then IPointerDownHandler. The objects
//              for release, click and drag are chosen here.
//   move    -> when the pointer leaves the entered object for another: IPointerExitHandler of the
//              one it left, IPointerEnterHandler of the one it reached. Once the pointer is
//              pixelDragThreshold pixels away from its press, IBeginDragHandler, then IDragHandler on
//              this and every later move (delta: since the previous event).
//   release -> IPointerUpHandler of the object chosen at the press, wherever the pointer is; then
//              IEndDragHandler when dragging, or IPointerClickHandler when released over the object
//              chosen at the press and it never dragged; then IPointerExitHandler (a lifted pointer
//              leaves).
// Which graphic lies on top, as drawn (UiDrawList.h): one under a canvas by its canvas's
// Canvas::DrawOrder, then by canvas in hierarchy order, then by its own place in the hierarchy
// (later siblings and children on top). One off every canvas by its own sortingOrder, then the
// order the graphics were enabled; it lies below the canvases of the same sorting order.

#include "engine/core/Ref.h"
#include "engine/core/Subsystem.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Component;
class Graphic;
class Object;
class World;

class EventSystem : public Subsystem {
public:
    EventSystem() : Subsystem(SubsystemRank::UiEvents) {}
    static EventSystem& Of(World& world); // the world's event system, added on first use

    int pixelDragThreshold = 10; // pixels a pointer moves from its press before it drags

    void Add(Graphic& graphic);    // registered graphics take part in ray casting
    void Remove(Graphic& graphic); // one not registered is ignored
    // The topmost raycast target containing the screen point (pixels from bottom-left); none when none.
    Graphic* RaycastTopmost(glm::vec2 pixel) const;

    void OnInput(World& world) override;

private:
    struct Pointer {
        int id = 0;
        glm::vec2 pressPosition{0.f};
        glm::vec2 lastPosition{0.f};
        Ref<Object> released; // receives the release
        Ref<Object> clicked;  // receives the click
        Ref<Object> dragged;  // receives the drag
        Ref<Object> entered;  // the pointer is over it: receives the exit
        bool dragging = false;
    };

    Object* HitObject(glm::vec2 pixel) const;
    Pointer* FindPointer(int id); // none when it is not down
    // Whether the object has an active, enabled component implementing Handler.
    template <class Handler>
    bool HasHandler(const Object& object);
    // The first object from `from` up its parents with such a component; none when none.
    template <class Handler>
    Object* FindHandler(Object* from);
    template <class Handler, class Call>
    void Send(const Ref<Object>& target, Call call);
    void Hover(Pointer& pointer, Object* reached, const PointerEventData& event);
    void Press(const PointerChange& change);
    void Move(const PointerChange& change);
    void Release(const PointerChange& change);

    std::vector<Graphic*> m_graphics; // in the order they were enabled
    std::vector<Pointer> m_pointers;  // the pointers that went down on this event system
    // Kept from one dispatch to the next, so that routing the pointer allocates nothing.
    std::vector<Component*> m_components;
    std::vector<Ref<Component>> m_receivers;
};

} // namespace engine
