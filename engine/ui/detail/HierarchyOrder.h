#pragma once
// The order of objects in the hierarchy, as drawn: depth first, a parent before its children,
// earlier siblings before later ones; roots of the active scene before those of the persistent one.

namespace engine {

class Object;

// Whether `a` comes strictly before `b` (false for the same object).
bool ComesBefore(const Object& a, const Object& b);

} // namespace engine
