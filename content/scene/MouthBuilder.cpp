#include "content/scene/MouthBuilder.h"

#include "content/meshes/GumMesh.h"
#include "content/meshes/Sphere.h"
#include "content/scene/SceneLayout.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"

#include <glm/gtc/quaternion.hpp>

#include <numeric>
#include <string>

namespace content {

namespace {

using namespace layout;

constexpr float kGumOverhang = 0.3f; // radians of gum past a row's last tooth: it runs on back, out of sight
constexpr glm::vec2 kGumCrossRadii{0.05f, 0.048f}; // the roll's half height and half depth
constexpr float kGumRise = 0.03f; // the roll's middle beyond the gum line, away from the crowns

engine::Object& AddMesh(engine::Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                        std::shared_ptr<engine::Material> material) {
    engine::Object& object = parent.CreateChild(name);
    object.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    object.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::move(material)};
    return object;
}

struct Row {
    const float (&widths)[6];
    float radius;
    glm::vec3 arcCentre; // mouth space; the slots stand on the arc at the gum line's height
    bool upper;

    // Half the row's length along the arc, in radians.
    float HalfAngle() const {
        const float length = std::accumulate(std::begin(widths), std::end(widths), 0.f) + 5 * kToothGap;
        return length / (2 * radius);
    }
};

void AddSlots(engine::Object& mouth, const Row& row, int firstSlot, MouthParts& parts) {
    float along = -row.HalfAngle() * row.radius; // arc length from the row's middle
    for (int i = 0; i < 6; ++i) {
        const float width = row.widths[i];
        const float angle = (along + width / 2) / row.radius;
        along += width + kToothGap;
        engine::Object& slot = mouth.CreateChild("ToothSlot" + std::to_string(firstSlot + i));
        slot.GetTransform().localPosition =
            row.arcCentre + row.radius * glm::vec3(std::sin(angle), 0.f, -std::cos(angle));
        // Turned about Y so the front face looks out of the arch; the upper row also about Z, edge-down.
        const glm::quat outward = glm::angleAxis(-angle, glm::vec3(0, 1, 0));
        slot.GetTransform().localRotation =
            row.upper ? outward * glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1)) : outward;
        parts.slots.push_back(&slot);
    }
}

engine::MeshRenderer& AddGum(engine::Object& mouth, const char* name, const Row& row, float rise,
                             const PatientMaterials& materials) {
    auto mesh = BuildGumArc({row.radius, row.HalfAngle() + kGumOverhang, kGumCrossRadii});
    engine::Object& gum = AddMesh(mouth, name, mesh, materials.gum);
    gum.SetTag("gums");
    gum.GetTransform().localPosition = row.arcCentre + glm::vec3(0.f, rise, 0.f);
    gum.AddComponent<engine::MeshCollider>().sharedMesh = mesh;
    return *gum.GetComponent<engine::MeshRenderer>();
}

} // namespace

MouthParts BuildMouth(engine::Object& head, const PatientMaterials& materials) {
    engine::Object& mouth = head.CreateChild("Mouth");
    mouth.GetTransform().localPosition = kMouth;

    AddMesh(mouth, "MouthInside", BuildSphere({0.36f, 0.27f, 0.32f}, 16, 24, Facing::Inside),
            materials.mouthInside)
        .GetTransform()
        .localPosition = {0.f, 0.f, 0.2f};
    AddMesh(mouth, "Tongue", BuildSphere({0.16f, 0.05f, 0.14f}), materials.tongue)
        .GetTransform()
        .localPosition = {0.f, -0.10f, 0.20f};

    const Row upper{kUpperWidths, kUpperArchRadius, {0.f, kUpperGumLine, kUpperArchRadius}, true};
    const Row lower{
        kLowerWidths, kLowerArchRadius, {0.f, kLowerGumLine, kLowerArchSetBack + kLowerArchRadius}, false};
    MouthParts parts;
    AddSlots(mouth, upper, 0, parts);
    AddSlots(mouth, lower, 6, parts);
    parts.gumUp = &AddGum(mouth, "GumUp", upper, kGumRise, materials);
    parts.gumDown = &AddGum(mouth, "GumDown", lower, -kGumRise, materials);
    return parts;
}

} // namespace content
