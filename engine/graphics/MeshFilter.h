#pragma once
// Holds the mesh an object displays (its mesh renderer draws it).

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh; // the display's shared mesh; none shows nothing
};

} // namespace engine
