// The contract of the component hooks: when each runs, in which order, and what hiding,
// destroying and loading a scene do to them.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing_support::HeadlessWorld;

namespace {

std::vector<std::string> g_calls; // hook journal shared by the recorders of one test

struct Recorder : engine::Component {
    std::string name;
    explicit Recorder(std::string n) : name(std::move(n)) {}
    void Note(const char* hook) { g_calls.push_back(name + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    HeadlessWorld w;
};

TEST_F(LifecycleTest, SceneLoadCreatesEveryObjectBeforeAnyStart) {
    w.world->RegisterScene("Level", [](engine::Scene& scene) {
        scene.CreateObject("a").AddComponent<Recorder>("a");
        auto& b = scene.CreateObject("b");
        b.AddComponent<Recorder>("b");
        b.CreateChild("c").AddComponent<Recorder>("c");
        EXPECT_TRUE(g_calls.empty()) << "no hook runs while the scene is being built";
    });
    w.world->LoadSceneNow("Level");
    EXPECT_THAT(g_calls, ElementsAre("a.create", "a.enable", "b.create", "b.enable", "c.create", "c.enable"));
    g_calls.clear();
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("a.start", "b.start", "c.start", "a.update", "b.update", "c.update",
                                     "a.late", "b.late", "c.late"));
}

TEST_F(LifecycleTest, HiddenObjectIsCreatedWhenFirstShownAndOnlyOnce) {
    auto& parent = w.Create("parent");
    parent.SetActive(false);
    auto& child = parent.CreateChild("child");
    child.AddComponent<Recorder>("r");
    w.Step();
    EXPECT_TRUE(g_calls.empty());

    parent.SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("r.create", "r.enable"));
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("r.create", "r.enable", "r.disable", "r.enable"));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrUpdated) {
    auto& object = w.Create("o");
    object.SetActive(false);
    auto& r = object.AddComponent<Recorder>("r");
    r.SetEnabled(false);
    object.SetActive(true);
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("r.create"));
    r.SetEnabled(true);
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("r.create", "r.enable", "r.start", "r.update", "r.late"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndReferencesReadNone) {
    struct Killer : engine::Component {
        engine::Ref<engine::Object> victim;
        void OnUpdate() override {
            if (victim) GetWorld().Destroy(*victim);
        }
    };
    auto& victim = w.Create("victim");
    victim.AddComponent<Recorder>("v");
    engine::Ref<engine::Object> ref(victim);
    engine::Ref<Recorder> componentRef(victim.GetComponent<Recorder>());
    w.Create("killer").AddComponent<Killer>().victim = ref;
    g_calls.clear();

    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("v.start", "v.update", "v.late", "v.disable", "v.destroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(componentRef.Get(), nullptr);
}

TEST_F(LifecycleTest, NeverCreatedComponentGetsNoDestroyHook) {
    auto& object = w.Create("o");
    object.SetActive(false);
    object.AddComponent<Recorder>("r");
    w.world->DestroyImmediate(object);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(LifecycleTest, DestroyingAnotherObjectDuringAStepDoesNotDisturbIt) {
    // A component destroyed at once in the middle of the update pass is skipped, never touched.
    struct Immediate : engine::Component {
        engine::Ref<engine::Object> victim;
        void OnUpdate() override {
            if (victim) GetWorld().DestroyImmediate(*victim);
        }
    };
    auto& killer = w.Create("killer").AddComponent<Immediate>(); // dispatched before the victim
    auto& victim = w.Create("victim");
    victim.AddComponent<Recorder>("v");
    killer.victim = engine::Ref<engine::Object>(victim);
    w.Step();
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("v.create", "v.enable", "v.start", "v.disable", "v.destroy"));
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyPersistentObjects) {
    w.world->RegisterScene("First", [](engine::Scene& scene) {
        scene.CreateObject("root").AddComponent<Recorder>("root");
        scene.CreateObject("local").AddComponent<Recorder>("local");
    });
    w.world->RegisterScene(
        "Second", [](engine::Scene& scene) { scene.CreateObject("next").AddComponent<Recorder>("next"); });
    w.world->LoadSceneNow("First");
    w.world->DontDestroyOnLoad(*w.world->ActiveScene().Find("root"));
    w.Step();
    g_calls.clear();

    ASSERT_TRUE(w.world->LoadScene("Second"));
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("root.update", "local.update", "root.late", "local.late",
                                     "local.disable", "local.destroy", "next.create", "next.enable"));
    EXPECT_EQ(w.world->ActiveScene().Name(), "Second");
    EXPECT_NE(w.world->PersistentScene().Find("root"), nullptr);
    testing_support::ExpectedLogErrors expected{"cannot load the unknown scene \"Missing\""};
    EXPECT_FALSE(w.world->LoadScene("Missing"));
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponentsThenEverythingIsDestroyed) {
    w.Create("a").AddComponent<Recorder>("a");
    auto& hidden = w.Create("hidden");
    hidden.AddComponent<Recorder>("h");
    hidden.SetActive(false);
    g_calls.clear();
    w.world->SetApplicationPaused(true);
    w.world->SetApplicationPaused(false);
    w.world->Quit();
    EXPECT_THAT(g_calls, ElementsAre("a.pause", "a.resume", "a.quit", "a.disable", "a.destroy", "h.destroy"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        bool spawned = false;
        void OnUpdate() override {
            if (spawned) return;
            spawned = true;
            GetObject().AddComponent<Recorder>("late");
        }
    };
    w.Create("s").AddComponent<Spawner>();
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("late.create", "late.enable"));
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("late.create", "late.enable", "late.start", "late.update", "late.late"));
}

