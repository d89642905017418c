#include "content/teeth/ToothAssets.h"

#include "content/teeth/EngravingPatterns.h"
#include "content/teeth/ToothMaterials.h"
#include "content/teeth/ToothMeshBuilder.h"
#include "content/teeth/ToothTextures.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "game/gameplay/GameAssets.h"
#include "game/gameplay/Teeth.h"
#include "game/gameplay/TeethMeshControler.h"

#include <glm/glm.hpp>

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

using Tandor::GameAssets;
using Tandor::TeethMeshControler;
using EditMode = TeethMeshControler::EditMode;
using Point = TeethMeshControler::Point;
using TeethTable = std::vector<engine::Ref<Tandor::Teeth>>;

// --- Tuning: how long each activity keeps the player busy on one tooth ---
//
// Filling: the filling tool reaches 0.02 around its axis and fills what it touched a second later.
// A cavity 0.028 across fits under it whole, so holding the tool on it for about a second fills it,
// and the player watches it close over the following second.
constexpr float kCavityRadius = 0.014f;
// Deep enough at the centre that the dark cavity surface (the healthy shape shrunk by 1 %) shows
// all over the cavity.
constexpr float kCavityDepth = 0.008f;
// The dig at the rim, where it stops in a small step. The game counts a point that starts less
// than 0.001 from its target as already filled, so a dig fading out to nothing would fill a third
// of the gauge before the tool touches the tooth.
constexpr float kCavityRimDepth = 0.0015f;
// Cutting: the bur reaches 0.01 and brings a point back in about a second of contact. The overgrown
// zone is the top 0.02 of the crown, the width of the bur's reach, across a 0.05 to 0.08 wide tooth:
// one slow pass of the bur along the biting edge, three to four seconds.
constexpr float kTipZone = 0.02f;
// How far the biting edge has grown: clearly longer than its neighbours, less than a bur's width.
constexpr float kOvergrowth = 0.018f;
// The sideways lean of the crooked tip at its edge.
constexpr float kCrookedLean = 0.006f;
// Cleaning: the share of the 256 x 256 stain texture that must be sprayed pure white, about 4300
// pixels: some fourteen 20-pixel brush marks (one per frame) laid side by side, so a second or two
// of sweeping spray with the overlap of a moving hand.
constexpr float kCleanWhiteShare = 0.065f;

// The slot tables run from the ends of a row to its middle: canines at the ends, lateral incisors
// next to them, central incisors in the middle.
struct SlotTable {
    ToothShape shape;
    TeethTable GameAssets::*table;
};

constexpr std::array<SlotTable, 6> kSlotTables{{
    {ToothShape::UpperCanine, &GameAssets::Top1Teeth},
    {ToothShape::UpperLateralIncisor, &GameAssets::Top2Teeth},
    {ToothShape::UpperCentralIncisor, &GameAssets::Top3Teeth},
    {ToothShape::LowerCanine, &GameAssets::Bottom1Teeth},
    {ToothShape::LowerLateralIncisor, &GameAssets::Bottom2Teeth},
    {ToothShape::LowerCentralIncisor, &GameAssets::Bottom3Teeth},
}};

enum class Work { None, Cavity, Overgrowth };

// One entry of a slot table. Cavity spots are fractions of the crown's width (from its axis, +X
// positive) and of its height, on the front face.
struct Variant {
    const char* suffix;
    Work work;
    glm::vec2 cavitySpot{0.f};
    float lean = 0;
};

const std::array<Variant, 5> kVariants{{
    {"", Work::None},
    {"_Cavity1", Work::Cavity, {-0.2f, 0.62f}},
    {"_Cavity2", Work::Cavity, {0.18f, 0.5f}},
    {"_Overgrown", Work::Overgrowth},
    {"_OvergrownCrooked", Work::Overgrowth, {}, kCrookedLean},
}};

bool IsUpper(ToothShape shape) {
    return shape == ToothShape::UpperCentralIncisor || shape == ToothShape::UpperLateralIncisor ||
           shape == ToothShape::UpperCanine;
}

// What the variants of one shape share.
struct ShapeAssets {
    std::shared_ptr<engine::Mesh> mesh;
    std::shared_ptr<engine::Material> surface;
    std::shared_ptr<engine::Material> overlay;
    bool upper;
};

ShapeAssets MakeShapeAssets(ToothShape shape) {
    ShapeAssets assets{BuildToothMesh(shape), MakeToothMaterial(), MakeEngravingMaterial(nullptr),
                       IsUpper(shape)};
    if (assets.upper) { // the mouth turns upper teeth edge-down: turn the pattern back upright
        assets.overlay->mainTextureScale = {-1.f, -1.f};
        assets.overlay->mainTextureOffset = {1.f, 1.f};
    }
    return assets;
}

bool FacesFront(const engine::Mesh& mesh, const Point& point) {
    if (point.vertexIndices.empty()) return false;
    const auto index = static_cast<std::size_t>(point.vertexIndices.front());
    return index < mesh.normals.size() && mesh.normals[index].z < 0.f;
}

