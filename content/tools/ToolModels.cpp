#include "content/tools/ToolModels.h"

#include "content/meshes/Sphere.h"
#include "content/meshes/Tube.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

// ---- materials: bright, flat colours that read at a glance ----

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color colour, const char* shader = "Standard") {
    auto material = std::make_shared<engine::Material>(shader);
    material->name = name;
    material->color(colour);
    return material;
}

std::shared_ptr<engine::Material> Steel() { return Paint("ToolSteel", {0.80f, 0.84f, 0.90f}); }
std::shared_ptr<engine::Material> WhitePlastic() { return Paint("ToolWhite", {0.97f, 0.97f, 0.99f}); }

// ---- meshes ----

// A round tube through `points` with one radius per point, closed by a small cap at each end.
std::shared_ptr<engine::Mesh> Rod(const std::vector<glm::vec3>& points, const std::vector<float>& radii) {
    const glm::vec3 along = glm::normalize(points.back() - points.front());
    const glm::vec3 up = std::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    std::vector<TubePoint> path;
    const auto add = [&](glm::vec3 p, float r) { path.push_back({p, up, glm::vec2(r)}); };
    const glm::vec3 startOut = glm::normalize(points[0] - points[1]);
    const glm::vec3 endOut = glm::normalize(points.back() - points[points.size() - 2]);
    add(points.front() + startOut * (radii.front() * 0.5f), 0.f);
    for (std::size_t i = 0; i < points.size(); ++i) add(points[i], radii[i]);
    add(points.back() + endOut * (radii.back() * 0.5f), 0.f);
    return BuildTube(path, false, 14);
}

engine::Object& Part(engine::Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                     std::shared_ptr<engine::Material> material, glm::vec3 position = glm::vec3(0.f)) {
    engine::Object& part = parent.CreateChild(name);
    part.GetTransform().localPosition = position;
    part.AddComponent<engine::MeshFilter>().sharedMesh = std::move(mesh);
    part.AddComponent<engine::MeshRenderer>().sharedMaterials = {std::move(material)};
    return part;
}

engine::Object& Ball(engine::Object& parent, const char* name, float radius, std::shared_ptr<engine::Material> material,
                     glm::vec3 position) {
    return Part(parent, name, BuildSphere(glm::vec3(radius), 8, 12), std::move(material), position);
}

// Where a hand-held body runs from `start`: back toward the viewer, down and a little to the right.
glm::vec3 Handle(glm::vec3 start, float length) {
    return start + glm::normalize(glm::vec3(0.22f, -0.6f, -1.f)) * length;
}

} // namespace

void BuildSprayModel(engine::Object& tip) {
    const auto steel = Steel();
    const auto teal = Paint("SprayBody", {0.12f, 0.74f, 0.80f});
    Part(tip, "Nozzle", Rod({{0, 0, 0}, {0, 0, -0.05f}, {0, -0.012f, -0.078f}}, {0.0032f, 0.0036f, 0.0045f}), steel);
    Ball(tip, "NozzleTip", 0.0042f, steel, {0, 0, 0});
    const glm::vec3 headFront(0, -0.014f, -0.075f), headBack(0, -0.02f, -0.165f);
    Part(tip, "Head", Rod({headFront, headBack}, {0.015f, 0.019f}), teal);
    Ball(tip, "AirButton", 0.0065f, Paint("SprayAirButton", {0.25f, 0.55f, 1.f}), {0, 0.003f, -0.105f});
    Ball(tip, "WaterButton", 0.0065f, Paint("SprayWaterButton", {1.f, 0.62f, 0.18f}), {0, 0.002f, -0.128f});
    const glm::vec3 gripTop = headBack + glm::vec3(0, -0.004f, 0.02f);
    Part(tip, "Grip", Rod({gripTop, Handle(gripTop, 0.24f)}, {0.016f, 0.018f}), WhitePlastic());
}

void BuildFillingPenModel(engine::Object& tip) {
    const glm::vec3 bodyTop(0, 0.022f, -0.075f);
    Part(tip, "LightGuide",
         Rod({{0, 0, 0}, {0, 0, -0.02f}, {0, 0.012f, -0.048f}, bodyTop}, {0.0045f, 0.0048f, 0.0052f, 0.0056f}),
         Paint("CuringLightGuide", {0.62f, 0.80f, 1.f}));
    Ball(tip, "BlueTip", 0.0068f, Paint("CuringLightTip", {0.22f, 0.52f, 1.f}, "Unlit"), {0, 0, 0});
    const glm::vec3 bodyEnd = Handle(bodyTop, 0.27f);
    Part(tip, "Body", Rod({bodyTop, bodyEnd}, {0.0135f, 0.0155f}), WhitePlastic());
    const glm::vec3 bandStart = Handle(bodyTop, 0.035f), bandEnd = Handle(bodyTop, 0.05f);
    Part(tip, "Band", Rod({bandStart, bandEnd}, {0.0145f, 0.0148f}), Paint("CuringLightBand", {0.55f, 0.32f, 0.95f}));
    Ball(tip, "Button", 0.0055f, Paint("CuringLightButton", {0.22f, 0.52f, 1.f}),
         Handle(bodyTop, 0.08f) + glm::vec3(0, 0.012f, 0.004f));
}

