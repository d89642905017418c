/*
 * Assembles the five tool models as small trees of child objects under the caller's tip object,
 * using tapered tubes and balls in flat colours. Each builder picks its points in tip space, Rod
 * or BuildSphere turns them into a mesh, and Part hangs that mesh and a material on a new child.
 * Handle gives the long bodies one common lean. BuildClampModel also turns some of its children
 * and hands back pointers to them, because the rig animates and wires them after the build.
 */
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

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color colour,
                                        const char* shader = "Standard") {
    // Each call makes a new material, so builders keep the result in a local when several parts
    // should share one; recolouring a shared one changes all those parts.
    auto material = std::make_shared<engine::Material>(shader);
    material->name = name;
    material->color(colour);
    return material;
}

std::shared_ptr<engine::Material> Steel() {
    return Paint("ToolSteel", {0.80f, 0.84f, 0.90f});
}
std::shared_ptr<engine::Material> WhitePlastic() {
    return Paint("ToolWhite", {0.97f, 0.97f, 0.99f});
}

// ---- meshes ----

// A round tube through `points` with one radius per point, closed by a small cap at each end.
std::shared_ptr<engine::Mesh> Rod(const std::vector<glm::vec3>& points, const std::vector<float>& radii) {
    // Needs at least two points, neighbours at each end that differ, and a radius for each point;
    // the first and last points must differ too, or normalize divides by zero.
    const glm::vec3 along = glm::normalize(points.back() - points.front());
    // The reference up must not run parallel to the tube, so a rod within about 26 degrees of
    // vertical (|y| of 0.9 or more) takes +X instead.
    const glm::vec3 up = std::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    std::vector<TubePoint> path;
    const auto add = [&](glm::vec3 p, float r) { path.push_back({p, up, glm::vec2(r)}); };
    const glm::vec3 startOut = glm::normalize(points[0] - points[1]);
    const glm::vec3 endOut = glm::normalize(points.back() - points[points.size() - 2]);
    // The cap is one more path point of radius zero, half the end radius further out: a 0.024 end
    // closes in a blunt cone 0.012 long. The rod is thus slightly longer than its points say.
    add(points.front() + startOut * (radii.front() * 0.5f), 0.f);
    for (std::size_t i = 0; i < points.size(); ++i)
        add(points[i], radii[i]);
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

engine::Object& Ball(engine::Object& parent, const char* name, float radius,
                     std::shared_ptr<engine::Material> material, glm::vec3 position) {
    return Part(parent, name, BuildSphere(glm::vec3(radius), 8, 12), std::move(material), position);
}

// Where a hand-held body runs from `start`: down and to the right, toward the viewer, so that it
// leaves the close-up at its bottom edge as if a hand below held it.
glm::vec3 Handle(glm::vec3 start, float length) {
    // The offset is normalized, so `length` is a true distance: 0.95 moves the point by about
    // (0.29, -0.77, -0.48). Calling it with a body's own start and a shorter length gives a point
    // on that body's axis, which is how bands, rings and grips are placed.
    return start + glm::normalize(glm::vec3(0.3f, -0.8f, -0.5f)) * length;
}

constexpr float kBodyLength = 0.95f; // from the working end's neck to beyond the close-up's edge

} // namespace