// The front-face vertex nearest, across the face, to `spot`.
glm::vec3 FrontSurfaceAt(const engine::Mesh& mesh, glm::vec2 spot) {
    glm::vec3 nearest(spot, 0.f);
    float nearestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < mesh.vertices.size() && i < mesh.normals.size(); ++i) {
        if (mesh.normals[i].z >= 0.f) continue;
        const glm::vec3& v = mesh.vertices[i];
        const float distance = glm::distance(glm::vec2(v.x, v.y), spot);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = v;
        }
    }
    return nearest;
}

// Digs a round cavity into the front face around `centre`, deepest in the middle and rounding up
// to the rim's depth at its edge.
void DigCavity(TeethMeshControler& controller, const engine::Mesh& mesh, glm::vec3 centre) {
    controller.SelectPoints(
        [&](const Point& point) {
            return glm::distance(point.originalPosition, centre) < kCavityRadius && FacesFront(mesh, point);
        },
        EditMode::Cavity);
    controller.EditPoints(EditMode::Cavity, [&](const Point& point) {
        const float t = glm::distance(point.originalPosition, centre) / kCavityRadius;
        const float falloff = (1.f - t * t) * (1.f - t * t);
        const float depth = kCavityRimDepth + (kCavityDepth - kCavityRimDepth) * falloff;
        return point.originalPosition + glm::vec3(0.f, 0.f, depth);
    });
}

// Lengthens the top of the crown: most at the biting edge, nothing at the bottom of the tip zone.
void GrowTip(TeethMeshControler& controller, float crownHeight, float lean) {
    const float zoneBottom = crownHeight - kTipZone;
    controller.SelectPoints([&](const Point& point) { return point.originalPosition.y > zoneBottom; },
                            EditMode::Deform);
    controller.EditPoints(EditMode::Deform, [&](const Point& point) {
        const float t = (point.originalPosition.y - zoneBottom) / kTipZone;
        return point.originalPosition + glm::vec3(lean, kOvergrowth, 0.f) * (t * t);
    });
}

// A short white-blue burst off the tooth's surface; the tooth points it at its live mesh.
engine::ParticleSystem::Definition SparkleBurst() {
    engine::ParticleSystem::Definition sparkle;
    sparkle.duration = 0.6f;
    sparkle.looping = false;
    sparkle.playOnAwake = false;
    sparkle.startLifetime = {0.3f, 0.6f};
    sparkle.startSpeed = {0.03f, 0.08f};
    sparkle.startSize = {0.004f, 0.01f};
    sparkle.startColor = engine::Color(0.85f, 0.94f, 1.f, 1.f);
    sparkle.rateOverTime = 0;
    sparkle.bursts = {{.time = 0.f, .count = 24}};
    sparkle.maxParticles = 48;
    return sparkle;
}

void AuthorPoints(TeethMeshControler& controller, const engine::Mesh& mesh, const Variant& variant) {
    const engine::Bounds& bounds = mesh.GetBounds();
    const float crownHeight = bounds.max.y;
    switch (variant.work) {
    case Work::None:
        return;
    case Work::Cavity:
        DigCavity(controller, mesh,
                  FrontSurfaceAt(
                      mesh, {variant.cavitySpot.x * bounds.Size().x, variant.cavitySpot.y * crownHeight}));
        return;
    case Work::Overgrowth:
        GrowTip(controller, crownHeight, variant.lean);
        return;
    }
}

Tandor::Teeth& MakeToothTemplate(engine::World& world, const std::string& name, const ShapeAssets& shape,
                                 const Variant& variant) {
    engine::Object& tooth = world.CreatePrefab(name);
    tooth.SetTag("Untagged"); // no ray target until an activity needs it
    tooth.AddComponent<engine::MeshFilter>().sharedMesh = shape.mesh;
    auto& renderer = tooth.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterials = {shape.surface, shape.overlay};
    tooth.AddComponent<engine::MeshCollider>().sharedMesh = shape.mesh;
    // Init takes the source mesh and the collider from the object; the points are authored here,
    // on the prefab, and every instance carries them.
    auto& controller = tooth.AddComponent<TeethMeshControler>();
    controller.Init();
    AuthorPoints(controller, *shape.mesh, variant);
    controller.FinishAuthoring();

    auto& sparkle = tooth.CreateChild("Sparkle").AddComponent<engine::ParticleSystem>(SparkleBurst());

    auto& teeth = tooth.AddComponent<Tandor::Teeth>();
    teeth.m_meshRenderer = renderer;
    teeth.m_teethMeshController = controller;
    teeth.m_cleanParticles = sparkle;
    teeth.m_isTopTeeth = shape.upper;
    teeth.m_completionPercentage = kCleanWhiteShare;
    return teeth;
}

} // namespace

void BuildToothAssets(engine::World& world, GameAssets& assets) {
    assets.CleanedTexture = MakeCleanedTexture();
    assets.StainedTexture = MakeStainedTexture();
    assets.CavityMaterial = MakeCavityMaterial();
    assets.EngravingTextures = MakeEngravingPatterns();
    for (const SlotTable& slot : kSlotTables) {
        const ShapeAssets shape = MakeShapeAssets(slot.shape);
        TeethTable& table = assets.*slot.table;
        table.clear();
        for (const Variant& variant : kVariants)
            table.emplace_back(MakeToothTemplate(
                world, std::string(ToothShapeName(slot.shape)) + variant.suffix, shape, variant));
    }
}

} // namespace content
