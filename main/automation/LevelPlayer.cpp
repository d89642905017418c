#include "main/automation/LevelPlayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSpace.h"
#include "game/gameplay/GameManager.h"
#include "game/tools/RemovingTool.h"
#include "game/tools/SlideArea.h"
#include "game/tools/ToolSelector.h"
#include "main/automation/ToothTargets.h"

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <sstream>

namespace dentist::automation {

namespace {

using Tandor::Activity;
using Tandor::Teeth;

constexpr float kReferenceHeight = 1920; // the steps below are pixels of a screen this high
// Where the finger goes down (fractions of the screen from the bottom-left, the first one that
// reaches the play area), and the part of the screen it keeps to, clear of the HUD; at the edge it
// lifts and goes down again, as a player re-grips.
constexpr glm::vec2 kGrips[] = {{0.5f, 0.47f}, {0.5f, 0.35f}, {0.5f, 0.6f}, {0.3f, 0.47f}, {0.7f, 0.47f}};
constexpr glm::vec2 kReachMin{0.11f, 0.17f}, kReachMax{0.89f, 0.81f};
// Most pixels the finger moves in one frame: aiming, painting (so that the marks overlap), pulling.
constexpr float kAimStep = 28;
constexpr float kPaintStep = 9;
constexpr float kPullStep = 20;
constexpr float kGain = 0.6f;  // share of the aim's distance on screen the finger moves per frame
constexpr float kOnTarget = 5; // pixels
constexpr int kFramesPerStrokePoint = 40;
constexpr int kFramesPerCut = 180;
constexpr float kBurReach = 0.009f; // a little inside the bur's
constexpr float kLittleLeft = 0.3f; // points' worth of work
constexpr std::size_t kCutCandidates = 48;
constexpr int kFramesToStall = 90; // a tooth whose completion stays put this long is left for later
constexpr float kDone = 0.95f;     // a tooth's completion freezes here

} // namespace

LevelPlayer::LevelPlayer(engine::World& world, Tandor::GameManager& game)
    : m_world(world), m_game(game), m_finger(engine::Input::Of(world)) {}

void LevelPlayer::Play() {
    if (!m_game) return; // its scene is gone
    m_screen = engine::ScreenSizeOf(m_world);
    m_scale = m_screen.y / kReferenceHeight;
    const bool lifted = std::exchange(m_lifted, false);
    const Activity activity =
        m_game->gameState() == Tandor::GameManager::GameState::Game ? m_game->activity() : Activity::None;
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
        if (!lifted) PressOnPlayArea();
        return;
    }
    Drag(Want());
}

void LevelPlayer::Lift() {
    if (m_finger.Down()) m_lifted = true;
    m_finger.Lift();
}

std::string LevelPlayer::Report() const {
    if (!m_game) return "no level is played";
    std::ostringstream report;
    report << Tandor::ActivityName(m_game->activity()) << " unfinished; teeth:";
    for (const auto& tooth : m_game->teeth()) {
        if (!tooth) continue;
        report << "\n  " << tooth->GetObject().Name() << (IsRayTarget(*tooth) ? " (ray target)" : "")
               << " clean " << (tooth->HaveCleaning() ? tooth->CleaningCompletion : -1.f) << " fill "
               << (tooth->HaveRepairing() ? tooth->RepairingCompletion : -1.f) << " cut "
               << (tooth->HaveCutting() ? tooth->CuttingCompletion : -1.f) << " engrave "
               << (tooth->HaveEngraving() ? tooth->EngraveCompletion : -1.f) << " replaced "
               << (tooth->HaveRemoving() ? (tooth->IsReplaced() ? "yes" : "no") : "-");
    }
    return report.str();
}

engine::Object* LevelPlayer::Tool() const {
    if (!m_game->m_toolSelector) return nullptr;
    const Tandor::ToolSelector& selector = *m_game->m_toolSelector;
    switch (m_activity) {
    case Activity::Cleaning:
        return selector.m_cleaningSpray.Get();
    case Activity::Repairing:
        return selector.m_repairingTool.Get();
    case Activity::Cutting:
        return selector.m_cutter.Get();
    case Activity::Removing:
        return selector.m_removerTool.Get();
    case Activity::Engraving:
        return selector.m_EngravingTool.Get();
    default:
        return nullptr;
    }
}

