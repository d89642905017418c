// The tool rig as the main scene builds it: every reference the controller, the selector and the
// tools' states rely on is set, each activity's tool comes into view after the switch and leaves it
// for good when the level is won, and from within the controller's limits every tool's ray reaches
// every tooth of the mouth.
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/Physics.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/HitGums.h"
#include "game/tools/CleaningTool.h"
#include "game/tools/EngravingTool.h"
#include "game/tools/InputManager.h"
#include "game/tools/RemovingTool.h"
#include "game/tools/ToolController.h"
#include "game/tools/ToolSelector.h"
#include "support/content/RootWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Tandor::Activity;
using Tandor::GameManager;
using namespace Tandor::Tools;

// Each test builds a whole root world and works on the rig the game has set up in it. The
// accessors start from the GameManager instance and go on to the selector, the five tools and the
// clamp's state children, so the tests see the same objects as the game. The first test checks the
// references one by one. The others drive the rig through tool changes, a won level and aiming,
// and read back transforms, screen positions and ray hits. Time moves only through w.Step, so what
// a switch or an exit animates shows after the steps that follow the call.
class ToolRigTest : public testing::Test {
protected:
    ToolRigTest() { w.Step(); } // the data arrive and the first level is loaded

    GameManager& Game() const { return *GameManager::Instance(); }
    Tandor::ToolSelector& Selector() const { return *Game().m_toolSelector; }
    engine::Object& Clamp() const { return *Selector().m_removerTool; }
    template <class State>
    State& ClampState(const char* name) const {
        // Neither the child nor its component is checked before it is dereferenced, so the name
        // must be that of a child of the clamp which carries a State.
        return *Clamp().FindChild(name)->GetComponent<State>();
    }
    // The names of the tools shown.
    std::vector<std::string> Shown() const {
        // The names come in the order of Tools(), not in the order in which the tools were shown.
        std::vector<std::string> shown;
        for (const engine::Object* tool : Tools())
            if (tool->ActiveSelf()) shown.push_back(tool->Name());
        return shown;
    }
    std::vector<engine::Object*> Tools() const {
        const Tandor::ToolSelector& s = Selector();
        // A reference that is not set goes into the list as a null pointer. EveryReferenceIsSet
        // looks for that, while the other loops over this list dereference each entry.
        return {s.m_cleaningSpray.Get(), s.m_repairingTool.Get(), s.m_cutter.Get(), s.m_removerTool.Get(),
                s.m_EngravingTool.Get()};
    }

    testing_support::RootWorld w;
};

// An ASSERT in here leaves only this helper, and the calling test goes on with its next line. The
// helper has to return void for ASSERT to compile.
void ExpectGumHitsSet(const engine::Object& tool) {
    SCOPED_TRACE(tool.Name());
    const auto* gums = tool.GetComponent<HitGums>();
    ASSERT_NE(gums, nullptr);
    EXPECT_TRUE(gums->m_painProjector);
    EXPECT_TRUE(gums->m_painProjectorOrigin);
    EXPECT_TRUE(gums->m_rayOrigin);
    EXPECT_TRUE(gums->m_characterAnimator);
    const auto* activated = tool.FindChild("Activated")->GetComponent<PaintingTool_Activated>();
    ASSERT_NE(activated, nullptr);
    // Compared by identity, not just for being set: with two tools going through this check, a
    // state wired to the other tool's HitGums would also be non-null.
    EXPECT_EQ(activated->m_hitGums.Get(), gums);
    EXPECT_NE(tool.FindChild("Idle"), nullptr);
    EXPECT_NE(tool.FindChild("Activating"), nullptr);
}

