#pragma once
// A headless world on the game's own scenes: InitScene is loaded at construction, so the application
// root and its records exist exactly as in the game, with the data not loaded until the first Step().
// Destroying it ends the run and checks that no root, handler or subscription outlives it, so tests
// that use it stay independent of their order. RootOnlyWorld is the same with scenes that hold the
// application root alone, for tests that need none of the main scene's objects and art.

#include "game/app/ApplicationManager.h"
#include "game/app/SavedDatas.h"
#include "support/engine/HeadlessWorld.h"

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

struct RootWorld : HeadlessWorld {
    explicit RootWorld(engine::PlatformSettings settings = {});
    // The world with `registerScenes` instead of the game's scenes; it must register "InitScene".
    RootWorld(engine::PlatformSettings settings, void (*registerScenes)(engine::World&));
    ~RootWorld();
    RootWorld(const RootWorld&) = delete;
    RootWorld& operator=(const RootWorld&) = delete;

    Tandor::ApplicationManager& Root() const; // the singleton; fails the test when there is none
    Tandor::GameDatas& Datas() const { return *Root().m_gameDatas; }
    float MixerLevel(const std::string& parameter) const; // the root's mixer, in dB

    // The save file's path, once the writes asked for are done: the disk holds what was saved.
    std::filesystem::path SavePath() const;
    // The save file's record as the game reads it; none when the file is absent or unreadable.
    std::optional<Tandor::SavedDatas> ReadSaveFile() const;
    // Writes `datas` where the game looks for its save file.
    void WriteSaveFile(const Tandor::SavedDatas& datas) const;

    void EndRun(); // destroys the world (the root's destruction hook saves)
};

// InitScene and MainScene each hold the application root alone, with its records, catalogue and
// mixer as in the game.
void RegisterRootOnlyScenes(engine::World& world);

struct RootOnlyWorld : RootWorld {
    explicit RootOnlyWorld(engine::PlatformSettings settings = {})
        : RootWorld(std::move(settings), RegisterRootOnlyScenes) {}
};

} // namespace testing_support
