// Plays every authored level of the main scene with one finger on the screen and nothing else, the
// way a player does: the finger steers the tool toward the work it can see (a stained or engraved
// tooth, a cavity, a long edge, a marked tooth), holds to spray or engrave, and pulls and pushes a
// clamped tooth the way the hint's arrow says. Every level must be won; an activity that cannot be
// finished in time says what is left of it.
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/input/Input.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/tools/RemovingTool.h"
#include "game/tools/ToolSelector.h"
#include "support/RootWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Tandor::Activity;
using Tandor::GameManager;
using Tandor::Teeth;

constexpr int kFrameRate = 60; // the headless backend's fixed frame
constexpr int kActivityFrameLimit = 120 * kFrameRate;
constexpr glm::vec2 kScreen{1080, 1920};
// Where the finger goes down, and the part of the screen it keeps to (clear of the HUD); at the
// edge it lifts and goes down in the middle again, as a player re-grips.
constexpr glm::vec2 kGrip{540, 900};
constexpr glm::vec2 kReachMin{120, 320}, kReachMax{960, 1560};
// Most pixels the finger moves in one frame: aiming, painting (so that the marks overlap), pulling.
constexpr float kAimStep = 28;
constexpr float kPaintStep = 9;
constexpr float kPullStep = 20;
constexpr float kGain = 0.6f;  // share of the aim's distance on screen the finger moves per frame
constexpr float kOnTarget = 5; // pixels
constexpr int kFramesPerStrokePoint = 40;
constexpr int kFramesPerCut = 3 * kFrameRate;
constexpr float kBurReach = 0.009f; // a little inside the bur's
constexpr float kLittleLeft = 0.3f; // points' worth of work
constexpr std::size_t kCutCandidates = 48;
constexpr int kFramesToStall = 90; // a tooth whose completion stays put this long is left for later
constexpr float kDone = 0.95f;     // a tooth's completion freezes here

// One finger on the touch screen, fed through the world's input.
class Finger {
public:
    explicit Finger(engine::Input& input) : m_input(input) {}

    bool Down() const { return m_down; }
    glm::vec2 Position() const { return m_position; }
    void Press(glm::vec2 at) {
        m_input.PressPointer(0, at);
        m_position = at;
        m_down = true;
    }
    void MoveTo(glm::vec2 at) {
        m_input.MovePointer(0, at);
        m_position = at;
    }
    void Lift() {
        if (m_down) m_input.ReleasePointer(0);
        m_down = false;
    }

private:
    engine::Input& m_input;
    glm::vec2 m_position{0.f};
    bool m_down = false;
};

bool IsTarget(const Teeth& tooth) {
    return tooth.GetObject().CompareTag("teeth");
}

const engine::Mesh& MeshOf(const Teeth& tooth) {
    return *tooth.GetObject().GetComponent<engine::MeshFilter>()->sharedMesh;
}

// The middle of the crown's front, where the clamp takes a tooth.
glm::vec3 CrownFront(const Teeth& tooth) {
    const engine::Bounds& bounds = MeshOf(tooth).GetBounds();
    return tooth.GetTransform().TransformPoint({0.f, bounds.max.y / 2, bounds.min.z});
}

// A back-and-forth sweep over the crown's front face in `rows` rows, as points on its surface.
std::vector<glm::vec3> Sweep(const Teeth& tooth, int rows) {
    const engine::Mesh& mesh = MeshOf(tooth);
    const float height = mesh.GetBounds().max.y;
    std::vector<glm::vec3> front;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        if (mesh.normals[i].z < -0.4f && mesh.vertices[i].y > 0.08f * height)
            front.push_back(mesh.vertices[i]);
    const auto nearest = [&](glm::vec2 at) {
        return *std::min_element(front.begin(), front.end(), [&](const glm::vec3& a, const glm::vec3& b) {
            return glm::distance(glm::vec2(a), at) < glm::distance(glm::vec2(b), at);
        });
    };
    std::vector<glm::vec3> sweep;
    for (int row = 0; row < rows; ++row) {
        const float y =
            height * (0.15f + 0.75f * static_cast<float>(row) / static_cast<float>(std::max(rows - 1, 1)));
        float left = std::numeric_limits<float>::max(), right = -left;
        for (const glm::vec3& v : front)
            if (std::abs(v.y - y) < 0.006f) left = std::min(left, v.x), right = std::max(right, v.x);
        constexpr int kAcross = 6;
        for (int i = 0; i <= kAcross; ++i) {
            const float t = static_cast<float>(row % 2 == 0 ? i : kAcross - i) / kAcross;
            sweep.push_back(tooth.GetTransform().TransformPoint(
                nearest({glm::mix(left + 0.004f, right - 0.004f, t), y})));
        }
    }
    return sweep;
}