void BuildSprayModel(engine::Object& tip) {
    const auto steel = Steel();
    Part(tip, "Nozzle",
         Rod({{0, 0, 0}, {0, -0.008f, -0.03f}, {0, -0.045f, -0.06f}}, {0.0045f, 0.0052f, 0.006f}), steel);
    Ball(tip, "NozzleTip", 0.0058f, steel, {0, 0, 0});
    const glm::vec3 headFront(0, -0.05f, -0.06f), headBack(0.015f, -0.095f, -0.1f);
    Part(tip, "Head", Rod({headFront, headBack}, {0.024f, 0.028f}), WhitePlastic());
    // The air and water buttons, on the head's face toward the viewer.
    const auto onHead = [&](float t) { return glm::mix(headFront, headBack, t) + glm::vec3(0, 0, -0.025f); };
    // Measured square to the head's axis, the centres lie inside the head, so just a low dome of
    // each ball shows. A smaller radius or shift could sink the buttons out of sight.
    Ball(tip, "AirButton", 0.0095f, Paint("SprayAirButton", {0.25f, 0.55f, 1.f}), onHead(0.3f));
    Ball(tip, "WaterButton", 0.0095f, Paint("SprayWaterButton", {1.f, 0.6f, 0.15f}), onHead(0.68f));
    Part(tip, "Grip", Rod({headBack, Handle(headBack, kBodyLength)}, {0.026f, 0.03f}),
         Paint("SprayBody", {0.08f, 0.68f, 0.82f}));
}

void BuildFillingPenModel(engine::Object& tip) {
    const glm::vec3 bodyTop(0, -0.05f, -0.07f);
    Part(tip, "LightGuide",
         Rod({{0, 0, 0}, {0, -0.01f, -0.025f}, {0, -0.03f, -0.05f}, bodyTop},
             {0.0065f, 0.007f, 0.0075f, 0.008f}),
         Paint("CuringLightGuide", {0.62f, 0.80f, 1.f}));
    Ball(tip, "BlueTip", 0.0105f, Paint("CuringLightTip", {0.2f, 0.5f, 1.f}, "Unlit"), {0, 0, 0});
    Part(tip, "Body", Rod({bodyTop, Handle(bodyTop, kBodyLength)}, {0.022f, 0.028f}),
         Paint("CuringLightBody", {0.45f, 0.36f, 0.95f}));
    // The band must stay wider than the body it wraps: there the body is about 0.0225 thick in
    // radius against the band's 0.0235 to 0.024.
    Part(tip, "Band", Rod({Handle(bodyTop, 0.06f), Handle(bodyTop, 0.095f)}, {0.0235f, 0.024f}),
         WhitePlastic());
    Ball(tip, "Button", 0.009f, Paint("CuringLightButton", {0.2f, 0.5f, 1.f}),
         Handle(bodyTop, 0.15f) + glm::vec3(0, 0, -0.022f));
}

void BuildCutterModel(engine::Object& tip) {
    const auto gold = Paint("BurGold", {1.f, 0.76f, 0.2f});
    // The bur leans up out of the head, so the viewer sees it above the head rather than behind.
    Part(tip, "Bur", Rod({{0, 0, 0}, {0, -0.022f, -0.026f}}, {0.003f, 0.0035f}), gold);
    Ball(tip, "BurHead", 0.0055f, gold, {0, 0, 0});
    const glm::vec3 head(0, -0.032f, -0.036f);
    const auto body = Paint("HandpieceBody", {0.55f, 0.66f, 0.80f});
    Part(tip, "Head", BuildSphere({0.018f, 0.018f, 0.02f}, 8, 12), body, head);
    const glm::vec3 neck = head + glm::vec3(0.012f, -0.05f, -0.01f);
    // The rod starts at the head's centre, so its cap and the joint are hidden inside the ball.
    // The bur's root ends inside it as well.
    Part(tip, "Neck", Rod({head, neck, Handle(neck, kBodyLength)}, {0.012f, 0.015f, 0.027f}), body);
    Part(tip, "Ring", Rod({Handle(neck, 0.12f), Handle(neck, 0.15f)}, {0.0195f, 0.02f}),
         Paint("HandpieceRing", {1.f, 0.45f, 0.12f}));
}

