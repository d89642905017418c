/*
 * Turns each pointer change of the frame into handler calls on UI objects. A ray cast picks the
 * topmost graphic, FindHandler climbs from it to the object that takes the event, and Send calls
 * the handlers there. Press creates the state of a pointer and fixes who gets its release, click
 * and drag; Move and Release work from that state and ignore a pointer without one. Hover keeps
 * track of the entered object for both Press and Move.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/HierarchyOrder.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace engine {

namespace {

// Whether `a` lies strictly above `b` (see EventSystem.h); false for two graphics off every canvas
// with the same sorting order, where the one enabled later wins.
bool LiesAbove(const Graphic& a, const Graphic& b) {
    const Canvas* canvasA = Canvas::Of(a.GetObject());
    const Canvas* canvasB = Canvas::Of(b.GetObject());
    const int orderA = canvasA ? canvasA->DrawOrder() : a.sortingOrder;
    const int orderB = canvasB ? canvasB->DrawOrder() : b.sortingOrder;
    if (orderA != orderB) return orderA > orderB;
    // At equal order, a graphic under a canvas beats one without. When neither has a canvas the
    // answer is false both ways, and RaycastTopmost settles it.
    if (!canvasA || !canvasB) return canvasA && !canvasB;
    if (canvasA != canvasB) return ComesBefore(canvasB->GetObject(), canvasA->GetObject());
    return ComesBefore(b.GetObject(), a.GetObject());
}

} // namespace

EventSystem& EventSystem::Of(World& world) {
    if (auto* existing = world.GetSubsystem<EventSystem>()) return *existing;
    return world.AddSubsystem(std::make_unique<EventSystem>());
}

template <class Handler>
bool EventSystem::HasHandler(const Object& object) {
    object.GetComponents(m_components);
    return std::any_of(m_components.begin(), m_components.end(),
                       [](Component* c) { return c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c); });
}

// Disabled components do not count, so an object whose only handler is disabled lets the event go
// on to its parents.
template <class Handler>
Object* EventSystem::FindHandler(Object* from) {
    for (Object* o = from; o; o = o->Parent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

template <class Handler, class Call>
void EventSystem::Send(const Ref<Object>& target, Call call) {
    if (!target) return;
    // Taken before any is called: a handler may change the object's components.
    target->GetComponents(m_components);
    m_receivers.clear();
    for (Component* c : m_components)
        if (c->IsActiveAndEnabled() && dynamic_cast<Handler*>(c)) m_receivers.emplace_back(c);
    // Checked again right before the call, since an earlier handler may have disabled or destroyed
    // this component.
    for (const Ref<Component>& c : m_receivers)
        if (c && c->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(c.Get()));
}

void EventSystem::Add(Graphic& graphic) {
    if (std::find(m_graphics.begin(), m_graphics.end(), &graphic) == m_graphics.end())
        m_graphics.push_back(&graphic);
}

void EventSystem::Remove(Graphic& graphic) {
    std::erase(m_graphics, &graphic);
}

// Asks whether the current top lies above the candidate, not the reverse, so that on a tie the
// graphic registered later takes over.
Graphic* EventSystem::RaycastTopmost(glm::vec2 pixel) const {
    Graphic* top = nullptr;
    for (Graphic* g : m_graphics)
        if (g->RaycastHits(pixel) && (!top || !LiesAbove(*top, *g))) top = g;
    return top;
}

EventSystem::Pointer* EventSystem::FindPointer(int id) {
    const auto it =
        std::find_if(m_pointers.begin(), m_pointers.end(), [id](const Pointer& p) { return p.id == id; });
    return it == m_pointers.end() ? nullptr : &*it;
}

Object* EventSystem::HitObject(glm::vec2 pixel) const {
    Graphic* hit = RaycastTopmost(pixel);
    return hit ? &hit->GetObject() : nullptr;
}

void EventSystem::OnInput(World& world) {
    for (const PointerChange& change : Input::Of(world).PointerChanges()) {
        switch (change.kind) {
        case PointerChange::Kind::Press:
            Press(change);
            break;
        case PointerChange::Kind::Move:
            Move(change);
            break;
        case PointerChange::Kind::Release:
            Release(change);
            break;
        }
    }
}

void EventSystem::Press(const PointerChange& change) {
    Object* hit = HitObject(change.position);
    Pointer* found = FindPointer(change.id);
    // An id that is already down reuses its entry, and its state starts afresh.
    Pointer& p = found ? *found : m_pointers.emplace_back();
    p = Pointer{change.id,
                change.position,
                change.position,
                FindHandler<IPointerUpHandler>(hit),
                FindHandler<IPointerClickHandler>(hit),
                FindHandler<IDragHandler>(hit),
                nullptr,
                false};
    const PointerEventData event{change.id, change.position, glm::vec2(0.f), change.position, false};
    // `entered` was just cleared, so Hover sees a change whenever an enter handler is found, and
    // the enter goes out before the down event.
    Hover(p, hit, event);
    Send<IPointerDownHandler>(FindHandler<IPointerDownHandler>(hit),
                              [&](IPointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::Move(const PointerChange& change) {
    Pointer* found = FindPointer(change.id);
    if (!found) return;
    Pointer& p = *found;
    // Has to be taken before lastPosition is overwritten in the next step.
    const glm::vec2 delta = change.position - p.lastPosition;
    p.lastPosition = change.position;
    Hover(p, HitObject(change.position),
          PointerEventData{change.id, change.position, delta, p.pressPosition, p.dragging});
    if (!p.dragged) return;
    // Measured from the press, not from the last move, and the threshold itself counts: at 10, a
    // press at (100, 100) moved to (106, 108) is exactly 10 away and starts the drag. Once set,
    // dragging stays on even if the pointer comes back.
    const bool startsDrag = !p.dragging && glm::length(change.position - p.pressPosition) >=
                                               static_cast<float>(pixelDragThreshold);
    if (startsDrag) p.dragging = true;
    if (!p.dragging) return;
    const PointerEventData event{change.id, change.position, delta, p.pressPosition, true};
    if (startsDrag) Send<IBeginDragHandler>(p.dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(event); });
    Send<IDragHandler>(p.dragged, [&](IDragHandler& h) { h.OnDrag(event); });
}

void EventSystem::Release(const PointerChange& change) {
    Pointer* found = FindPointer(change.id);
    if (!found) return;
    // Copied because the entry is erased before the handlers run; `found` must not be used after
    // that.
    const Pointer p = *found;
    m_pointers.erase(m_pointers.begin() + (found - m_pointers.data()));
    const PointerEventData event{change.id, change.position, glm::vec2(0.f), p.pressPosition, p.dragging};
    Send<IPointerUpHandler>(p.released, [&](IPointerUpHandler& h) { h.OnPointerUp(event); });
    // Without a drag handler, dragging never turns on, so a pointer that wandered far still clicks
    // if it is released over the same object. The handler is looked up again from the release
    // point: pressing one child of a button and releasing over another still counts, as both lead
    // to the button.
    if (p.dragging) {
        Send<IEndDragHandler>(p.dragged, [&](IEndDragHandler& h) { h.OnEndDrag(event); });
    } else if (p.clicked &&
               FindHandler<IPointerClickHandler>(HitObject(change.position)) == p.clicked.Get()) {
        Send<IPointerClickHandler>(p.clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(event); });
    }
    Send<IPointerExitHandler>(p.entered, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
}

void EventSystem::Hover(Pointer& pointer, Object* reached, const PointerEventData& event) {
    Object* entered = FindHandler<IPointerEnterHandler>(reached);
    // Compares the objects that take the event, not the graphics hit, so moving between children
    // of one such object sends nothing.
    if (pointer.entered == entered) return;
    // Kept aside because `entered` is overwritten before the exit is sent.
    const Ref<Object> left = pointer.entered;
    pointer.entered = entered;
    Send<IPointerExitHandler>(left, [&](IPointerExitHandler& h) { h.OnPointerExit(event); });
    Send<IPointerEnterHandler>(pointer.entered, [&](IPointerEnterHandler& h) { h.OnPointerEnter(event); });
}

} // namespace engine