void BuildCutterModel(engine::Object& tip) {
    const auto gold = Paint("BurGold", {0.98f, 0.76f, 0.22f});
    Part(tip, "Bur", Rod({{0, 0, 0}, {0, 0, -0.024f}}, {0.0018f, 0.0022f}), gold);
    Ball(tip, "BurHead", 0.0034f, gold, {0, 0, 0});
    const glm::vec3 head(0, 0, -0.031f);
    Part(tip, "Head", BuildSphere({0.0105f, 0.0105f, 0.012f}, 8, 12), Steel(), head);
    const glm::vec3 neck = head + glm::vec3(0.014f, -0.036f, -0.05f);
    const glm::vec3 end = Handle(neck, 0.24f);
    Part(tip, "Neck", Rod({head, neck, end}, {0.0075f, 0.0095f, 0.0145f}), Paint("HandpieceBody", {0.70f, 0.74f, 0.80f}));
    Part(tip, "Ring", Rod({Handle(neck, 0.06f), Handle(neck, 0.075f)}, {0.0118f, 0.012f}),
         Paint("HandpieceRing", {1.f, 0.45f, 0.15f}));
}

void BuildEngravingPenModel(engine::Object& tip) {
    const auto gold = Paint("EngraverGold", {0.98f, 0.80f, 0.30f});
    const glm::vec3 coneEnd(0, 0, -0.03f);
    Part(tip, "Point", Rod({{0, 0, 0}, coneEnd}, {0.0009f, 0.0055f}), gold);
    Ball(tip, "Diamond", 0.0024f, Paint("EngraverDiamond", {0.55f, 0.95f, 1.f}, "Unlit"), {0, 0, 0});
    const glm::vec3 end = Handle(coneEnd, 0.26f);
    Part(tip, "Body", Rod({coneEnd, end}, {0.0068f, 0.0078f}), Paint("EngraverBody", {0.58f, 0.34f, 0.90f}));
    Part(tip, "Grip", Rod({Handle(coneEnd, 0.01f), Handle(coneEnd, 0.06f)}, {0.0082f, 0.0085f}),
         Paint("EngraverGrip", {0.33f, 0.16f, 0.55f}));
    Ball(tip, "Cap", 0.0085f, gold, end);
}

ClampParts BuildClampModel(engine::Object& tip, const glm::quat& bodyRotation) {
    const auto steel = Steel();
    ClampParts parts;
    engine::Object& claw = tip.CreateChild("ClawPivot");
    parts.clawPivot = &claw;
    // The beaks meet a little in front of the tip, where the jaws grip the tooth's neck.
    const glm::vec3 hinge(0, 0, -0.04f);
    const auto jaw = [&](const char* name, float side) -> engine::Object& {
        engine::Object& pivot = claw.CreateChild(name);
        pivot.GetTransform().localPosition = hinge;
        Part(pivot, "Beak", Rod({{0, 0, 0}, {0, side * 0.006f, 0.03f}, {0, side * 0.003f, 0.07f}}, {0.0036f, 0.0034f, 0.0028f}),
             steel);
        return pivot;
    };
    parts.upperJaw = &jaw("JawUpper", 1.f);
    parts.lowerJaw = &jaw("JawLower", -1.f);

    engine::Object& body = tip.CreateChild("Pince");
    body.GetTransform().localRotation = bodyRotation;
    parts.body = &body;
    engine::Object& handles = body.CreateChild("Handles");
    handles.GetTransform().localRotation = glm::inverse(bodyRotation);
    Ball(handles, "Hinge", 0.0075f, steel, hinge);
    const auto grips = Paint("ForcepsGrips", {0.96f, 0.36f, 0.48f});
    for (const float side : {-1.f, 1.f}) {
        const glm::vec3 bend = hinge + glm::vec3(side * 0.012f, -0.045f, -0.07f);
        const glm::vec3 end = Handle(bend, 0.2f) + glm::vec3(side * 0.02f, 0, 0);
        const std::string name = side < 0 ? "Left" : "Right";
        Part(handles, ("Handle" + name).c_str(), Rod({hinge, bend, end}, {0.0042f, 0.0048f, 0.005f}), steel);
        Part(handles, ("Grip" + name).c_str(), Rod({Handle(bend, 0.06f) + glm::vec3(side * 0.006f, 0, 0), end},
                                                  {0.0075f, 0.008f}),
             grips);
    }
    return parts;
}

} // namespace content
