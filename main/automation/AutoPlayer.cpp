/*
 * Plays levels by deciding, before each frame, what the bot's finger does in it. Run calls Step,
 * which finishes a tap under way before it hands the frame to the current phase: menu, start,
 * play, end, then the way back to the menu after a win or a loss. The phases read the live game
 * and screens, queue taps with TapAt and move on through SetPhase, which also restarts the clock
 * that StillWaiting measures. A phase that returns false ends the run with its reason in `error`.
 */
#include "main/automation/AutoPlayer.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"
#include "engine/serialization/NrbfString.h"
#include "game/app/ApplicationManager.h"
#include "game/gameplay/GameManager.h"
#include "game/screens/ACollectPopup.h"
#include "game/screens/AWinChestPopup.h"
#include "game/screens/ChestBehaviour.h"
#include "game/screens/ChestRoomPanel.h"
#include "game/screens/GamePanel.h"
#include "game/screens/LosePopup.h"
#include "game/screens/MainPanel.h"
#include "game/screens/OfflineEarningPopup.h"
#include "game/screens/RatingPopup.h"
#include "game/screens/ShopPanel.h"
#include "game/screens/WinPopup.h"
#include "game/ui/AClosablePopup.h"
#include "game/ui/AUIManager.h"
#include "main/automation/CurrentScreens.h"
#include "main/automation/UiSnapshot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <vector>