class Player {
public:
    Player(engine::World& world, GameManager& game)
        : m_world(world), m_game(game), m_finger(engine::Input::Of(world)) {}

    // Looks at the screen and moves the finger for the coming frame.
    void Play() {
        const bool lifted = m_lifted;
        m_lifted = false;
        const Activity activity =
            m_game.gameState() == GameManager::GameState::Game ? m_game.activity() : Activity::None;
        if (activity != m_activity) {
            m_activity = activity;
            m_sweep.clear();
            m_cut = {};
            m_stalled.clear();
            Lift();
            return;
        }
        if (!ToolReady()) {
            Lift(); // a press before the tool is shown does not reach it
            return;
        }
        if (!m_finger.Down()) {
            if (!lifted) m_finger.Press(kGrip);
            return;
        }
        Drag(Want());
    }

    // What is left of the running activity, for a failure message.
    std::string Report() const {
        std::ostringstream report;
        report << Tandor::ActivityName(m_game.activity()) << " unfinished; teeth:";
        for (const auto& tooth : m_game.teeth()) {
            if (!tooth) continue;
            report << "\n  " << tooth->GetObject().Name() << (IsTarget(*tooth) ? " (ray target)" : "")
                   << " clean " << (tooth->HaveCleaning() ? tooth->CleaningCompletion : -1.f) << " fill "
                   << (tooth->HaveRepairing() ? tooth->RepairingCompletion : -1.f) << " cut "
                   << (tooth->HaveCutting() ? tooth->CuttingCompletion : -1.f) << " engrave "
                   << (tooth->HaveEngraving() ? tooth->EngraveCompletion : -1.f) << " replaced "
                   << (tooth->HaveRemoving() ? (tooth->IsReplaced() ? "yes" : "no") : "-");
        }
        return report.str();
    }

private:
    void Lift() {
        if (m_finger.Down()) m_lifted = true;
        m_finger.Lift();
    }

    Tandor::ToolSelector& Selector() const { return *m_game.m_toolSelector; }
    const engine::Camera& Camera() const { return *engine::Camera::Main(m_world); }
    Tandor::Tools::RemovingTool& Clamp() const {
        return *Selector().m_removerTool->GetComponent<Tandor::Tools::RemovingTool>();
    }
    template <class State>
    State& ClampState(const char* name) const {
        return *Selector().m_removerTool->FindChild(name)->GetComponent<State>();
    }

    engine::Object* Tool() const {
        switch (m_activity) {
        case Activity::Cleaning:
            return Selector().m_cleaningSpray.Get();
        case Activity::Repairing:
            return Selector().m_repairingTool.Get();
        case Activity::Cutting:
            return Selector().m_cutter.Get();
        case Activity::Removing:
            return Selector().m_removerTool.Get();
        case Activity::Engraving:
            return Selector().m_EngravingTool.Get();
        default:
            return nullptr;
        }
    }

    // The tool of the activity is in the hand and the rig is back in view.
    bool ToolReady() const {
        const engine::Object* tool = Tool();
        const std::string& rig = Selector().m_animator->CurrentState();
        return tool && tool->ActiveInHierarchy() && (rig == "Idle" || rig == "Shake" || rig == "Settle");
    }

    // The line along which the tool works: its ray, or the axis of the filling tool and the bur.
    const engine::Transform& Ray() const {
        switch (m_activity) {
        case Activity::Cleaning:
            return m_game.m_cleaningToolOrigin->GetTransform();
        case Activity::Engraving:
            return m_game.m_engravingToolOrigin->GetTransform();
        case Activity::Cutting:
            return m_game.m_cuttingBurOrigin->GetTransform();
        case Activity::Removing:
            return ClampState<Tandor::Tools::RemoverTool_Idle>("Idle").m_rayOrigin->GetTransform();
        default:
            return *Selector().RepairTool();
        }
    }

    glm::vec2 Screen(const glm::vec3& world) const {
        return glm::vec2(Camera().WorldToScreenPoint(world, kScreen.x, kScreen.y));
    }

    // Where the tool's line passes the depth of `target`, seen along the camera.
    glm::vec3 AimAt(const glm::vec3& target) const {
        const engine::Transform& ray = Ray();
        const glm::vec3 view = Camera().GetTransform().Forward();
        const float t = glm::dot(target - ray.Position(), view) / glm::dot(ray.Forward(), view);
        return ray.Position() + ray.Forward() * t;
    }

