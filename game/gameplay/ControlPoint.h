#pragma once
// Marks an object that drives a group of mesh vertices (see MeshAnimationTool). It carries the
// marker's size for authoring tools; the game has no authoring view, so nothing draws it.

#include "engine/core/Cloneable.h"

class ControlPoint : public engine::Cloneable<ControlPoint> {
public:
    float gizmoSize = 0.001f; // radius of the marker, world units
};
