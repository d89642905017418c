// The patient's reactions: a gum hit counts at most once per spawn frequency, only when the gums
// are the first thing on the tool's ray, and leaves a pain mark that goes away on its own; a skin
// goes onto the wearing renderer's own material.
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "game/gameplay/HitGums.h"
#include "game/gameplay/SkinManager.h"
#include "support/engine/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using testing::ElementsAreArray;
using testing_support::HeadlessWorld;

namespace {

// A quarter second has an exact binary value, so sums of steps stay exact and the tests can look
// times up in sets and compare them for equality.
constexpr float kStep = 0.25f; // one physics step per frame, at exact times

// A quad of 2 x 2 in the local XY plane.
std::shared_ptr<engine::Mesh> Quad() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

// Records when the patient's "Hurt" state starts (its clip calls "Flinch" at once).
struct FlinchListener : engine::Component, engine::AnimationEventReceiver {
    std::vector<double> times;
    void OnAnimationEvent(std::string_view function) override {
        if (function == "Flinch") times.push_back(GetTime().time);
    }
};

std::shared_ptr<engine::AnimatorController> PatientController() {
    auto hurt = std::make_shared<engine::AnimationClip>();
    hurt->length = 0.1f;
    // The event sits at the very start of the clip, so the recorded time is the time at which the
    // state began.
    hurt->events = {{.time = 0.f, .function = "Flinch"}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->defaultState = "Idle";
    controller->states = {{.name = "Idle"}, {.name = "Hurt", .clip = hurt}};
    // The empty source stands for any state. That matters because no transition leads back to
    // "Idle": a second hit has to start "Hurt" while the animator is still in it.
    controller->transitions = {{.from = "", .to = "Hurt", .trigger = "Hurt"}};
    return controller;
}

// A tool at the origin aiming along +Z at gums 5 units away, a patient and a pain mark template.
struct GumScene {
    // Sets the scene up completely before its first frame, so the components find their references
    // when they start.
    GumScene() {
        // Equal to the length of a frame, which is what ties each frame to one physics step.
        world.GetTime().fixedDeltaTime = kStep;
        gums = &MeshTarget("gums", "gums", 5);

        auto& patient = w.Create("patient");
        listener = &patient.AddComponent<FlinchListener>();
        patient.AddComponent<engine::Animator>().controller = PatientController();

        painMark = &world.CreatePrefab("PainMark");
        auto& jaw = w.Create("jaw");
        // The jaw is moved and turned so that the mark origin's world pose differs from its local
        // one. Its local (0, 2, 1) ends up at (11, 2, 0), so a mark placed by local values would
        // land visibly elsewhere.
        jaw.GetTransform().localPosition = {10, 0, 0};
        jaw.GetTransform().localRotation = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
        markOrigin = &jaw.CreateChild("markOrigin");
        markOrigin->GetTransform().localPosition = {0, 2, 1};

        auto& tool = w.Create("tool");
        hitGums = &tool.AddComponent<HitGums>();
        hitGums->m_rayOrigin = tool;
        hitGums->m_painProjector = *painMark;
        hitGums->m_painProjectorOrigin = *markOrigin;
        hitGums->m_characterAnimator = patient.GetComponent<engine::Animator>();
        Frame(); // components start; physics steps reach them from the next frame on
    }

    // Puts a tagged quad across the tool's ray at distance z. The tag and the distance are all
    // that tells a tooth from the gums here.
    engine::Object& MeshTarget(const char* name, const char* tag, float z) {
        auto& target = w.Create(name);
        target.SetTag(tag);
        target.GetTransform().localPosition = {0, 0, z};
        target.AddComponent<engine::MeshCollider>().sharedMesh = Quad();
        return target;
    }

    void Frame() { world.RunFrame(kStep, world.GetTime().realtimeSinceStartup + kStep); }

    // Runs to `until`, the gums in front of the ray exactly at the physics steps listed.
    void RunWithContactAt(const std::set<double>& contacts, double until) {
        // Carries on from the current time, so calls can be chained, and a call whose end is
        // already reached runs no frame.
        while (world.GetTime().time < until) {
            // fixedTime + kStep is the time of the physics step the coming frame will run, so the
            // gums have to be switched before that frame. The lookup compares doubles exactly and
            // works because the times are multiples of 0.25.
            gums->SetActive(contacts.count(world.GetTime().fixedTime + kStep) > 0);
            Frame();
        }
    }

    // Looks through the roots of the active scene by name. The template itself does not turn up
    // here, so an empty result means that no mark is left.
    std::vector<engine::Object*> PainMarks() const {
        std::vector<engine::Object*> marks;
        for (std::size_t i = 0; i < world.ActiveScene().RootCount(); ++i)
            if (world.ActiveScene().Root(i).Name() == "PainMark")
                marks.push_back(&world.ActiveScene().Root(i));
        return marks;
    }

    HeadlessWorld w;
    // Has to stay below `w`: members are initialised in the order of their declaration, and this
    // reference is taken from `w`.
    engine::World& world = *w.world;
    engine::Object* gums = nullptr;
    engine::Object* painMark = nullptr;
    engine::Object* markOrigin = nullptr;
    FlinchListener* listener = nullptr;
    HitGums* hitGums = nullptr;
};

TEST(HitGumsTest, AHitCountsOnlyStrictlyLaterThanTheFrequencyAfterTheLast) {
    struct Case {
        const char* name;
        std::set<double> contacts;
        std::vector<double> hurts;
    };
    // The frequency is one second. After the hit at 0.5 the contact at 1.5 is exactly 1.0 later
    // and does not count, while 1.75 does. Under steady contact the next limit is 2.75, again not
    // counted, so the third hit falls on 3.0.
    const Case cases[] = {
        {"two touches half a second apart", {0.5, 1.0}, {0.5}},
        {"exactly the frequency later", {0.5, 1.5}, {0.5}},
        {"a step after that", {0.5, 1.5, 1.75}, {0.5, 1.75}},
        {"steady contact", {0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.75, 3.0}, {0.5, 1.75, 3.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so the time of the last hit does not carry over into the next
        // one.
        GumScene scene;
        scene.RunWithContactAt(c.contacts, 3.5);
        EXPECT_THAT(scene.listener->times, ElementsAreArray(c.hurts));
    }
}

TEST(HitGumsTest, OnlyGumMeshesFirstOnTheRayCount) {
    struct Case {
        const char* name;
        // Runs after the scene's first frame and before any contact, so it changes a scene whose
        // components have already started.
        std::function<void(GumScene&)> arrange;
        std::size_t hurts;
    };
    const Case cases[] = {
        {"a tooth in front of the gums", [](GumScene& t) { t.MeshTarget("tooth", "teeth", 3); }, 0},
        {"a tooth behind the gums", [](GumScene& t) { t.MeshTarget("tooth", "teeth", 7); }, 1},
        {"gums out of reach",
         [](GumScene& t) { t.gums->GetTransform().localPosition.z = HitGums::kRayLength + 1; }, 0},
        {"gums that are a box",
         [](GumScene& t) {
             // Without a mesh the old collider offers nothing to hit, which leaves the box as the
             // only thing on the ray. It still has the gum tag, so the case shows that the tag
             // alone is not enough.
             t.gums->GetComponent<engine::MeshCollider>()->sharedMesh = nullptr;
             t.gums->AddComponent<engine::BoxCollider>().size = {2, 2, 0.1f};
         },
         0},
        {"a component switched off", [](GumScene& t) { t.hitGums->SetEnabled(false); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GumScene scene;
        c.arrange(scene);
        // The three contacts lie within one second, so even the cases that do hit can hurt only
        // once.
        scene.RunWithContactAt({0.5, 0.75, 1.0}, 1.0);
        EXPECT_EQ(scene.listener->times.size(), c.hurts);
    }
}

TEST(HitGumsTest, PainMarkAppearsAtItsOriginAndGoesAwayAfterItsLifetimeEvenWhenTheToolStops) {
    GumScene scene;
    // Stops at the frame of the hit, so the mark is examined where it appeared.
    scene.RunWithContactAt({0.5}, 0.5);
    ASSERT_EQ(scene.PainMarks().size(), 1u);
    // Points into the mark, which is gone by the end of the test, so it may only be used up to the
    // point where the mark disappears.
    const engine::Transform& mark = scene.PainMarks().front()->GetTransform();
    const engine::Transform& origin = scene.markOrigin->GetTransform();
    EXPECT_NEAR(glm::distance(mark.Position(), origin.Position()), 0.f, 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(mark.Rotation(), origin.Rotation())), 1.f, 1e-5f);
    EXPECT_FLOAT_EQ(scene.hitGums->LastSpawnTime(), 0.5f);

    // From here on the tool's own component no longer runs, so the mark's removal cannot depend on
    // it.
    scene.hitGums->SetEnabled(false); // the tool stopped working
    scene.RunWithContactAt({}, 1.75); // 1.25 s after the hit
    EXPECT_EQ(scene.PainMarks().size(), 1u);
    scene.RunWithContactAt({}, 2.0); // past 1.4 s
    EXPECT_TRUE(scene.PainMarks().empty());
    // Neither the later frames nor the disappearing mark may hurt the patient again.
    EXPECT_EQ(scene.listener->times.size(), 1u);
}

TEST(SkinManagerTest, TheSkinGoesOnTheWearingRenderersOwnMaterialOnly) {
    HeadlessWorld w;
    auto shared = std::make_shared<engine::Material>();
    const auto plain = std::make_shared<engine::Texture2D>(4, 4);
    shared->mainTexture(plain);
    auto& wearer = w.Create("tshirt").AddComponent<engine::MeshRenderer>();
    auto& other = w.Create("other").AddComponent<engine::MeshRenderer>();
    // Both renderers start with the very same material object, so a skin written into it would
    // show on the other one too.
    wearer.SetSharedMaterial(0, shared);
    other.SetSharedMaterial(0, shared);
    auto& skins = w.Create("skins").AddComponent<Tandor::SkinManager>();
    skins.m_skinRenderer = wearer;
    EXPECT_EQ(skins.AppliedSkin(), nullptr);

    const auto skin = std::make_shared<Tandor::Skin>("Zebra", Tandor::Skin::Rarity::EPIC,
                                                     std::make_shared<engine::Texture2D>(8, 8), nullptr);
    // The skin has to go into a material that belongs to the wearer alone; the checks below look
    // at the wearer, the shared material and the other renderer in turn.
    skins.ApplySkin(skin);
    EXPECT_EQ(skins.AppliedSkin(), skin);
    EXPECT_EQ(wearer.GetMaterial(0)->mainTexture(), skin->SkinTexture());
    // The wearer's slot now holds a different material object, which is what keeps the shared one
    // untouched.
    EXPECT_NE(wearer.sharedMaterials[0], shared);
    EXPECT_EQ(shared->mainTexture(), plain) << "the asset keeps its texture";
    EXPECT_EQ(other.sharedMaterials[0]->mainTexture(), plain);
}

} // namespace
