#pragma once
// Holds the mesh an object displays (its mesh renderer draws it).

#include "engine/core/Cloneable.h"
#include "engine/graphics/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Cloneable<MeshFilter> {
public:
    std::shared_ptr<Mesh> sharedMesh; // the display's shared mesh; none shows nothing
};

} // namespace engine
