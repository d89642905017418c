// The state-machine contract the tools rely on: states are child objects changed by name, one
// shown at a time, entry and exit as enable and disable, no re-entry, unknown names cancel, the
// default state entered at the first frame and again after the machine was hidden.
#include "engine/fsm/StateMachine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fsm/State.h"
#include "support/engine/HeadlessWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::HeadlessWorld;

namespace {

// Journals its entry, exit and per-frame steps; optionally changes state on entry or on update.
struct ProbeState : engine::Cloneable<ProbeState, engine::State> {
    std::vector<std::string>* journal = nullptr;
    std::string changeOnEnter;
    std::string changeOnUpdate;

    void Note(const char* what) const { journal->push_back(GetObject().Name() + "." + what); }
    void OnEnable() override {
        Note("enter");
        if (!changeOnEnter.empty()) ChangeState(changeOnEnter);
    }
    void OnDisable() override { Note("exit"); }
    void OnUpdate() override {
        Note("update");
        if (!changeOnUpdate.empty()) ChangeState(std::exchange(changeOnUpdate, {}));
    }
};

class StateMachineTest : public testing::Test {
protected:
    // A machine object with states "A", "B" and "C" and a child "Model" (with "Part") that is no
    // state, set up while hidden and then shown, as a scene load creates its objects once they all exist.
    engine::StateMachine& Build(engine::Object& root, std::string defaultState = "A") {
        root.SetActive(false);
        for (const char* name : {"A", "B", "C"})
            root.CreateChild(name).AddComponent<ProbeState>().journal = &journal;
        root.CreateChild("Model").CreateChild("Part");
        auto& machine = root.AddComponent<engine::StateMachine>();
        machine.defaultState = std::move(defaultState);
        root.SetActive(true);
        return machine;
    }
    ProbeState& Probe(engine::Object& root, const char* name) {
        return *root.FindChild(name)->GetComponent<ProbeState>();
    }
    // Shown state children of the machine object, by name.
    static std::vector<std::string> Shown(const engine::Object& root) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
            if (root.Child(i).ActiveSelf() && root.Child(i).GetComponent<engine::State>())
                names.push_back(root.Child(i).Name());
        return names;
    }

    std::vector<std::string> journal; // outlives the world, whose end still exits states
    HeadlessWorld w;
};

TEST_F(StateMachineTest, CreationHidesEveryStateAndTheFirstFrameEntersTheDefault) {
    auto& root = w.Create("tool");
    auto& machine = Build(root, "B");
    EXPECT_THAT(Shown(root), IsEmpty());
    EXPECT_TRUE(root.FindChild("Model")->ActiveSelf()) << "a child without a state stays as it is";
    EXPECT_THAT(journal, IsEmpty()) << "no state is entered before the first frame";
    EXPECT_EQ(machine.CurrentState(), nullptr);

    w.Step(2);
    EXPECT_EQ(machine.CurrentStateName(), "B");
    EXPECT_THAT(Shown(root), ElementsAre("B"));
    EXPECT_THAT(journal, ElementsAre("B.enter", "B.update"))
        << "a state entered during the frame steps from the next";
}

TEST_F(StateMachineTest, ChangeExitsTheCurrentStateThenEntersTheTarget) {
    auto& root = w.Create("tool");
    auto& machine = Build(root);
    w.Step();
    journal.clear();

    EXPECT_TRUE(machine.ChangeState("C"));
    EXPECT_THAT(journal, ElementsAre("A.exit", "C.enter"));
    EXPECT_THAT(Shown(root), ElementsAre("C"));
    journal.clear();
    w.Step(2);
    EXPECT_THAT(journal, ElementsAre("C.update", "C.update")) << "only the active state steps";
}

TEST_F(StateMachineTest, ChangeToTheCurrentStateDoesNothing) {
    auto& root = w.Create("tool");
    auto& machine = Build(root);
    w.Step();
    journal.clear();

    EXPECT_FALSE(machine.ChangeState("A"));
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_THAT(Shown(root), ElementsAre("A"));
}

TEST_F(StateMachineTest, UnknownNameIsLoggedAndCancelsTheChange) {
    auto& root = w.Create("tool");
    auto& machine = Build(root);
    w.Step();
    journal.clear();
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });

    for (const char* name : {"Missing", "Model", "Part", "Model/Part", ""})
        EXPECT_FALSE(machine.ChangeState(name));
    engine::Log::SetSink({});

    EXPECT_EQ(warnings.size(), 5u);
    EXPECT_THAT(warnings.front(), testing::HasSubstr("\"Missing\""));
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(machine.CurrentStateName(), "A");
    EXPECT_THAT(Shown(root), ElementsAre("A"));
}

