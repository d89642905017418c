/*
 * Builds three animator controllers: one slides a tool in and out of view and wiggles it, one
 * turns a pair of jaws, and one moves a hint arrow. Each joins keyframed clips, whose tracks find
 * their transforms by the strings passed in, to transitions driven by triggers, a boolean or the
 * end of a clip. In the rig, clip events mark the moment the tool is out of view and the end of
 * its move.
 */
#include "content/tools/ToolAnimations.h"

#include <utility>
#include <vector>

namespace content {

namespace {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::TransformTrack;
using Keys = std::vector<std::pair<float, glm::vec3>>;
using Property = TransformTrack::Property;

// Zero serves as both the rest position and the rest angles, and the hint's closing clip also uses
// it as a scale of nothing.
constexpr glm::vec3 kRest{0.f};

// The shaker back at rest, held for the whole clip.
std::vector<TransformTrack> ShakerAtRest(const std::string& shaker, float length) {
    return {{shaker, Property::LocalPosition, {{0.f, kRest}, {length, kRest}}},
            {shaker, Property::LocalEulerAngles, {{0.f, kRest}, {length, kRest}}}};
}

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<TransformTrack> tracks,
                                    std::vector<engine::AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    clip->events = std::move(events);
    return clip;
}

} // namespace

// The slide and the wiggle both write a local position, so mover and shaker must be different
// transforms or the tracks would overwrite each other. The view offset is local to the mover,
// whose rest is zero.
std::shared_ptr<const AnimatorController> MakeRigAnimator(const std::string& mover, const std::string& shaker,
                                                          glm::vec3 outOfView) {
    constexpr float kOut = 0.35f, kSwitch = 0.8f, kComeBack = 0.45f, kLeave = 0.45f, kSettle = 0.12f;
    // A switch or exit can interrupt a shake in mid-roll, for example at 7 degrees, so every
    // sliding clip also holds the shaker at zero.
    auto withShakerAtRest = [&](std::vector<TransformTrack> tracks, float length) {
        for (auto& track : ShakerAtRest(shaker, length))
            tracks.push_back(std::move(track));
        return tracks;
    };
    // Out by 0.35 and back by 0.8, so the return takes 0.45, as long as the separate entrance
    // clip. The first event sits on the key where the mover reaches its far point, so a swap made
    // then is not seen.
    auto switchClip = Clip(
        "Switch", kSwitch, false,
        withShakerAtRest(
            {{mover, Property::LocalPosition, {{0.f, kRest}, {kOut, outOfView}, {kSwitch, kRest}}}}, kSwitch),
        {{kOut, "SwitchWhenOutOfScreen"}, {kSwitch, "EndSwitch"}});
    // Starts out of view, so the swap event comes at time 0; the same two events follow in the
    // same order as in the full switch.
    auto comeBack =
        Clip("SwitchIn", kComeBack, false,
             withShakerAtRest({{mover, Property::LocalPosition, {{0.f, outOfView}, {kComeBack, kRest}}}},
                              kComeBack),
             {{0.f, "SwitchWhenOutOfScreen"}, {kComeBack, "EndSwitch"}});
    auto leave = Clip(
        "End", kLeave, false,
        withShakerAtRest({{mover, Property::LocalPosition, {{0.f, kRest}, {kLeave, outOfView}}}}, kLeave),
        {{kLeave, "SwitchWhenOutOfScreen"}}); // away for good: no tool is left where a wider view sees it
    // A few quick rolls and a bob, then a pause, so the new tool catches the eye without a blur.
    const Keys roll{{0.f, kRest},
                    {0.1f, {0.f, 0.f, 7.f}},
                    {0.2f, {0.f, 0.f, -7.f}},
                    {0.3f, {0.f, 0.f, 5.f}},
                    {0.4f, {0.f, 0.f, -5.f}},
                    {0.5f, kRest},
                    {1.f, kRest}};
    // Roll and bob both end at 0.5 and hold until 1, which gives the pause. First and last keys
    // match, so the loop has no jump.
    const Keys bob{{0.f, kRest}, {0.25f, {0.f, 0.006f, 0.f}}, {0.5f, kRest}, {1.f, kRest}};
    auto shake = Clip("Shake", 1.f, true,
                      {{shaker, Property::LocalEulerAngles, roll}, {shaker, Property::LocalPosition, bob}});
    // Idle has no clip to straighten the shaker, so a stopped shake passes through this short one
    // first.
    auto settle = Clip("Settle", kSettle, false, ShakerAtRest(shaker, kSettle));

    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = "Idle";
    controller->states = {{.name = "Idle"},
                          {.name = "Switch", .clip = switchClip},
                          {.name = "SwitchIn", .clip = comeBack},
                          {.name = "End", .clip = leave},
                          {.name = "Out"},
                          {.name = "Shake", .clip = shake},
                          {.name = "Settle", .clip = settle}};
    // The entry from Out must stay ahead of the one with an empty source, which also matches Out:
    // the full switch begins at rest and would pop the absent tool into view. Shaking starts only
    // from Idle, so a flag raised during a slide waits for its end.
    controller->transitions = {
        {.from = "Out", .to = "SwitchIn", .trigger = "Switch"},
        {.from = "", .to = "Switch", .trigger = "Switch"},
        {.from = "", .to = "End", .trigger = "End"},
        {.from = "Switch", .to = "Idle", .onExit = true},
        {.from = "SwitchIn", .to = "Idle", .onExit = true},
        {.from = "End", .to = "Out", .onExit = true},
        {.from = "Idle", .to = "Shake", .boolean = "Shake", .whenTrue = true},
        {.from = "Shake", .to = "Settle", .boolean = "Shake", .whenTrue = false},
        {.from = "Settle", .to = "Idle", .onExit = true},
    };
    return controller;
}