// The tool of the activity is in the hand, the rig is back in view and there is a view to aim in.
bool LevelPlayer::ToolReady() const {
    const engine::Object* tool = Tool();
    const engine::Animator* rig = m_game->m_toolSelector ? m_game->m_toolSelector->m_animator.Get() : nullptr;
    if (!tool || !tool->ActiveInHierarchy() || !rig || !Ray() || !engine::Camera::Main(m_world)) return false;
    const std::string& state = rig->CurrentState();
    return state == "Idle" || state == "Shake" || state == "Settle";
}

namespace {

const engine::Transform* TransformOf(const engine::Ref<engine::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
}

const Tandor::Tools::RemovingTool* Clamp(const Tandor::GameManager& game) {
    const engine::Object* clamp = game.m_toolSelector ? game.m_toolSelector->m_removerTool.Get() : nullptr;
    return clamp ? clamp->GetComponent<Tandor::Tools::RemovingTool>() : nullptr;
}

template <class State>
const State* ClampState(const Tandor::GameManager& game, const char* name) {
    const Tandor::Tools::RemovingTool* clamp = Clamp(game);
    const engine::Object* state = clamp ? clamp->GetObject().FindChild(name) : nullptr;
    return state ? state->GetComponent<State>() : nullptr;
}

} // namespace

// The line along which the tool works: its ray, or the axis of the filling tool and the bur.
const engine::Transform* LevelPlayer::Ray() const {
    switch (m_activity) {
    case Activity::Cleaning:
        return TransformOf(m_game->m_cleaningToolOrigin);
    case Activity::Engraving:
        return TransformOf(m_game->m_engravingToolOrigin);
    case Activity::Cutting:
        return TransformOf(m_game->m_cuttingBurOrigin);
    case Activity::Removing: {
        const auto* idle = ClampState<Tandor::Tools::RemoverTool_Idle>(*m_game, "Idle");
        return idle ? TransformOf(idle->m_rayOrigin) : nullptr;
    }
    default:
        return m_game->m_toolSelector ? m_game->m_toolSelector->RepairTool() : nullptr;
    }
}

const engine::Camera& LevelPlayer::Camera() const {
    return *engine::Camera::Main(m_world); // ToolReady made sure of it
}

glm::vec2 LevelPlayer::Screen(const glm::vec3& world) const {
    return glm::vec2(Camera().WorldToScreenPoint(world, m_screen.x, m_screen.y));
}

// Where the tool's line passes the depth of `target`, seen along the camera.
glm::vec3 LevelPlayer::AimAt(const glm::vec3& target) const {
    const engine::Transform& ray = *Ray(); // ToolReady made sure of it
    const glm::vec3 view = Camera().GetTransform().Forward();
    const float t = glm::dot(target - ray.Position(), view) / glm::dot(ray.Forward(), view);
    return ray.Position() + ray.Forward() * t;
}

