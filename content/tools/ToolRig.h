#pragma once
// The tool rig of the main scene: the five tools on one rig that turns about a pivot behind the
// teeth, their state machines, rays and gum-hit detectors, the rig's switch, exit and shake
// animations, the extraction hint, and the drag input that steers it all (input manager, a
// full-screen slide area that lets vertical movement through, the drag threshold scaling).

namespace engine {
class Scene;
}

namespace Tandor {
class GameManager;
}

namespace content {

// Builds into `scene` and gives `game` its tool selector, tool controller and tool origins. Call it
// once the cameras, the patient's mouth and the effects are in place: it fits the rig to the tooth
// slots (`game.m_teethParents`, upper row first) as seen from the close-up (`game.m_gamePlayCamera`)
// through the main camera, hurts the patient through `game.m_characterAnimator`, and takes the
// filling and cutting effects along to their tools' tips.
void BuildToolRig(engine::Scene& scene, Tandor::GameManager& game);

} // namespace content
