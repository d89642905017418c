#pragma once
// The patient's materials. Face, gums and hair are tinted at each level load from the colour tables
// (the face and hair materials are shared by every renderer that uses them; the gums multiply the
// skin colour into their pink texture), the T-shirt and eyes are per renderer.

#include "engine/graphics/Material.h"

#include <memory>

namespace content {

struct PatientMaterials {
    std::shared_ptr<engine::Material> face; // skin colour; nose and ears too
    std::shared_ptr<engine::Material> hair; // hair colour over a strand texture; brows too
    std::shared_ptr<engine::Material> lips;
    std::shared_ptr<engine::Material> blush; // see-through, on the cheeks
    std::shared_ptr<engine::Material> gum;   // pink texture, tinted with the skin colour
    std::shared_ptr<engine::Material> mouthInside;
    std::shared_ptr<engine::Material> tongue;
    std::shared_ptr<engine::Material> eye;    // the eye texture comes with each look
    std::shared_ptr<engine::Material> tShirt; // colour with each look, texture with each skin
};

PatientMaterials MakePatientMaterials();

} // namespace content