// The finger's move this frame: toward the work, or the clamp's pull.
glm::vec2 LevelPlayer::Want() {
    switch (m_activity) {
    case Activity::Cleaning:
        return Paint([](const Teeth& t) { return t.HaveCleaning() && IsRayTarget(t); },
                     [](const Teeth& t) { return t.CleaningCompletion; }, 3);
    case Activity::Engraving:
        return Paint([](const Teeth& t) { return t.HaveEngraving() && IsRayTarget(t); },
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

glm::vec2 LevelPlayer::Toward(const glm::vec3& target, float step) const {
    const glm::vec2 move = (Screen(target) - Screen(AimAt(target))) * kGain;
    const float length = glm::length(move);
    const float most = step * m_scale;
    return length > most ? move * (most / length) : move;
}

bool LevelPlayer::OnTarget(const glm::vec3& target) const {
    return glm::distance(Screen(target), Screen(AimAt(target))) < kOnTarget * m_scale;
}

bool LevelPlayer::IsStalled(const Teeth& tooth) const {
    return std::any_of(m_stalled.begin(), m_stalled.end(), [&](const auto& t) { return t.Get() == &tooth; });
}

// Sweeps the first tooth that needs the work; one whose completion stops rising is left for the
// others (what the brush cannot reach near the gum), and tried again when all have stalled.
template <class NeedsWork, class Completion>
glm::vec2 LevelPlayer::Paint(NeedsWork needsWork, Completion completion, int rows) {
    Teeth* tooth = nullptr;
    for (int pass = 0; pass < 2 && !tooth; ++pass) {
        for (const auto& t : m_game->teeth())
            if (t && needsWork(*t) && !IsStalled(*t)) {
                tooth = t.Get();
                break;
            }
        if (!tooth) m_stalled.clear();
    }
    if (!tooth) return glm::vec2(0.f);
    if (tooth != m_sweepTooth || m_sweep.empty()) {
        m_sweepTooth = tooth;
        m_sweep = FrontSweep(*tooth, rows);
        m_sweepPoint = 0;
        m_sweepFrames = 0;
        m_best = completion(*tooth);
        m_sinceBetter = 0;
        if (m_sweep.empty()) {
            m_stalled.emplace_back(tooth); // nothing of it faces the tool
            return glm::vec2(0.f);
        }
    }
    if (completion(*tooth) > m_best)
        m_best = completion(*tooth), m_sinceBetter = 0;
    else if (++m_sinceBetter > kFramesToStall)
        m_stalled.emplace_back(tooth);
    const glm::vec3 target = tooth->GetTransform().TransformPoint(m_sweep[m_sweepPoint]);
    if (OnTarget(target) || ++m_sweepFrames > kFramesPerStrokePoint) {
        m_sweepPoint = (m_sweepPoint + 1) % m_sweep.size();
        m_sweepFrames = 0;
    }
    return Toward(target, kPaintStep);
}

glm::vec2 LevelPlayer::Fill() {
    for (const auto& tooth : m_game->teeth())
        if (tooth && tooth->HaveRepairing() && tooth->RepairingCompletion < kDone)
            return Toward(CavityCentre(*tooth), kAimStep);
    return glm::vec2(0.f);
}

const std::vector<LevelPlayer::Overgrowth>& LevelPlayer::Overgrown() {
    std::vector<Overgrowth>& overgrown = m_overgrown;
    overgrown.clear();
    for (const auto& tooth : m_game->teeth()) {
        if (!tooth || !tooth->HaveCutting() || tooth->CuttingCompletion >= kDone) continue;
        const auto& controller = *tooth->m_teethMeshController;
        const auto& points = controller.deformSelectedPoints();
        const glm::mat4 toWorld = tooth->GetTransform().LocalToWorld();
        for (std::size_t i = 0; i < points.size(); ++i)
            if (const float progression = points[i].Progression(); progression < kDone)
                overgrown.push_back({tooth.Get(), i, glm::vec3(toWorld * glm::vec4(points[i].position, 1.f)),
                                     1.f - progression});
    }
    return overgrown;
}

// The work the bur reaches around `at` (its axis looks into the mouth, so across is x and y).
float LevelPlayer::WorkAround(const std::vector<Overgrowth>& overgrown, glm::vec3 at) const {
    float work = 0;
    for (const Overgrowth& o : overgrown)
        if (glm::distance(glm::vec2(o.position), glm::vec2(at)) < kBurReach) work += o.left;
    return work;
}

// Holds the bur where it reaches the most of what is left, until little is left there.
glm::vec2 LevelPlayer::Cut() {
    const std::vector<Overgrowth>& overgrown = Overgrown();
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
glm::vec2 LevelPlayer::Extract() {
    const Tandor::Tools::RemovingTool* clamp = Clamp(*m_game); // ToolReady made sure of it
    const std::string_view state = clamp->CurrentStateName();
    if (state == "RemoveTooth") {
        const auto* pull = ClampState<Tandor::Tools::RemoverTool_RemoveTooth>(*m_game, "RemoveTooth");
        const std::string hint =
            pull && pull->m_tutoAnimator ? pull->m_tutoAnimator->CurrentState() : std::string();
        const float step = kPullStep * m_scale;
        return {0.f, hint == "MoveUp" ? step : hint == "MoveDown" ? -step : 0.f};
    }
    if (state != "Idle") return glm::vec2(0.f); // the jaws are closing or opening
    for (const auto& tooth : m_game->teeth())
        if (tooth && tooth->HaveRemoving() && !tooth->IsReplaced())
            return Toward(CrownFront(*tooth), kAimStep);
    return glm::vec2(0.f);
}

bool LevelPlayer::PressOnPlayArea() {
    const engine::EventSystem& events = engine::EventSystem::Of(m_world);
    for (const glm::vec2 grip : kGrips) {
        const glm::vec2 at = grip * m_screen;
        if (dynamic_cast<const Tandor::InputControllers::SlideArea*>(events.RaycastTopmost(at))) {
            m_finger.Press(at);
            return true;
        }
    }
    return false;
}

void LevelPlayer::Drag(glm::vec2 move) {
    const glm::vec2 next = m_finger.Position() + move;
    if (glm::any(glm::lessThan(next, kReachMin * m_screen)) ||
        glm::any(glm::greaterThan(next, kReachMax * m_screen))) {
        Lift();
        return;
    }
    if (move != glm::vec2(0.f)) m_finger.MoveTo(next);
}

} // namespace dentist::automation
