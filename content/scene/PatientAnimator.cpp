/*
 * Builds three keyframed clips around the patient's rest pose and joins them into one controller.
 * Keys hold full local values, not offsets: each is the rest value itself, or that value shifted
 * or scaled, so the pose passed in must match the objects as built. Every track starts and ends at
 * rest, which lets Idle loop without a seam and lets Win and Hurt hand back to it without a jump.
 */
#include "content/scene/PatientAnimator.h"

#include <string>
#include <utility>
#include <vector>

namespace content {

namespace {

using Property = engine::TransformTrack::Property;
using Keys = std::vector<std::pair<float, glm::vec3>>;

// Paths start at the animator's object and must match the child names that BuildPatient gives;
// renaming a child there means changing its path here.
constexpr const char* kHead = "Head";
constexpr const char* kBody = "Body";

engine::TransformTrack Track(std::string path, Property property, Keys keys) {
    return {std::move(path), property, std::move(keys)};
}

// Both eyes do the same.
void AddEyes(engine::AnimationClip& clip, const Keys& keys) {
    // The eyes are children of the head and ride along with its tracks. Only their scale is keyed,
    // so blinking leaves their rotation to the look-at constraint.
    for (const char* eye : {"Head/EyeL", "Head/EyeR"})
        clip.tracks.push_back(Track(eye, Property::LocalScale, keys));
}

std::shared_ptr<engine::AnimationClip> Idle(const PatientRestPose& rest) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Idle";
    clip->length = 3.2f;
    clip->loop = true;
    // The breath peaks halfway through the loop, at 1.6 s, with the body 2.5 % taller. The head
    // isn't a child of the body, so its own track lifts it by 0.01 at the same moment.
    const glm::vec3 in = rest.bodyScale * glm::vec3(1.012f, 1.025f, 1.012f);
    clip->tracks = {
        Track(kBody, Property::LocalScale, {{0.f, rest.bodyScale}, {1.6f, in}, {3.2f, rest.bodyScale}}),
        Track(kHead, Property::LocalPosition,
              {{0.f, rest.head}, {1.6f, rest.head + glm::vec3(0.f, 0.01f, 0.f)}, {3.2f, rest.head}}),
        Track(kHead, Property::LocalEulerAngles,
              {{0.f, {0.f, 0.f, 0.f}},
               {0.8f, {0.f, 0.f, 1.2f}},
               {2.4f, {0.f, 0.f, -1.2f}},
               {3.2f, {0.f, 0.f, 0.f}}}),
    };
    // One blink per loop, 0.2 s long. The second rest key at 2.55 holds the eyes open until then;
    // without it the lids would sink slowly from the start of the clip.
    const glm::vec3 shut = rest.eyeScale * glm::vec3(1.f, 0.1f, 1.f);
    AddEyes(*clip, {{0.f, rest.eyeScale}, {2.55f, rest.eyeScale}, {2.65f, shut}, {2.75f, rest.eyeScale}});
    return clip;
}

// Negative angles about X tip the face down toward the viewer.
std::shared_ptr<engine::AnimationClip> Win(const PatientRestPose& rest) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Win";
    clip->length = 1.4f;
    // The head is up at 0.2 s and 0.7 s, just when it tips down by 14 and then 12 degrees, which
    // makes two nods, the second weaker. The body squashes on the first nod only.
    const glm::vec3 up = rest.head + glm::vec3(0.f, 0.03f, 0.f);
    clip->tracks = {
        Track(kHead, Property::LocalEulerAngles,
              {{0.f, {0.f, 0.f, 0.f}},
               {0.2f, {-14.f, 0.f, 0.f}},
               {0.45f, {4.f, 0.f, 0.f}},
               {0.7f, {-12.f, 0.f, 0.f}},
               {0.95f, {3.f, 0.f, 0.f}},
               {1.4f, {0.f, 0.f, 0.f}}}),
        Track(kHead, Property::LocalPosition,
              {{0.f, rest.head}, {0.2f, up}, {0.45f, rest.head}, {0.7f, up}, {1.4f, rest.head}}),
        Track(kBody, Property::LocalScale,
              {{0.f, rest.bodyScale},
               {0.2f, rest.bodyScale * glm::vec3(1.03f, 0.97f, 1.03f)},
               {0.45f, rest.bodyScale * glm::vec3(0.98f, 1.03f, 0.98f)},
               {1.4f, rest.bodyScale}}),
    };
    // Eyes narrowed to 55 % of their height are held from 0.15 s to 1.1 s, across both nods.
    const glm::vec3 smiling = rest.eyeScale * glm::vec3(1.f, 0.55f, 1.f);
    AddEyes(*clip, {{0.f, rest.eyeScale}, {0.15f, smiling}, {1.1f, smiling}, {1.4f, rest.eyeScale}});
    return clip;
}

// The head jerks back (+Z, away from the tool) with a shake, and settles.
std::shared_ptr<engine::AnimationClip> Hurt(const PatientRestPose& rest) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Hurt";
    clip->length = 0.55f;
    clip->tracks = {
        Track(kHead, Property::LocalEulerAngles,
              {{0.f, {0.f, 0.f, 0.f}},
               {0.06f, {10.f, -7.f, 3.f}},
               {0.16f, {8.f, 6.f, -3.f}},
               {0.26f, {9.f, -4.f, 2.f}},
               {0.55f, {0.f, 0.f, 0.f}}}),
        Track(kHead, Property::LocalPosition,
              {{0.f, rest.head},
               {0.06f, rest.head + glm::vec3(0.f, 0.01f, 0.04f)},
               {0.3f, rest.head + glm::vec3(0.f, 0.005f, 0.03f)},
               {0.55f, rest.head}}),
        Track(kBody, Property::LocalScale,
              {{0.f, rest.bodyScale},
               {0.06f, rest.bodyScale * glm::vec3(0.98f, 1.02f, 0.98f)},
               {0.55f, rest.bodyScale}}),
    };
    // The eyes are shut by 0.05 s, just before the head's jerk peaks at 0.06 s, and stay so until
    // 0.35 s, after the last sideways swing at 0.26 s.
    const glm::vec3 squeezed = rest.eyeScale * glm::vec3(1.f, 0.2f, 1.f);
    AddEyes(*clip, {{0.f, rest.eyeScale}, {0.05f, squeezed}, {0.35f, squeezed}, {0.55f, rest.eyeScale}});
    return clip;
}

} // namespace

std::shared_ptr<const engine::AnimatorController> MakePatientAnimator(const PatientRestPose& rest) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Idle";
    controller->states = {{"Idle", Idle(rest)}, {"Win", Win(rest)}, {"Hurt", Hurt(rest)}};
    // An empty `from` stands for any state, so a trigger can also cut off a running clip. The
    // state's name doubles as the trigger's name.
    for (const char* state : {"Idle", "Win", "Hurt"})
        controller->transitions.push_back({.from = "", .to = state, .trigger = state});
    // Idle gets no exit transition: it loops until a trigger comes.
    for (const char* state : {"Win", "Hurt"})
        controller->transitions.push_back({.from = state, .to = "Idle", .onExit = true});
    return controller;
}

} // namespace content