TEST_F(ToolRigTest, EveryReferenceIsSet) {
    GameManager& game = Game();
    // Fatal, because Selector() and Tools() below dereference this reference.
    ASSERT_TRUE(game.m_toolSelector);
    EXPECT_TRUE(game.m_toolController);
    EXPECT_TRUE(game.m_cuttingBurOrigin);
    EXPECT_TRUE(game.m_cleaningToolOrigin);
    EXPECT_TRUE(game.m_engravingToolOrigin);
    EXPECT_TRUE(game.m_repairingParticle);
    EXPECT_TRUE(game.m_cuttingParticle);
    EXPECT_NE(Tandor::InputControllers::InputManager::singleton(), nullptr);

    const Tandor::ToolSelector& selector = Selector();
    EXPECT_TRUE(selector.m_animator);
    EXPECT_TRUE(selector.m_positionConstraint);
    for (const engine::Object* tool : Tools())
        EXPECT_NE(tool, nullptr);
    // A ray origin can be set and still hang under the wrong tool, so each one is also looked for
    // below the tool it belongs to.
    EXPECT_TRUE(game.m_cuttingBurOrigin->IsChildOf(*selector.m_cutter));
    EXPECT_TRUE(game.m_cleaningToolOrigin->IsChildOf(*selector.m_cleaningSpray));
    EXPECT_TRUE(game.m_engravingToolOrigin->IsChildOf(*selector.m_EngravingTool));

    const auto* spray = selector.m_cleaningSpray->GetComponent<CleaningTool>();
    ASSERT_NE(spray, nullptr);
    EXPECT_TRUE(spray->m_jetParticleSystem);
    EXPECT_FALSE(spray->m_jetParticleSystem->definition.playOnAwake);
    EXPECT_NE(selector.m_EngravingTool->GetComponent<EngravingTool>(), nullptr);
    ExpectGumHitsSet(*selector.m_cleaningSpray);
    ExpectGumHitsSet(*selector.m_EngravingTool);

    const auto* remover = Clamp().GetComponent<RemovingTool>();
    ASSERT_NE(remover, nullptr);
    EXPECT_TRUE(remover->m_toolController);
    const auto& idle = ClampState<RemoverTool_Idle>("Idle");
    EXPECT_TRUE(idle.m_clawPivot);
    EXPECT_TRUE(idle.m_toolPivot);
    EXPECT_TRUE(idle.m_rayOrigin);
    EXPECT_EQ(idle.m_tag, "teeth");
    const auto& snap = ClampState<RemoverTool_SnapTooth>("SnapTooth");
    // The four references share one expectation, so a failure says that one of them is missing but
    // not which.
    EXPECT_TRUE(snap.m_toolController && snap.m_clawPivot && snap.m_pince && snap.m_animator);
    const auto& pull = ClampState<RemoverTool_RemoveTooth>("RemoveTooth");
    EXPECT_TRUE(pull.m_clawPivot && pull.m_pince && pull.m_tutoAnimator);
    EXPECT_FALSE(pull.m_tutoAnimator->GetObject().ActiveSelf()); // the hint waits for a pull
    const auto& opening = ClampState<RemoverTool_Opening>("Opening");
    EXPECT_TRUE(opening.m_toolController && opening.m_clawPivot && opening.m_animator);
}

// The changes run one after another on the same selector, so each case starts from the tool the
// case before it left in view. The mover has to travel in each of them, the first included.
TEST_F(ToolRigTest, EachActivityShowsItsToolOnceTheSwitchHasBroughtItBack) {
    const struct {
        Activity activity;
        const char* tool;
    } cases[] = {{Activity::Cleaning, "CleaningSpray"},
                 {Activity::Repairing, "RepairingTool"},
                 {Activity::Cutting, "Cutter"},
                 {Activity::Removing, "RemoverTool"},
                 {Activity::Engraving, "EngravingTool"}};
    const engine::Object& mover = *Selector().GetObject().FindChild("Mover");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        Selector().ChangeTool(c.activity);
        w.Step(10); // well into the way out
        // The mover rests at its local origin. Its distance from there tells the phases apart:
        // more than 0.3 on the way out, less than 0.001 once it is back.
        EXPECT_GT(glm::length(mover.GetTransform().localPosition), 0.3f);
        w.Step(50); // a second after the change: back in view, shaking
        // Comparing the whole list checks two things at once: this tool is shown and the other
        // four are not.
        EXPECT_EQ(Shown(), std::vector<std::string>{c.tool});
        EXPECT_LT(glm::length(mover.GetTransform().localPosition), 1e-3f);
        EXPECT_TRUE(Selector().m_animator->GetBool("Shake"));
    }
    Selector().ChangeTool(Activity::None);
    // There is no step after the change to None, so the tools must be hidden by the call itself
    // and not by an animation.
    EXPECT_TRUE(Shown().empty());
}

// Whether any mesh of `tool` lies, even in part, inside what `camera` shows on a screen of `size`.
bool InView(const engine::Object& tool, const engine::Camera& camera, glm::vec2 size) {
    // Each mesh is judged by the screen rectangle around the eight projected corners of its box.
    // For a box in front of the camera that rectangle holds the whole mesh and some empty space,
    // so the answer leans towards yes.
    if (!tool.ActiveInHierarchy()) return false;
    for (const auto* filter : tool.GetComponentsInChildren<engine::MeshFilter>()) {
        if (!filter->sharedMesh) continue;
        const engine::Bounds box =
            filter->sharedMesh->GetBounds().Transformed(filter->GetObject().GetTransform().LocalToWorld());
        // The limits start inside out, so the first corner sets both of them.
        glm::vec2 low(INFINITY), high(-INFINITY);
        bool inFront = false;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of the corner number choose min or max on x, y and z. Corner 5,
            // binary 101, takes the largest x, the smallest y and the largest z.
            const glm::vec3 world((corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                                  (corner & 4 ? box.max : box.min).z);
            const glm::vec3 screen = camera.WorldToScreenPoint(world, size.x, size.y);
            // A point behind the camera can also project onto the screen area, so at least one
            // corner must lie in front for the mesh to count.
            inFront = inFront || screen.z > 0;
            low = glm::min(low, glm::vec2(screen));
            high = glm::max(high, glm::vec2(screen));
        }
        // The rectangle and the screen overlap only if each begins before the other ends on both
        // axes. Touching the edge is not enough: a low.x of exactly size.x is outside.
        if (inFront && high.x > 0 && high.y > 0 && low.x < size.x && low.y < size.y) return true;
    }
    return false;
}