namespace dentist::automation {

namespace {

using Tandor::Activity;
using Tandor::GameManager;
namespace Screens = Tandor::Scene::MainScene::UI;

constexpr double kStartWait = 10;       // seconds for a pressed start button to start the level
constexpr double kEndWait = 5;          // seconds from the level's end to its announcement
constexpr double kReaction = 1;         // seconds a button is shown before the bot taps it
constexpr long long kStallFrames = 600; // frames without the progress rising before the next tool
constexpr int kMostLosses = 3;          // losses of one level in a row before the bot gives up

// The progress past which the HUD offers the next tool; removing never offers it.
float NextToolThreshold(Activity activity) {
    switch (activity) {
    case Activity::Removing:
        return std::numeric_limits<float>::infinity();
    case Activity::Cleaning:
        return 0.7f;
    default:
        return 0.9f;
    }
}

// %g drops trailing zeros, so a limit of 600 reads "600" where std::to_string would give
// "600.000000".
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", seconds);
    return text;
}

// A screen a won level leads through: the buttons a player takes to go on without an offer, the
// first one that can be tapped first, and the name of its picture.
struct WinScreen {
    // Not owned, and used only within the StepWon call that asked for them; entries may be null
    // and are skipped there.
    std::vector<const Tandor::UI::PushButton*> moveOn;
    const char* picture = nullptr;
};

// A popup is looked at before the panel. One of no listed kind gives an empty screen even over the
// chest room or shop, so StepWon waits instead of tapping what lies beneath.
WinScreen WinScreenOf(const Tandor::UI::AUIManager& ui) {
    if (Tandor::UI::AUIPopup* popup = ui.activePopup()) {
        if (auto* win = dynamic_cast<Screens::WinPopup*>(popup)) return {{win->closeButton()}, "won"};
        if (auto* result = dynamic_cast<Screens::ACollectPopup*>(popup))
            return {{result->m_continueButton.Get()}, "won"};
        if (auto* keys = dynamic_cast<Screens::AWinChestPopup*>(popup))
            return {{keys->m_continueButton.Get()}, "keys"};
        if (auto* rating = dynamic_cast<Screens::RatingPopup*>(popup))
            return {{rating->m_noLikeButton.Get(), rating->m_noRateButton.Get()}, "rating"};
        // The general case comes last: a popup listed above that also derives from this class
        // would otherwise be pictured as "offer".
        if (auto* closable = dynamic_cast<Tandor::UI::AClosablePopup*>(popup)) // the free skin's offer
            return {{closable->closeButton()}, "offer"};
        return {};
    }
    if (auto* room = dynamic_cast<Screens::ChestRoomPanel*>(ui.currentPanel())) {
        WinScreen screen{{}, "chests"};
        // Chests go before the menu button, so each tap opens another chest while one can be
        // tapped, and the room is left when none can.
        for (const auto& chest : room->m_chestBehaviours)
            if (chest) screen.moveOn.push_back(chest->m_button.Get());
        screen.moveOn.push_back(room->m_mainMenuButton.Get());
        return screen;
    }
    if (auto* shop = dynamic_cast<Screens::ShopPanel*>(ui.currentPanel())) return {{shop->m_backButton.Get()}, "shop"};
    return {};
}

std::string Lowercase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

// m_finger is built from m_host, so m_host must stay declared before it, and host.world must not
// be null.
AutoPlayer::AutoPlayer(GameHost host, AutoPlaySettings settings, std::ostream& out)
    : m_host(std::move(host)), m_settings(std::move(settings)), m_out(out),
      m_finger(engine::Input::Of(*m_host.world)) {}

AutoPlayer::~AutoPlayer() = default;

bool AutoPlayer::Run(std::string& error) {
    const engine::Platform& platform = m_host.world->GetPlatform();
    // The first phase is not entered through SetPhase, so its clock is started here; otherwise its
    // limit would count from game time 0.
    m_phaseStart = Now();
    while (true) {
        if (!Step(error)) {
            Picture("failed"); // what the screen showed when it went wrong
            return false;
        }
        // Tested before the quit request, so a quit that arrives with the last win still ends in
        // success.
        if (m_phase == Phase::Done) return true;
        if (platform.QuitRequested()) {
            error = "stopped by a quit request after " + std::to_string(m_won) + " of " +
                    std::to_string(m_settings.levels) + " levels";
            return false;
        }
        m_host.runFrame();
    }
}

double AutoPlayer::Now() const {
    return m_host.world->GetTime().unscaledTime;
}

void AutoPlayer::SetPhase(Phase phase) {
    m_phase = phase;
    m_phaseStart = Now();
    // A button of the new phase has to earn its own kReaction seconds instead of inheriting those
    // of the last one.
    m_readySince.reset();
}

// The limit counts from the last SetPhase, not from the first call, so waits within one phase
// share it: in Ending, the announcement and the save together get kEndWait.
bool AutoPlayer::StillWaiting(double limit, const std::string& what, std::string& error) const {
    if (Now() - m_phaseStart <= limit) return true;
    error = LevelName() + ": waited " + Seconds(limit) + " s of game time for " + what;
    return false;
}

std::string AutoPlayer::LevelName() const {
    // On the menu m_level still holds the level played before, or 0 at first, so the saved level
    // is asked instead. It counts from 0, hence the plus one.
    const int shown =
        Tandor::ApplicationManager::isInitialized() ? Tandor::ApplicationManager::datas().level() + 1 : 0;
    return "level " + std::to_string(m_phase == Phase::Menu ? shown : m_level);
}

// A player reads a button before tapping it: true once `at` has been offered for kReaction seconds.
bool AutoPlayer::Ready(const std::optional<glm::vec2>& at) {
    // One frame without a position starts the count again. Only its presence is tracked, so a
    // button that moves while shown keeps its time and is tapped where it is now.
    if (!at) {
        m_readySince.reset();
        return false;
    }
    if (!m_readySince) m_readySince = Now();
    return Now() - *m_readySince >= kReaction;
}

bool AutoPlayer::Tapping() {
    if (!m_tapAt) return false;
    // One stage per frame: with TapAt called in frame 10, the lift falls in 10, the press in 11
    // and the release in 12. In 13 the default case clears the tap and returns false, so the phase
    // acts in that same frame.
    switch (m_tapStage++) {
    case 0:
        m_player->Lift(); // one finger: the play area lets go first
        return true;
    case 1:
        m_finger.Press(*m_tapAt);
        return true;
    case 2:
        m_finger.Lift();
        return true;
    default:
        m_tapAt.reset();
        return false;
    }
}

void AutoPlayer::TapAt(glm::vec2 pixels) {
    m_tapAt = pixels;
    m_tapStage = 0;
    Tapping(); // this frame already lifts the finger
}

bool AutoPlayer::Step(std::string& error) {
    GameManager* game = GameManager::Instance();
    // Checked in every phase: while the controller is absent, the phase and any tap pause, but the
    // phase clock keeps running.
    if (!game || !game->initialized())
        return StillWaiting(m_settings.screenTimeLimit, "the game to load", error);
    if (m_game.Get() != game) { // a new scene: a player for its game
        m_game = game;
        m_player = std::make_unique<LevelPlayer>(*m_host.world, *game);
    }
    // The phases stay idle during a tap because LevelPlayer's finger moves the same primary
    // pointer and would disturb the press.
    if (Tapping()) return true;
    switch (m_phase) {
    case Phase::Menu:
        return StepMenu(error);
    case Phase::Starting:
        if (game->gameState() != GameManager::GameState::Game)
            return StillWaiting(kStartWait, "the start button to start the level", error);
        BeginLevel();
        return true;
    case Phase::Playing:
        return StepPlaying(error);
    case Phase::Ending:
        // Empty until the end is announced, then true for a win and false for a loss, hence the
        // two tests.
        if (const auto won = m_watch.LevelEnd()) {
            if (!*won) return LoseLevel(error);
            m_losses = 0;
            // The win popup pays its stars after the reward: report once that payment is saved too,
            // so the line's balance and saved record agree.
            if (Tandor::ApplicationManager::timeBeforeSave() > 0)
                return StillWaiting(kEndWait, "the win to be saved", error);
            if (!FinishLevel(error)) return false;
            SetPhase(Phase::Won);
            return true;
        }
        return StillWaiting(kEndWait, "the level's end to be announced", error);
    case Phase::Won:
        return StepWon(error);
    case Phase::Lost:
        return StepLost(error);
    case Phase::Retrying:
        // The loss count is kept on the way back to the menu; only a win clears it.
        if (!OnMainMenu())
            return StillWaiting(m_settings.screenTimeLimit, "the main menu after the loss", error);
        SetPhase(Phase::Menu);
        return true;
    case Phase::Done:
        return true;
    }
    return true;
}

bool AutoPlayer::StepMenu(std::string& error) {
    GameManager& game = *GameManager::Instance();
    // A lost level comes back for a retry, already in the game state: only an ended level waits.
    if (game.gameState() == GameManager::GameState::End)
        return StillWaiting(m_settings.screenTimeLimit, "the main menu", error);
    Tandor::UI::AUIManager* ui = CurrentUiManager();
    if (!ui) { // no menu screens in this scene
        game.StartGame();
        BeginLevel();
        return true;
    }
    engine::World& world = *m_host.world;
    // Holds the reason if no branch below applies; the last reason ends up in the timeout message.
    std::string why = "the main menu is not the current panel";
    std::optional<glm::vec2> at;
    bool starts = false;
    if (Tandor::UI::AUIPopup* popup = ui->activePopup()) {
        // Something offered on the way in (coins earned while away...): take it and go on.
        why = "a popup without a button to close it is open";
        if (auto* earnings = dynamic_cast<Screens::OfflineEarningPopup*>(popup);
            earnings && earnings->m_collectCoinsButton)
            at = TapPoint(world, *earnings->m_collectCoinsButton, why);
        else if (auto* closable = dynamic_cast<Tandor::UI::AClosablePopup*>(popup);
                 closable && closable->closeButton())
            at = TapPoint(world, *closable->closeButton(), why);
    } else if (auto* menu = dynamic_cast<Screens::MainPanel*>(ui->currentPanel());
               menu && menu->m_startButton) {
        at = TapPoint(world, *menu->m_startButton, why);
        starts = true;
    }
    if (Ready(at)) {
        TapAt(*at);
        if (starts) SetPhase(Phase::Starting);
        // Closing a popup does not change the phase, so the reading time is cleared by hand for
        // the next button. The phase clock runs on: the popups and the start button share one
        // screenTimeLimit.
        m_readySince.reset();
        return true;
    }
    return StillWaiting(m_settings.screenTimeLimit, "the start button (" + why + ")", error);
}

void AutoPlayer::BeginLevel() {
    // Set only here, so the level keeps its number in messages and pictures until the next one
    // begins, whatever the saved level does meanwhile.
    m_level = Tandor::ApplicationManager::datas().level() + 1;
    m_levelFrames = 0;
    // None makes StepPlaying see the first activity as a change, which sets up the counters
    // without reporting an activity before it.
    m_activity = Activity::None;
    // Otherwise Ending could take the previous level's result for this one's.
    m_watch.ForgetLevelEnd();
    SetPhase(Phase::Playing);
}

bool AutoPlayer::StepPlaying(std::string& error) {
    GameManager& game = *GameManager::Instance();
    ++m_levelFrames;
    ++m_activityFrames;
    if (game.activity() != m_activity) {
        // Must run while m_activity and its counters still describe the old activity; the lines
        // below overwrite them.
        if (m_activity != Activity::None && m_activity != Activity::End) FinishActivity();
        m_activity = game.activity();
        m_activityFrames = 0;
        // The baseline for ActivityProgress: while the count still equals it, the last progress
        // belongs to the activity before.
        m_activityReports = m_watch.ProgressReports();
        m_bestProgress = 0;
        m_sinceBetter = 0;
        m_skipped = false;
    }
    // Comes after the activity check, so that a last activity ending in this same frame still gets
    // its line and picture.
    if (game.gameState() == GameManager::GameState::End) {
        m_player->Lift();
        SetPhase(Phase::Ending);
        return true;
    }
    if (Now() - m_phaseStart > m_settings.levelTimeLimit) {
        error = LevelName() + " not won within " + Seconds(m_settings.levelTimeLimit) +
                " s of game time: " + m_player->Report();
        return false;
    }
    // Play is skipped in this frame because it would drive the pointer that the tap has just taken
    // over.
    if (TakeNextTool()) return true;
    m_player->Play();
    return true;
}

std::optional<float> AutoPlayer::ActivityProgress() const {
    if (m_watch.ProgressReports() == m_activityReports) return std::nullopt; // none sent for it yet
    return m_watch.LastProgress();
}

bool AutoPlayer::TakeNextTool() {
    const auto progress = ActivityProgress();
    if (!progress) return false;
    if (*progress > m_bestProgress) {
        m_bestProgress = *progress;
        m_sinceBetter = 0;
        return false;
    }
    // Both conditions must hold: cleaning stuck at 0.72 for 600 frames moves on, while at 0.65 it
    // is played on until the level's time limit. Removing compares with infinity and so never
    // passes.
    if (++m_sinceBetter < kStallFrames || *progress <= NextToolThreshold(m_activity)) return false;
    Tandor::UI::AUIManager* ui = CurrentUiManager();
    if (!ui) { // no HUD to offer the button: the controller moves on as it would
        GameManager::Instance()->NextActivity();
    } else {
        auto* hud = dynamic_cast<Screens::GamePanel*>(ui->currentPanel());
        std::string why;
        const auto at = hud && hud->m_nextToolButton ? TapPoint(*m_host.world, *hud->m_nextToolButton, why)
                                                     : std::nullopt;
        // The stall count is kept, so play goes on and the button is looked for again in the next
        // frame.
        if (!at) return false;
        TapAt(*at);
    }
    m_skipped = true;
    // If the activity does not change after this, another kStallFrames must pass before the next
    // try.
    m_sinceBetter = 0;
    return true;
}

void AutoPlayer::FinishActivity() {
    const std::string activity = Lowercase(Tandor::ActivityName(m_activity));
    // An activity without a report counts as 0; a progress of 0.876 prints as 88%.
    const float progress = std::clamp(ActivityProgress().value_or(0.f), 0.f, 1.f);
    m_out << LevelName() << " " << activity << " " << std::lround(progress * 100) << "% in "
          << m_activityFrames << " frames" << (m_skipped ? " (next tool)" : "") << "\n";
    m_out.flush();
    Picture(activity);
}

bool AutoPlayer::FinishLevel(std::string& error) {
    const GameManager& game = *GameManager::Instance();
    Tandor::GameDatas& datas = Tandor::ApplicationManager::datas();
    datas.Flush(); // the file is written off the frame: what is asked for must be on disk
    m_out << LevelName() << " won in " << m_levelFrames << " frames: " << game.starCount() << " stars, "
          << datas.coins() << " coins";
    const std::filesystem::path& directory = m_host.world->GetPlatform().DataDirectory();
    if (datas.saveFailed()) {
        m_out << "; not saved";
    } else if (!directory.empty()) {
        // What a player who quits now finds on the next launch.
        std::string why;
        const auto bytes = engine::ReadWholeFile(Tandor::SavedDatas::Path(directory), &why);
        const auto json = bytes ? engine::DecodeNrbfString(*bytes) : std::nullopt;
        Tandor::SavedDatas saved;
        // An unreadable file, undecodable contents and rejected JSON all end here; the newline
        // closes the half-written progress line before the error.
        if (!json || !Tandor::SavedDatas::CopyJsonMembers(*json, saved, &why)) {
            m_out << "\n";
            error = LevelName() + ": the save file cannot be read after the win" +
                    (why.empty() ? "" : ": " + why);
            return false;
        }
        // The saved level counts from 0 as well: a stored 4 prints as 5.
        m_out << "; saved level " << static_cast<std::int64_t>(saved.level) + 1 << ", " << saved.coins
              << " coins";
    }
    m_out << "\n";
    m_out.flush();
    return true;
}

bool AutoPlayer::StepWon(std::string& error) {
    Tandor::UI::AUIManager* ui = CurrentUiManager();
    if (!ui) { // no win popup: back to the menu as its closing would
        Picture("won");
        GameManager::Instance()->Restart(false);
        NextLevel();
        return true;
    }
    // With screens, a win is counted only here, back on the menu, so a level whose closing screens
    // get stuck is not in LevelsWon.
    if (GameManager::Instance()->gameState() == GameManager::GameState::Menu && OnMainMenu()) {
        NextLevel();
        return true;
    }
    std::string why = "no screen after the win is open";
    std::optional<glm::vec2> at;
    const WinScreen screen = WinScreenOf(*ui);
    // Stops at the first button with a tap point; if none has one, `at` stays empty and the wait
    // goes on.
    for (const Tandor::UI::PushButton* button : screen.moveOn)
        if (button && (at = TapPoint(*m_host.world, *button, why))) break;
    const char* picture = screen.picture;
    // Ready is true only with a position, which only a recognised screen can supply, so `picture`
    // is not null here.
    if (Ready(at)) {
        Picture(picture);
        TapAt(*at);
        SetPhase(Phase::Won); // the next screen of the chain gets its own time
        return true;
    }
    return StillWaiting(m_settings.screenTimeLimit, "a way on from the win (" + why + ")", error);
}

bool AutoPlayer::LoseLevel(std::string& error) {
    ++m_losses;
    m_out << LevelName() << " lost in " << m_levelFrames << " frames: the patient's mood ran out\n";
    m_out.flush();
    // With a limit of 3, the first two losses lead to a retry and the third ends the run.
    if (m_losses >= kMostLosses) {
        error = LevelName() + " lost " + std::to_string(m_losses) + " times in a row";
        return false;
    }
    if (!CurrentUiManager()) { // no lose popup: the level again, as its restart would
        Picture("lost");
        GameManager::Instance()->Restart(true);
        SetPhase(Phase::Menu);
        return true;
    }
    SetPhase(Phase::Lost);
    return true;
}

bool AutoPlayer::StepLost(std::string& error) {
    std::string why = "the lose popup is not open";
    std::optional<glm::vec2> at;
    // With no popup open the cast gives null, so `at` stays empty and the first reason stands.
    if (auto* popup = dynamic_cast<Screens::LosePopup*>(CurrentUiManager()->activePopup());
        popup && popup->m_restartButton)
        at = TapPoint(*m_host.world, *popup->m_restartButton, why);
    if (Ready(at)) {
        Picture("lost");
        TapAt(*at);
        SetPhase(Phase::Retrying);
        return true;
    }
    return StillWaiting(m_settings.screenTimeLimit, "the lose popup's restart button (" + why + ")", error);
}

bool AutoPlayer::OnMainMenu() const {
    Tandor::UI::AUIManager* ui = CurrentUiManager();
    return ui && !ui->activePopup() && dynamic_cast<Screens::MainPanel*>(ui->currentPanel());
}

void AutoPlayer::NextLevel() {
    ++m_won;
    SetPhase(m_won >= m_settings.levels ? Phase::Done : Phase::Menu);
}

void AutoPlayer::Picture(const std::string& what) {
    if (!m_host.saveScreenshot || m_settings.screenshotDirectory.empty()) return;
    char name[64];
    // Level 7 gives level-007-won.png. Before the first level begins the number is 0, and a retry
    // or a second chest asks for the same name again.
    std::snprintf(name, sizeof name, "level-%03d-%s.png", m_level, what.c_str());
    m_host.saveScreenshot(m_settings.screenshotDirectory / name);
}

} // namespace dentist::automation