void BuildEngravingPenModel(engine::Object& tip) {
    const auto gold = Paint("EngraverGold", {0.98f, 0.80f, 0.30f});
    const glm::vec3 coneEnd(0, -0.015f, -0.045f);
    Part(tip, "Point", Rod({{0, 0, 0}, coneEnd}, {0.0015f, 0.011f}), gold);
    Ball(tip, "Diamond", 0.0045f, Paint("EngraverDiamond", {0.55f, 0.95f, 1.f}, "Unlit"), {0, 0, 0});
    Part(tip, "Body", Rod({coneEnd, Handle(coneEnd, kBodyLength)}, {0.013f, 0.022f}),
         Paint("EngraverBody", {0.62f, 0.32f, 0.92f}));
    // Begins 0.02 past the cone and stays about 0.002 to 0.003 wider than the body, so the two
    // surfaces don't coincide.
    Part(tip, "Grip", Rod({Handle(coneEnd, 0.02f), Handle(coneEnd, 0.12f)}, {0.015f, 0.017f}),
         Paint("EngraverGrip", {0.36f, 0.16f, 0.6f}));
}

ClampParts BuildClampModel(engine::Object& tip, const glm::quat& bodyRotation) {
    const auto steel = Steel();
    ClampParts parts;
    engine::Object& claw = tip.CreateChild("ClawPivot");
    parts.clawPivot = &claw;
    // The beaks meet a little in front of the tip, where the jaws grip the tooth's neck.
    const glm::vec3 hinge(0, 0, -0.04f);
    // Each jaw's pivot sits at the hinge and its beak is built from that origin, so turning the
    // pivot swings the beak about the hinge. The beak's end is 0.07 ahead, or 0.03 in front of the
    // tip; at 16 degrees open its height goes from 0.003 to about 0.022. The explicit reference
    // return keeps the lambda from returning a copy.
    const auto jaw = [&](const char* name, float side) -> engine::Object& {
        engine::Object& pivot = claw.CreateChild(name);
        pivot.GetTransform().localPosition = hinge;
        Part(pivot, "Beak",
             Rod({{0, 0, 0}, {0, side * 0.007f, 0.03f}, {0, side * 0.003f, 0.07f}},
                 {0.006f, 0.0056f, 0.0045f}),
             steel);
        return pivot;
    };
    // The rig's clamp animator finds the jaws by the path "Tip/ClawPivot/JawUpper" and its lower
    // twin, so renaming these objects means changing those paths too.
    parts.upperJaw = &jaw("JawUpper", 1.f);
    parts.lowerJaw = &jaw("JawLower", -1.f);

    engine::Object& body = tip.CreateChild("Pince");
    body.GetTransform().localRotation = bodyRotation;
    parts.body = &body;
    engine::Object& handles = body.CreateChild("Handles");
    // Undoes the body's turn, so the parts below can use plain tip-space positions at rest. A
    // later turn of "Pince" still carries the handles along.
    handles.GetTransform().localRotation = glm::inverse(bodyRotation);
    // This ball hangs from the body while the jaws hang from "ClawPivot", so the two meet at the
    // hinge just as long as both objects move together.
    Ball(handles, "Hinge", 0.012f, steel, hinge);
    const auto grips = Paint("ForcepsGrips", {0.96f, 0.36f, 0.48f});
    for (const float side : {-1.f, 1.f}) {
        const glm::vec3 bend = hinge + glm::vec3(side * 0.014f, -0.05f, -0.04f);
        // Adds to the bend's sideways shift, so the handles spread from 0.014 either side of the
        // middle line at the bend to 0.064 at their ends.
        const glm::vec3 end = Handle(bend, kBodyLength) + glm::vec3(side * 0.05f, 0, 0);
        const std::string name = side < 0 ? "Left" : "Right";
        Part(handles, ("Handle" + name).c_str(), Rod({hinge, bend, end}, {0.007f, 0.008f, 0.01f}), steel);
        Part(handles, ("Grip" + name).c_str(), Rod({glm::mix(bend, end, 0.15f), end}, {0.014f, 0.017f}),
             grips);
    }
    return parts;
}

} // namespace content