// The world learns which steps a component lacks and skips them; what it learns stays with the
// component when the destroyed ones before it leave the list.
TEST_F(LifecycleTest, StepsAComponentLacksAreSkippedWithoutTouchingTheOthers) {
    struct LateOnly : engine::Component {
        std::string name;
        explicit LateOnly(std::string n) : name(std::move(n)) {}
        void OnLateUpdate() override { g_calls.push_back(name + ".late"); }
    };
    struct AndUpdate : LateOnly { // has the step its base lacks
        using LateOnly::LateOnly;
        void OnUpdate() override { g_calls.push_back(name + ".update"); }
    };
    engine::Object& idle = w.Create("idle");
    auto& nothing = idle.AddComponent<engine::Component>();
    w.Create("a").AddComponent<LateOnly>("a");
    auto& b = w.Create("b").AddComponent<AndUpdate>("b");
    w.Step(2);
    EXPECT_THAT(g_calls, ElementsAre("b.update", "a.late", "b.late", "b.update", "a.late", "b.late"));

    w.world->Destroy(nothing);
    w.Step(); // the list closes up at the end of the frame
    b.SetEnabled(false);
    b.SetEnabled(true);
    w.Create("c").AddComponent<AndUpdate>("c");
    g_calls.clear();
    w.Step();
    EXPECT_THAT(g_calls, ElementsAre("b.update", "c.update", "a.late", "b.late", "c.late"));
}

TEST_F(LifecycleTest, ReparentingUnderAHiddenParentDisables) {
    auto& hiddenParent = w.Create("hidden");
    hiddenParent.SetActive(false);
    auto& child = w.Create("child");
    child.AddComponent<Recorder>("c");
    child.SetParent(&hiddenParent);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(w.world->ActiveScene().RootCount(), 1u);
    child.SetParent(nullptr);
    EXPECT_THAT(g_calls, ElementsAre("c.create", "c.enable", "c.disable", "c.enable"));
}

// Destroys another object at once when enabled.
struct Destroyer : Recorder {
    using Recorder::Recorder;
    engine::Object* victim = nullptr;
    void OnEnable() override {
        Recorder::OnEnable();
        if (victim) GetWorld().DestroyImmediate(*std::exchange(victim, nullptr));
    }
};

TEST_F(LifecycleTest, ShowingATreeWalksTheChildrenItHadWhileItsHooksChangeThem) {
    auto& root = w.Create("root");
    root.SetActive(false);
    auto& a = root.CreateChild("a");
    auto& destroyer = a.AddComponent<Destroyer>("a");
    auto& a1 = a.CreateChild("a1");
    a1.AddComponent<Recorder>("a1");
    a1.CreateChild("a2").AddComponent<Recorder>("a2");
    auto& b = root.CreateChild("b");
    b.AddComponent<Recorder>("b");
    auto& c = root.CreateChild("c");
    c.AddComponent<Recorder>("c");
    c.CreateChild("c1").AddComponent<Recorder>("c1");
    destroyer.victim = &b; // gone before its turn: never created, so no destroy hook either
    root.SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("a.create", "a.enable", "a1.create", "a1.enable", "a2.create",
                                     "a2.enable", "c.create", "c.enable", "c1.create", "c1.enable"));
}

} // namespace
