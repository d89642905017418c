#pragma once
// Where things sit in the main scene. World: the patient faces -Z, toward the cameras (which look
// along +Z), with the middle of the mouth near the origin; one unit is about a grown-up's forearm,
// so a front tooth is 0.08 wide. The head's own space has its origin at the neck joint, where it
// nods and flinches.

#include "content/meshes/HeadMesh.h"

#include <glm/glm.hpp>

namespace content::layout {

// ---- patient (world) ----
inline constexpr glm::vec3 kHeadPivot{0.f, -0.35f, 0.42f}; // the neck joint
inline constexpr glm::vec3 kNeck{0.f, -0.42f, 0.42f};
inline constexpr glm::vec3 kBody{0.f, -0.82f, 0.42f};
inline constexpr glm::vec3 kBodyHalfSize{0.50f, 0.38f, 0.30f};
inline constexpr float kBodyRounding = 0.26f; // soft shoulders

// ---- head (head space) ----
inline HeadShape Head() {
    HeadShape head;
    head.centre = {0.f, 0.60f, -0.02f};
    head.radii = {0.55f, 0.64f, 0.50f};
    head.mouthCentre = {0.f, 0.36f};
    head.mouthRadii = {0.31f, 0.21f}; // a wide-open mouth that shows both rows to the canines
    head.mouthSquareness = 3.f;
    return head;
}
inline constexpr float kLipThickness = 0.075f;
inline constexpr glm::vec2 kEye{0.19f, 0.79f}; // the right eye; the left mirrors it
inline constexpr float kEyeRadius = 0.085f;
inline constexpr float kEyeInset = 0.035f; // how deep the eyeballs sit in the face
inline constexpr glm::vec2 kBrow{0.19f, 0.905f};
inline constexpr glm::vec2 kNose{0.f, 0.655f};
inline constexpr glm::vec2 kBlush{0.33f, 0.62f};

// ---- mouth (mouth space: its origin is between the two rows' biting edges, on the front teeth's
// axes; head space position below) ----
inline constexpr glm::vec3 kMouth{0.f, 0.36f, -0.39f};
inline constexpr float kBiteGap = 0.05f; // between the upper and lower edges: room for the tools
inline constexpr float kUpperArchRadius = 0.30f;
inline constexpr float kLowerArchRadius = 0.27f;
inline constexpr float kLowerArchSetBack = 0.012f; // the lower row stands a little behind the upper
inline constexpr float kUpperGumLine = kBiteGap / 2 + 0.100f; // the upper front teeth are 0.1 high
inline constexpr float kLowerGumLine = -kBiteGap / 2 - 0.090f;
inline constexpr float kToothGap = 0.004f; // between neighbouring crowns
// Crown widths of the slots' tooth shapes from the player's left (content/teeth/ToothMeshBuilder.cpp):
// canine, lateral incisor, central incisor, then mirrored.
inline constexpr float kUpperWidths[6]{0.070f, 0.064f, 0.080f, 0.080f, 0.064f, 0.070f};
inline constexpr float kLowerWidths[6]{0.062f, 0.055f, 0.050f, 0.050f, 0.055f, 0.062f};

// ---- cameras and gaze (world) ----
inline constexpr float kFieldOfView = 40; // degrees, vertical: little distortion of the face
inline constexpr glm::vec3 kHomeCamera{0.f, -0.08f, -3.6f};       // the whole patient in portrait
inline constexpr glm::vec3 kCloseUpCamera{0.f, -0.04f, -1.9f};    // the open mouth, with room below for tools
inline constexpr glm::vec3 kScreenshotCamera{0.f, 0.2f, -2.1f};   // the face, square
inline constexpr glm::vec3 kEyesFollowTarget{0.f, -0.15f, -0.5f}; // where the tools work
inline constexpr glm::vec3 kPainterOrigin{0.f, -500.f, 0.f};      // the painting canvas, out of every view

} // namespace content::layout
