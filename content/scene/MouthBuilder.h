#pragma once
// The inside of the patient's mouth: the twelve tooth slots on two curved rows, the gums (tagged
// "gums", with mesh colliders for the tools' gum rays), the tongue and the dark mouth walls.

#include "content/scene/PatientMaterials.h"
#include "engine/core/Object.h"
#include "engine/graphics/MeshRenderer.h"

#include <vector>

namespace content {

struct MouthParts {
    std::vector<engine::Object*> slots; // 0..5 the upper row, 6..11 the lower, from the player's left
    engine::MeshRenderer* gumUp = nullptr;
    engine::MeshRenderer* gumDown = nullptr;
};

// A tooth placed under slot i with no offset stands on the gum line with its crown toward the other
// row and its front face toward the viewer; the upper row's teeth are turned edge-down.
MouthParts BuildMouth(engine::Object& head, const PatientMaterials& materials);

} // namespace content