    // The finger's move this frame: toward the work, or the clamp's pull.
    glm::vec2 Want() {
        switch (m_activity) {
        case Activity::Cleaning:
            return Paint([](const Teeth& t) { return t.HaveCleaning() && IsTarget(t); },
                         [](const Teeth& t) { return t.CleaningCompletion; }, 3);
        case Activity::Engraving:
            return Paint([](const Teeth& t) { return t.HaveEngraving() && IsTarget(t); },
                         [](const Teeth& t) { return t.EngraveCompletion; }, 5);
        case Activity::Repairing:
            return Fill();
        case Activity::Cutting:
            return Cut();
        case Activity::Removing:
            return Extract();
        default:
            return glm::vec2(0.f);
        }
    }

    glm::vec2 Toward(const glm::vec3& target, float step) const {
        const glm::vec2 error = Screen(target) - Screen(AimAt(target));
        const glm::vec2 move = error * kGain;
        const float length = glm::length(move);
        return length > step ? move * (step / length) : move;
    }

    bool OnTarget(const glm::vec3& target) const {
        return glm::distance(Screen(target), Screen(AimAt(target))) < kOnTarget;
    }

    // Sweeps the first tooth that needs the work; one whose completion stops rising is left for the
    // others (what the brush cannot reach near the gum), and tried again when all have stalled.
    template <class NeedsWork, class Completion>
    glm::vec2 Paint(NeedsWork needsWork, Completion completion, int rows) {
        const Teeth* tooth = nullptr;
        for (int pass = 0; pass < 2 && !tooth; ++pass) {
            for (const auto& t : m_game.teeth())
                if (t && needsWork(*t) && !m_stalled.count(t.Get())) {
                    tooth = t.Get();
                    break;
                }
            if (!tooth) m_stalled.clear();
        }
        if (!tooth) return glm::vec2(0.f);
        if (tooth != m_sweepTooth || m_sweep.empty()) {
            m_sweepTooth = tooth;
            m_sweep = Sweep(*tooth, rows);
            m_sweepPoint = 0;
            m_sweepFrames = 0;
            m_best = completion(*tooth);
            m_sinceBetter = 0;
        }
        if (completion(*tooth) > m_best)
            m_best = completion(*tooth), m_sinceBetter = 0;
        else if (++m_sinceBetter > kFramesToStall)
            m_stalled.insert(tooth);
        const glm::vec3& target = m_sweep[m_sweepPoint];
        if (OnTarget(target) || ++m_sweepFrames > kFramesPerStrokePoint) {
            m_sweepPoint = (m_sweepPoint + 1) % m_sweep.size();
            m_sweepFrames = 0;
        }
        return Toward(target, kPaintStep);
    }

    glm::vec2 Fill() {
        for (const auto& tooth : m_game.teeth()) {
            if (!tooth || !tooth->HaveRepairing() || tooth->RepairingCompletion >= kDone) continue;
            glm::vec3 centre(0.f);
            const auto& points = tooth->m_teethMeshController->cavitySelectedPoints();
            for (const auto& point : points)
                centre += point.position;
            return Toward(tooth->GetTransform().TransformPoint(centre / static_cast<float>(points.size())),
                          kAimStep);
        }
        return glm::vec2(0.f);
    }

    // A long point of a tooth, where it is now.
    struct Overgrowth {
        const Teeth* tooth;
        std::size_t point;
        glm::vec3 position; // world
        float left;         // of the way back to its shape
    };

    std::vector<Overgrowth> Overgrown() const {
        std::vector<Overgrowth> overgrown;
        for (const auto& tooth : m_game.teeth()) {
            if (!tooth || !tooth->HaveCutting() || tooth->CuttingCompletion >= kDone) continue;
            const auto& controller = *tooth->m_teethMeshController;
            const auto progressions = controller.GetCuttingProgression();
            const glm::mat4 toWorld = tooth->GetTransform().LocalToWorld();
            for (std::size_t i = 0; i < progressions.size(); ++i)
                if (progressions[i] < kDone)
                    overgrown.push_back(
                        {tooth.Get(), i,
                         glm::vec3(toWorld * glm::vec4(controller.deformSelectedPoints()[i].position, 1.f)),
                         1.f - progressions[i]});
        }
        return overgrown;
    }

    // The work the bur reaches around `at` (its axis looks into the mouth, so across is x and y).
    static float WorkAround(const std::vector<Overgrowth>& overgrown, glm::vec3 at) {
        float work = 0;
        for (const Overgrowth& o : overgrown)
            if (glm::distance(glm::vec2(o.position), glm::vec2(at)) < kBurReach) work += o.left;
        return work;
    }

