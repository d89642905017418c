/*
 * Attaches audio sources to the scene's objects and leaves pointers to them where gameplay code
 * can find them. The music goes on an object of its own and the jingle on the game manager's. The
 * tool loops follow through the manager's selector, so that must be set beforehand. Each call adds
 * a fresh set of sources.
 */
#include "content/audio/SceneSounds.h"

#include "content/audio/GameSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/gameplay/GameManager.h"
#include "game/tools/CleaningTool.h"
#include "game/tools/ToolSelector.h"

namespace content {

namespace {

// Under the sound effects, so that the tools and the jingle stand out.
constexpr float kMusicVolume = 0.45f;
constexpr float kToolVolume = 0.7f;

engine::AudioSource& AddSound(engine::Object& object, engine::AudioSource::Definition definition) {
    return object.AddComponent<engine::AudioSource>(std::move(definition));
}

// A loop on the tool object itself: hiding the tool silences it.
engine::AudioSource* AddToolLoop(const engine::Ref<engine::Object>& tool,
                                 std::shared_ptr<const engine::AudioClip> clip) {
    // A missing tool leaves its sound pointer null, so code that plays the sound has to allow for
    // that.
    if (!tool) return nullptr;
    return &AddSound(*tool, {.clip = std::move(clip), .volume = kToolVolume, .loop = true});
}

} // namespace

void BuildSceneSounds(engine::Scene& scene, Tandor::GameManager& game) {
    AddSound(scene.CreateObject("Music"), {.clip = MakeMusicLoop(),
                                           .volume = kMusicVolume,
                                           .loop = true,
                                           .mixerGroup = "Music",
                                           .playOnEnable = true});
    // Music and jingle come before the selector check, so they exist even without a tool rig.
    game.m_winSound = &AddSound(game.GetObject(), {.clip = MakeWinJingle()});

    const Tandor::ToolSelector* selector = game.m_toolSelector.Get();
    if (!selector) {
        engine::Log::Warning("scene sounds: no tool rig; the tools stay silent");
        return;
    }
    if (auto* spray = selector->m_cleaningSpray
                          ? selector->m_cleaningSpray->GetComponent<Tandor::Tools::CleaningTool>()
                          : nullptr)
        spray->m_spraySound = AddToolLoop(selector->m_cleaningSpray, MakeSprayLoop());
    // Built once and shared; each tool still has its own source, so one can stop without the
    // other.
    const auto drill = MakeDrillLoop();
    game.m_repairingSound = AddToolLoop(selector->m_repairingTool, drill);
    game.m_cuttingSound = AddToolLoop(selector->m_cutter, drill);
}

} // namespace content