TEST_F(ToolRigTest, AfterAWonLevelTheMainMenuShowsNoTool) {
    GameManager& game = Game();
    game.StartGame();
    w.Step(60); // the first tool is in view
    const engine::Camera* camera = engine::Camera::Main(*w.world);
    ASSERT_NE(camera, nullptr);
    const glm::vec2 size = camera->PixelSize();
    std::vector<std::string> seen;
    for (engine::Object* tool : Tools())
        if (InView(*tool, *camera, size)) seen.push_back(tool->Name());
    // This is the control for the checks at the end: an InView that said no to everything would
    // pass those, but not this one.
    EXPECT_EQ(seen.size(), 1u) << "the check sees a tool in play";

    // The loop relies on NextActivity to bring the game out of the Game state in the end. A level
    // that never ended would keep the test here.
    while (game.gameState() == GameManager::GameState::Game)
        game.NextActivity();
    w.Step(120); // the rig's exit, then the win announced
    game.Restart(false);
    w.Step(60);
    // Looked up again, so that the check uses the camera that is the main one after the restart,
    // not the one from play.
    camera = engine::Camera::Main(*w.world);
    ASSERT_NE(camera, nullptr);
    for (const engine::Object* tool : Tools())
        EXPECT_FALSE(InView(*tool, *camera, size)) << tool->Name() << " shows over the main menu";
}

// Points the rig, as its controller could, so that its ray axis runs through `target`: the axis goes
// from the tips through the pivot behind the teeth.
void AimAt(engine::Object& pivot, const ToolController& controller, glm::vec3 target) {
    engine::Transform& t = pivot.GetTransform();
    // The work is done in the parent's space, because the position and the angles set below are
    // local to it.
    const glm::vec3 local = t.Parent()->InverseTransformPoint(target); // the pivot rests at the origin
    const float height = local.y;
    // Yaw 0 faces a target on the negative z side. A target at x -3, z -3 gives atan2(3, 3), a yaw
    // of 45 degrees, and one at x 0, z -5 gives 0.
    const float yaw = glm::degrees(std::atan2(-local.x, -local.z));
    // The limits are checked and not applied: a target out of reach fails here instead of being
    // aimed at from the nearest allowed pose.
    EXPECT_GE(height, controller.m_clampY.x);
    EXPECT_LE(height, controller.m_clampY.y);
    EXPECT_GE(yaw, controller.m_clampRotationY.x);
    EXPECT_LE(yaw, controller.m_clampRotationY.y);
    // Only the height and the yaw change, the two values checked against the limits above, and x
    // and z stay at rest.
    t.localPosition = {0.f, height, 0.f};
    t.SetLocalEulerAngles({0.f, yaw, 0.f});
}

TEST_F(ToolRigTest, FromWithinTheLimitsEveryToolsRayReachesEveryTooth) {
    GameManager& game = Game();
    ToolController& controller = *game.m_toolController;
    engine::Object& pivot = controller.GetObject();
    const engine::Object* clampRay = ClampState<RemoverTool_Idle>("Idle").m_rayOrigin.Get();
    const struct {
        const char* tool;
        const engine::Object* ray;
    } rays[] = {{"spray", game.m_cleaningToolOrigin.Get()},
                {"engraver", game.m_engravingToolOrigin.Get()},
                {"clamp", clampRay},
                {"filling pen", Selector().m_repairingTool->FindChild("Tip")},
                {"bur", game.m_cuttingBurOrigin.Get()}};
    // Fatal and exact, because with an empty list of teeth the loop below would run no checks and
    // the test would pass.
    ASSERT_EQ(game.teeth().size(), 12u);
    for (const auto& tooth : game.teeth()) {
        SCOPED_TRACE(tooth->GetObject().Name());
        // These bounds are in the mesh's own space, which is why the point built from them goes
        // through TransformPoint.
        const engine::Bounds& bounds =
            tooth->GetObject().GetComponent<engine::MeshFilter>()->sharedMesh->GetBounds();
        // The middle of the crown's front.
        const glm::vec3 crown = tooth->GetTransform().TransformPoint({0.f, bounds.max.y / 2, bounds.min.z});
        // One aim serves all five rays, so each tool must keep its ray close enough to the rig's
        // axis to strike the same tooth. No tool is switched to first: the origins are read from
        // their transforms whether the tool is shown or not.
        AimAt(pivot, controller, crown);
        for (const auto& r : rays) {
            SCOPED_TRACE(r.tool);
            const engine::Transform& origin = r.ray->GetTransform();
            engine::RaycastHit hit;
            // Fatal, because the next line reads the hit, which means nothing after a miss.
            ASSERT_TRUE(engine::Physics::Raycast(*w.world, origin.Position(), origin.Forward(), 200, hit));
            // The ray has to strike this very tooth first. A neighbour or any other collider in
            // the way fails the check.
            EXPECT_EQ(hit.object, &tooth->GetObject());
            // The working end stays in front of the tooth it works on.
            EXPECT_LT(origin.Position().z, crown.z);
        }
    }
}

} // namespace
