#pragma once
// The two hair styles, as shells with a little thickness over the head's skull (HeadMesh.h).

#include "content/meshes/HeadMesh.h"

#include <memory>

namespace content {

// A short cap with a spiky fringe high on the forehead, down to the ears at the sides.
std::shared_ptr<engine::Mesh> BuildBoyHair(const HeadShape& head);
// A wavy fringe over the forehead and long sides and back that fall straight to the neck.
std::shared_ptr<engine::Mesh> BuildGirlHair(const HeadShape& head);

} // namespace content
