/*
 * Brings the application root up on a headless world and gives tests its live records and its save
 * file. Construction registers the scenes and then loads InitScene by name, so the registration
 * must come first. Root(), and Datas() and MixerLevel() through it, need a living root, while the
 * save file stays reachable after EndRun().
 */
#include "support/content/RootWorld.h"

#include "content/ApplicationRoot.h"
#include "content/GameScenes.h"
#include "engine/platform/AtomicFile.h"
#include "engine/serialization/NrbfString.h"
#include "support/game/ExpectNoRunLeft.h"

#include <stdexcept>

namespace testing_support {

RootWorld::RootWorld(engine::PlatformSettings settings)
    : RootWorld(std::move(settings), content::RegisterGameScenes) {}

RootWorld::RootWorld(engine::PlatformSettings settings, void (*registerScenes)(engine::World&))
    : HeadlessWorld(std::move(settings)) {
    registerScenes(*world);
    world->LoadSceneNow("InitScene");
}

void RegisterRootOnlyScenes(engine::World& world) {
    world.RegisterScene("InitScene", content::BuildApplicationRoot);
    world.RegisterScene("MainScene", content::BuildApplicationRoot);
}

RootWorld::~RootWorld() {
    EndRun();
    ExpectNoRunLeft();
}

Tandor::ApplicationManager& RootWorld::Root() const {
    Tandor::ApplicationManager* root = Tandor::ApplicationManager::singleton();
    if (!root) throw std::logic_error("no application root");
    return *root;
}

float RootWorld::MixerLevel(const std::string& parameter) const {
    const auto level = Root().m_gameAssets->audioMixer->GetFloat(parameter);
    if (!level) throw std::logic_error("the mixer has no parameter " + parameter);
    return *level;
}

std::filesystem::path RootWorld::SavePath() const {
    // Without a root, as after EndRun(), there are no records to flush and the path alone is
    // returned.
    if (Tandor::ApplicationManager::singleton()) Datas().Flush();
    return Tandor::SavedDatas::Path(platform->DataDirectory());
}

std::optional<Tandor::SavedDatas> RootWorld::ReadSaveFile() const {
    const auto bytes = engine::ReadWholeFile(SavePath());
    if (!bytes) return std::nullopt;
    const auto json = engine::DecodeNrbfString(*bytes);
    Tandor::SavedDatas datas;
    // A record that fails to decode or copy is dropped whole, never returned half filled.
    if (!json || !Tandor::SavedDatas::CopyJsonMembers(*json, datas)) return std::nullopt;
    return datas;
}

void RootWorld::WriteSaveFile(const Tandor::SavedDatas& datas) const {
    if (!Tandor::SavedDatas::SaveDatas(datas, platform->DataDirectory()))
        throw std::runtime_error("cannot write " + SavePath().string());
}

// Resets in the order the members would be destroyed, backend before world. The platform and
// directory stay, and a second call, such as the destructor's, does nothing.
void RootWorld::EndRun() {
    backend.reset();
    world.reset();
}

} // namespace testing_support
