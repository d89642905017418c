#pragma once
// Procedural meshes of the six front tooth shapes of the mouth.
//
// Local frame of every tooth: the origin lies on the tooth's long axis at the gum line; +Y runs from
// the gum toward the biting edge (the crown spans y = 0 up to its height, a short root stub below 0
// hides in the gum); the labial face looks toward -Z, so a camera in front of the mouth looks along
// +Z; +X is that camera's right. Upper teeth use the same frame: the mouth turns them edge-down.
//
// Texture coordinates are a front projection, identical for the labial and the lingual face:
// u runs from the tooth's -X side (0) to its +X side (1), normalised to the width at each height,
// and v from the root tip (0) through the gum line (kGumLineV) to the biting edge (1). So every
// texel lies on the face the camera sees and a texture reads upright on a lower tooth.

#include "engine/graphics/Mesh.h"

#include <array>
#include <memory>

namespace content {

enum class ToothShape {
    UpperCentralIncisor,
    UpperLateralIncisor,
    UpperCanine,
    LowerCentralIncisor,
    LowerLateralIncisor,
    LowerCanine,
};

inline constexpr std::array<ToothShape, 6> kToothShapes{
    ToothShape::UpperCentralIncisor, ToothShape::UpperLateralIncisor, ToothShape::UpperCanine,
    ToothShape::LowerCentralIncisor, ToothShape::LowerLateralIncisor, ToothShape::LowerCanine};

// v of the gum line: the hidden root stub takes only the strip of texture below it.
inline constexpr float kGumLineV = 0.04f;

// The shape's name, as used for its mesh ("UpperCentralIncisor", ...).
const char* ToothShapeName(ToothShape shape);

// A new smooth, closed, welded mesh of the shape with normals and bounds computed.
std::shared_ptr<engine::Mesh> BuildToothMesh(ToothShape shape);

} // namespace content