    // Holds the bur where it reaches the most of what is left, until little is left there.
    glm::vec2 Cut() {
        const std::vector<Overgrowth> overgrown = Overgrown();
        if (overgrown.empty()) return glm::vec2(0.f);
        const auto current = std::find_if(overgrown.begin(), overgrown.end(), [&](const Overgrowth& o) {
            return o.tooth == m_cut.tooth && o.point == m_cut.point;
        });
        if (current == overgrown.end() || ++m_cutFrames > kFramesPerCut ||
            WorkAround(overgrown, current->position) < kLittleLeft) {
            // A few dozen places to weigh are plenty: the bur's reach spans many points.
            const std::size_t stride = std::max<std::size_t>(1, overgrown.size() / kCutCandidates);
            float most = -1;
            for (std::size_t i = 0; i < overgrown.size(); i += stride)
                if (const float work = WorkAround(overgrown, overgrown[i].position); work > most)
                    most = work, m_cut = overgrown[i];
            m_cutFrames = 0;
        } else {
            m_cut = *current;
        }
        return Toward(m_cut.position, kAimStep);
    }

    // Aims the clamp at a marked tooth until it snaps on, then drags as the hint's arrow points.
    glm::vec2 Extract() {
        const std::string_view state = Clamp().CurrentStateName();
        if (state == "RemoveTooth") {
            const std::string& hint = ClampState<Tandor::Tools::RemoverTool_RemoveTooth>("RemoveTooth")
                                          .m_tutoAnimator->CurrentState();
            return {0.f, hint == "MoveUp" ? kPullStep : hint == "MoveDown" ? -kPullStep : 0.f};
        }
        if (state != "Idle") return glm::vec2(0.f); // the jaws are closing or opening
        for (const auto& tooth : m_game.teeth())
            if (tooth && tooth->HaveRemoving() && !tooth->IsReplaced())
                return Toward(CrownFront(*tooth), kAimStep);
        return glm::vec2(0.f);
    }

    void Drag(glm::vec2 move) {
        const glm::vec2 next = m_finger.Position() + move;
        if (glm::any(glm::lessThan(next, kReachMin)) || glm::any(glm::greaterThan(next, kReachMax))) {
            Lift();
            return;
        }
        if (move != glm::vec2(0.f)) m_finger.MoveTo(next);
    }

    engine::World& m_world;
    GameManager& m_game;
    Finger m_finger;
    Activity m_activity = Activity::None;
    bool m_lifted = false; // the finger came up for this frame
    const Teeth* m_sweepTooth = nullptr;
    std::vector<glm::vec3> m_sweep;
    std::size_t m_sweepPoint = 0;
    int m_sweepFrames = 0;
    float m_best = 0;      // the swept tooth's completion, at best so far
    int m_sinceBetter = 0; // frames since it rose
    std::set<const Teeth*> m_stalled;
    Overgrowth m_cut{};
    int m_cutFrames = 0;
};

TEST(PlayLevelTest, EveryAuthoredLevelIsWonWithTheFingerAlone) {
    testing_support::RootWorld w;
    w.Step(); // the data arrive and the first level is loaded
    GameManager& game = *GameManager::Instance();
    std::vector<Activity> played;
    std::optional<bool> won;
    testing_support::ScopedHandler<Activity, Activity> recordActivity(
        GameManager::OnActivityChange, [&](Activity a, Activity) { played.push_back(a); });
    testing_support::ScopedHandler<bool, float> recordEnd(GameManager::OnLevelEnd,
                                                          [&](bool win, float) { won = win; });
    Player player(*w.world, game);

    std::set<Activity> kinds;
    const int levels = static_cast<int>(Tandor::ApplicationManager::assets().levels.size());
    ASSERT_GE(levels, 5);
    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        w.Datas().level(level);
        game.Restart(false);
        w.Step();
        played.clear();
        won.reset();
        game.StartGame();
        std::size_t activities = 0;
        int frames = 0;
        while (!won) {
            player.Play();
            w.Step();
            if (played.size() != activities) activities = played.size(), frames = 0;
            if (++frames > kActivityFrameLimit) {
                ADD_FAILURE() << player.Report();
                break;
            }
        }
        EXPECT_EQ(won, std::optional<bool>(true));
        for (const Activity a : played)
            if (a != Activity::End) kinds.insert(a);
    }
    EXPECT_EQ(kinds, (std::set<Activity>{Activity::Cleaning, Activity::Repairing, Activity::Cutting,
                                         Activity::Removing, Activity::Engraving}));
}

} // namespace
