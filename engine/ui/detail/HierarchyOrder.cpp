/*
 * Decides which of two objects comes first without walking the whole tree. Both are lifted to the
 * same depth, then climb together to the siblings where their branches part, and the order of
 * those siblings decides.
 */
#include "engine/ui/detail/HierarchyOrder.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <cstddef>

namespace engine {
namespace {

std::size_t Depth(const Object& object) {
    std::size_t depth = 0;
    for (const Object* o = object.Parent(); o; o = o->Parent())
        ++depth;
    return depth;
}

// Of two different siblings (same parent, or both roots), whether `a` is the earlier one.
bool EarlierSibling(const Object& a, const Object& b) {
    if (const Object* parent = a.Parent()) {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
            if (&parent->Child(i) == &a) return true;
            if (&parent->Child(i) == &b) return false;
        }
        return false;
    }
    const Scene& scene = a.GetScene();
    if (&scene != &b.GetScene()) return &scene == &a.GetWorld().ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        if (&scene.Root(i) == &a) return true;
        if (&scene.Root(i) == &b) return false;
    }
    return false;
}

} // namespace

bool ComesBefore(const Object& a, const Object& b) {
    const Object* x = &a;
    const Object* y = &b;
    std::size_t depthX = Depth(a);
    std::size_t depthY = Depth(b);
    for (; depthX > depthY; --depthX)
        x = x->Parent();
    for (; depthY > depthX; --depthY)
        y = y->Parent();
    // An object at depth 1 and its grandchild at depth 3 meet here, and 1 < 3 puts the ancestor
    // first. For the same object the depths are equal, which gives false.
    if (x == y) return Depth(a) < Depth(b); // one is the other's ancestor: the ancestor first
    // At equal depth both climbs reach a null parent together, so objects of separate trees stop
    // at their roots.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    return EarlierSibling(*x, *y);
}

} // namespace engine