std::shared_ptr<const AnimatorController> MakeClampAnimator(const std::string& upperJaw,
                                                            const std::string& lowerJaw) {
    constexpr float kMove = 0.2f;
    // The jaws mirror each other about X: the upper takes the negated angle, the lower the same
    // angle unchanged.
    const auto jaws = [&](float fromDegrees, float toDegrees) {
        return std::vector<TransformTrack>{
            {upperJaw,
             Property::LocalEulerAngles,
             {{0.f, {-fromDegrees, 0, 0}}, {kMove, {-toDegrees, 0, 0}}}},
            {lowerJaw, Property::LocalEulerAngles, {{0.f, {fromDegrees, 0, 0}}, {kMove, {toDegrees, 0, 0}}}}};
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = "Opened";
    // Opened is the default state and has no clip, so the pose before the first trigger is not set
    // here.
    controller->states = {
        {.name = "Opened"},
        {.name = "Close", .clip = Clip("Close", kMove, false, jaws(kJawOpenDegrees, kJawClosedDegrees))},
        {.name = "Closed"},
        {.name = "Open", .clip = Clip("Open", kMove, false, jaws(kJawClosedDegrees, kJawOpenDegrees))}};
    controller->transitions = {{.from = "", .to = "Close", .trigger = "Close"},
                               {.from = "", .to = "Open", .trigger = "Open"},
                               {.from = "Close", .to = "Closed", .onExit = true},
                               {.from = "Open", .to = "Opened", .onExit = true}};
    return controller;
}

std::shared_ptr<const AnimatorController> MakeHintAnimator(const std::string& arrow, float travel) {
    const glm::vec3 low(0.f, -travel / 2, 0.f), high(0.f, travel / 2, 0.f);
    // Travel takes 0.6 and the arrow then waits at its end until 0.9. The single scale key
    // matters: the closing clip leaves the arrow at zero, and the next hint would stay invisible
    // without it.
    const auto slide = [&](const char* name, glm::vec3 from, glm::vec3 to, float roll) {
        return Clip(name, 0.9f, true,
                    {{arrow, Property::LocalPosition, {{0.f, from}, {0.6f, to}, {0.9f, to}}},
                     {arrow, Property::LocalEulerAngles, {{0.f, {0.f, 0.f, roll}}}},
                     {arrow, Property::LocalScale, {{0.f, glm::vec3(1.f)}}}});
    };
    // Swells to 1.25, then shrinks to nothing. No transition leaves this state on exit, so the
    // arrow stays hidden until the next move trigger.
    auto pop = Clip(
        "Complete", 0.3f, false,
        {{arrow, Property::LocalScale, {{0.f, glm::vec3(1.f)}, {0.1f, glm::vec3(1.25f)}, {0.3f, kRest}}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = "Waiting";
    controller->states = {{.name = "Waiting"},
                          {.name = "MoveUp", .clip = slide("MoveUp", low, high, 0.f)},
                          {.name = "MoveDown", .clip = slide("MoveDown", high, low, 180.f)},
                          {.name = "Complete", .clip = pop}};
    // "Complete" comes first: one left over from the last cycle is used up before the new hint.
    controller->transitions = {{.from = "", .to = "Complete", .trigger = "Complete"},
                               {.from = "", .to = "MoveUp", .trigger = "MoveUp"},
                               {.from = "", .to = "MoveDown", .trigger = "MoveDown"}};
    return controller;
}

} // namespace content
