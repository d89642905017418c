/*
 * Gathers the state of the running game into one JSON object, with each helper turning one part of
 * the game into a value. DumpState starts with the frame, time, panel and popup, merges in the
 * level run once the game manager is initialized, adds the player's data once the application
 * manager is, and ends with the screens. Before that the keys of those parts are absent, not null,
 * so a reader must allow for both. The ordered JSON type keeps keys in the order they are added.
 */
#include "main/automation/StateDump.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/fsm/StateMachine.h"
#include "engine/ui/UiSpace.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/tools/ToolSelector.h"
#include "main/automation/CurrentScreens.h"
#include "main/automation/ScreenFractions.h"
#include "main/automation/UiSnapshot.h"

namespace dentist::automation {

namespace {

using Json = nlohmann::ordered_json;
using Tandor::GameManager;

const char* StateName(GameManager::GameState state) {
    switch (state) {
    case GameManager::GameState::Menu:
        return "Menu";
    case GameManager::GameState::Game:
        return "Game";
    case GameManager::GameState::End:
        return "End";
    }
    // Reached only by a value outside the cases above, which then reads as "Menu".
    return "Menu";
}

Json Preferences(const Tandor::PlayerPrefDatas& p) {
    return {{"soundActive", p.soundActive},
            {"vibrationActive", p.vibrationActive},
            {"sfxVolume", p.sfxVolume},
            {"musicVolume", p.musicVolume},
            {"enableOENotifications", p.enableOENotifications},
            {"firstTimeOEPopup", p.firstTimeOEPopup}};
}

Json Tooth(const GameManager& game, const Tandor::Teeth& tooth) {
    const engine::Object* parent = tooth.GetObject().Parent();
    // The slot is the index of the tooth's parent in m_teethParents: a tooth under the third
    // parent gets 2. It stays null when the tooth has no parent or its parent is not in that list.
    Json slot = nullptr;
    for (std::size_t i = 0; i < game.m_teethParents.size(); ++i)
        if (parent && game.m_teethParents[i] == parent) slot = i;
    // Completions are written whether or not the tooth has that work, so read them together with
    // "work". Removing has no completion; "replaced" tells how it stands.
    return {{"slot", slot},
            {"name", tooth.GetObject().Name()},
            {"tag", tooth.GetObject().Tag()},
            {"work",
             {{"cleaning", tooth.HaveCleaning()},
              {"repairing", tooth.HaveRepairing()},
              {"cutting", tooth.HaveCutting()},
              {"removing", tooth.HaveRemoving()},
              {"engraving", tooth.HaveEngraving()}}},
            {"completion",
             {{"cleaning", tooth.CleaningCompletion},
              {"repairing", tooth.RepairingCompletion},
              {"cutting", tooth.CuttingCompletion},
              {"engraving", tooth.EngraveCompletion}}},
            {"replaced", tooth.IsReplaced()}};
}

// The tool in the hand and the state its machine is in; null when no tool is shown.
Json Tool(const GameManager& game) {
    const Tandor::ToolSelector* selector = game.m_toolSelector.Get();
    if (!selector) return nullptr;
    // The order matters: the first of these tools that is active in the hierarchy is reported, and
    // the rest are not looked at.
    for (const auto* tool : {&selector->m_cleaningSpray, &selector->m_repairingTool, &selector->m_cutter,
                             &selector->m_removerTool, &selector->m_EngravingTool}) {
        const engine::Object* object = tool->Get();
        if (!object || !object->ActiveInHierarchy()) continue;
        const auto* machine = object->GetComponent<engine::StateMachine>();
        Json state = nullptr;
        // A machine that has not entered a state has an empty name, which is written as null, as
        // is a tool without a machine.
        if (machine && !machine->CurrentStateName().empty()) state = std::string(machine->CurrentStateName());
        const engine::Object* tip = object->FindChild("Tip"); // the working end, which the finger steers
        // A tool without a "Tip" child reports its own position instead, so "tip" always holds
        // three world coordinates.
        const glm::vec3 at = (tip ? tip : object)->GetTransform().Position();
        return {{"name", object->Name()}, {"state", state}, {"tip", {at.x, at.y, at.z}}};
    }
    return nullptr;
}

// Empty entries in the tooth list are skipped, so an index in "teeth" need not match a slot; use
// each tooth's own "slot". Progress comes from the watch, not from the game, and is null while the
// watch holds none.
Json Game(const GameManager& game, const LevelWatch& watch) {
    Json teeth = Json::array();
    for (const auto& tooth : game.teeth())
        if (tooth) teeth.push_back(Tooth(game, *tooth));
    return {{"gameState", StateName(game.gameState())},
            {"activity", Tandor::ActivityName(game.activity())},
            {"progress", watch.LastProgress() ? Json(*watch.LastProgress()) : Json(nullptr)},
            {"stars", game.starCount()},
            {"mood", game.mood()},
            {"teeth", std::move(teeth)},
            {"tool", Tool(game)}};
}

Json Screens(engine::World& world) {
    const glm::vec2 screen = engine::ScreenSizeOf(world);
    Json canvases = Json::array();
    for (const UiCanvas& canvas : SnapshotUi(world)) {
        Json buttons = Json::array();
        for (const UiButton& button : canvas.buttons) {
            // Given as a fraction of the screen, like the positions in a script, so it does not
            // depend on the resolution.
            const glm::vec2 at = PixelsToFraction(button.rect.Center(), screen);
            buttons.push_back({{"name", button.name},
                               {"label", button.label},
                               {"interactable", button.interactable},
                               {"at", {at.x, at.y}}});
        }
        canvases.push_back(
            {{"canvas", canvas.name}, {"texts", canvas.texts}, {"buttons", std::move(buttons)}});
    }
    return canvases;
}

} // namespace

Json DumpState(engine::World& world, const LevelWatch& watch) {
    const engine::Time& time = world.GetTime();
    // Writes an empty name as null, so a reader can tell "none open" without comparing strings.
    const auto nameOrNull = [](const std::string& name) { return name.empty() ? Json(nullptr) : Json(name); };
    Json state = {{"frame", time.frameCount},
                  {"time", time.unscaledTime},
                  {"panel", nameOrNull(CurrentPanelName())},
                  {"popup", nameOrNull(ActivePopupName())}};
    // The level run's keys are merged into the top level, not nested, so a name used in Game must
    // not clash with one used here.
    if (const GameManager* game = GameManager::Instance(); game && game->initialized())
        state.update(Game(*game, watch));
    if (Tandor::ApplicationManager::isInitialized()) {
        const Tandor::GameDatas& datas = Tandor::ApplicationManager::datas();
        // The stored level counts from 0 and the dump from 1: a stored 0 is written as 1.
        state["level"] = datas.level() + 1;
        state["coins"] = datas.coins();
        // Parsed back from its text so that the record nests as an object and not as one escaped
        // string.
        state["saved"] = Json::parse(datas.Saved().ToJson());
        state["preferences"] = Preferences(datas.Preferences());
        state["timeSinceLastAppQuit"] = Tandor::ApplicationManager::timeSinceLastAppQuit();
    }
    state["screens"] = Screens(world);
    return state;
}

} // namespace dentist::automation
