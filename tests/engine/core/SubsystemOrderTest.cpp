// The subsystems run in their declared order, whichever code made them first.
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/graphics/CameraRegistry.h"
#include "engine/graphics/RenderService.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/AdTicker.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/detail/FontLibrary.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace {

using engine::SubsystemRank;

struct NoRenderer : engine::RenderService {
    void RenderCamera(engine::Camera&) override {}
};

std::vector<std::type_index> RunOrder(const engine::World& world) {
    std::vector<std::type_index> order;
    for (std::size_t i = 0; i < world.SubsystemCount(); ++i) {
        const engine::Subsystem& subsystem = world.SubsystemAt(i);
        order.emplace_back(typeid(subsystem));
    }
    return order;
}

TEST(SubsystemOrderTest, MadeInReverseTheyStillRunInTheDeclaredOrder) {
    testing_support::HeadlessWorld w;
    engine::World& world = *w.world;
    world.AddSubsystem(std::make_unique<NoRenderer>());
    engine::RenderSettings::Of(world);
    engine::FontLibrary::Of(world);
    engine::CanvasRegistry::Of(world);
    engine::CameraRegistry::Of(world);
    engine::AudioSystem::Of(world);
    engine::AdTicker::Of(world);
    engine::AnimationSystem::Of(world);
    engine::TweenManager::Of(world);
    engine::PhysicsWorld::Of(world);
    engine::EventSystem::Of(world);
    engine::Input::Of(world);
    const std::vector<std::type_index> declared{
        typeid(engine::Input),        typeid(engine::EventSystem),     typeid(engine::PhysicsWorld),
        typeid(engine::TweenManager), typeid(engine::AnimationSystem), typeid(engine::AdTicker),
        typeid(engine::AudioSystem),  typeid(engine::CameraRegistry),  typeid(engine::CanvasRegistry),
        typeid(engine::FontLibrary),  typeid(engine::RenderSettings),  typeid(NoRenderer),
    };
    EXPECT_EQ(RunOrder(world), declared);
}

// Logs its name at each input phase; at its first, it may make more of its kind.
struct Recorder : engine::Subsystem {
    Recorder(SubsystemRank rank, std::string named, std::vector<std::string>& into)
        : Subsystem(rank), name(std::move(named)), log(into) {}
    void OnInput(engine::World& world) override {
        log.push_back(name);
        for (auto& [rank, madeName] : std::exchange(toMake, {}))
            world.AddSubsystem(std::make_unique<Recorder>(rank, madeName, log));
    }
    std::string name;
    std::vector<std::string>& log;
    std::vector<std::pair<SubsystemRank, std::string>> toMake;
};

TEST(SubsystemOrderTest, PhasesRunByRankAndOneMadeDuringAPhaseJoinsAtItsPlace) {
    testing_support::HeadlessWorld w;
    std::vector<std::string> log;
    auto& tweens = w.world->AddSubsystem(std::make_unique<Recorder>(SubsystemRank::Tweens, "tweens", log));
    w.world->AddSubsystem(std::make_unique<Recorder>(SubsystemRank::Animation, "animation", log));
    tweens.toMake = {{SubsystemRank::Input, "input"}, {SubsystemRank::Audio, "audio"}};
    w.Step();
    // Input ranks before the subsystem that made it: this phase has passed it.
    EXPECT_EQ(log, (std::vector<std::string>{"tweens", "animation", "audio"}));
    log.clear();
    w.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"input", "tweens", "animation", "audio"}));
}

} // namespace