TEST_F(StateMachineTest, StatesChangeThroughTheirMachine) {
    auto& root = w.Create("tool");
    auto& machine = Build(root);
    Probe(root, "A").changeOnUpdate = "B";
    EXPECT_EQ(Probe(root, "A").Machine(), &machine);
    EXPECT_EQ(Probe(root, "A").MachineAs<engine::StateMachine>(), &machine);
    w.Step(2);
    EXPECT_THAT(journal, ElementsAre("A.enter", "A.update", "A.exit", "B.enter"));
    EXPECT_EQ(machine.CurrentStateName(), "B");
}

TEST_F(StateMachineTest, EntryActionThatChangesStateLeavesOnlyTheLastStateShown) {
    auto& root = w.Create("tool");
    auto& machine = Build(root);
    w.Step();
    Probe(root, "B").changeOnEnter = "C";
    journal.clear();

    machine.ChangeState("B");
    EXPECT_THAT(journal, ElementsAre("A.exit", "B.enter", "B.exit", "C.enter"));
    EXPECT_EQ(machine.CurrentStateName(), "C");
    EXPECT_THAT(Shown(root), ElementsAre("C"));
}

TEST_F(StateMachineTest, StateWithoutMachineWarnsAndStays) {
    auto& loose = w.Create("loose");
    loose.SetActive(false);
    auto& probe = loose.CreateChild("A").AddComponent<ProbeState>();
    probe.journal = &journal;
    loose.SetActive(true);
    int warnings = 0;
    engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
    EXPECT_FALSE(probe.ChangeState("B"));
    engine::Log::SetSink({});
    EXPECT_EQ(probe.Machine(), nullptr);
    EXPECT_EQ(warnings, 1);
}

struct HideCase {
    const char* name;
    bool returnToDefault;
    const char* shownAgainIn;
};
void PrintTo(const HideCase& c, std::ostream* os) {
    *os << c.name;
}

class StateMachineHideTest : public StateMachineTest, public testing::WithParamInterface<HideCase> {};

TEST_P(StateMachineHideTest, HidingExitsTheActiveStateAndShowingEntersOneState) {
    auto& root = w.Create("tool");
    auto& machine = Build(root);
    machine.returnToDefaultOnDisable = GetParam().returnToDefault;
    w.Step();
    machine.ChangeState("C");
    journal.clear();

    root.SetActive(false);
    EXPECT_THAT(journal, ElementsAre("C.exit"));
    w.Step();
    journal.clear();

    root.SetActive(true);
    EXPECT_THAT(journal, ElementsAre(std::string(GetParam().shownAgainIn) + ".enter"));
    EXPECT_EQ(machine.CurrentStateName(), GetParam().shownAgainIn);
    EXPECT_THAT(Shown(root), ElementsAre(GetParam().shownAgainIn));
    journal.clear();
    w.Step();
    EXPECT_THAT(journal, ElementsAre(std::string(GetParam().shownAgainIn) + ".update"));
}

INSTANTIATE_TEST_SUITE_P(ReturnOption, StateMachineHideTest,
                         testing::Values(HideCase{"BackToTheDefault", true, "A"},
                                         HideCase{"BackWhereItWas", false, "C"}),
                         [](const auto& named) { return std::string(named.param.name); });

TEST_F(StateMachineTest, HiddenBeforeItsFirstFrameEntersTheDefaultOnceWhenShown) {
    auto& root = w.Create("tool");
    auto& machine = Build(root);
    root.SetActive(false);
    w.Step();
    root.SetActive(true);
    w.Step();
    EXPECT_THAT(journal, ElementsAre("A.enter", "A.update"));
    EXPECT_EQ(machine.CurrentStateName(), "A");
}

TEST_F(StateMachineTest, PrefabCopyStartsHiddenAndEntersItsDefault) {
    auto& prefab = w.world->CreatePrefab("toolPrefab");
    Build(prefab, "B");
    auto& copy = w.world->Instantiate(prefab);
    EXPECT_THAT(Shown(copy), IsEmpty());
    w.Step();
    auto* machine = copy.GetComponent<engine::StateMachine>();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->CurrentState(), copy.FindChild("B"));
    EXPECT_THAT(journal, ElementsAre("B.enter"));
}

} // namespace
