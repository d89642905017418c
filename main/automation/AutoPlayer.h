#pragma once
// The bot: plays levels from the main menu as a player would. It presses start on the menu, plays
// each activity with LevelPlayer, takes the next-tool button where a player would (the progress has
// stalled past the point where the HUD offers it), continues through the win popup or the result
// and key popups, opens the chest room's chests and leaves it, declines the rating and free-skin
// questions, leaves the shop (never taking a video offer) back to the main menu, restarts a lost level
// through the lose popup (giving up after three losses in a row) and goes on until it has won the
// levels it was asked for. Each finished activity and each won level prints a
// progress line; with a screenshot directory it also saves a picture of each.
// Without the menu screens (a scene with no UI manager) it starts and restarts levels through the
// gameplay controller instead.

#include "main/automation/Finger.h"
#include "main/automation/GameHost.h"
#include "main/automation/LevelPlayer.h"
#include "main/automation/LevelWatch.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace dentist::automation {

struct AutoPlaySettings {
    long long levels = 1;
    std::filesystem::path screenshotDirectory{}; // empty: no pictures
    double levelTimeLimit = 600;                 // seconds of game time to win a level in
    double screenTimeLimit = 60;                 // seconds of game time to wait for a screen's button
};

class AutoPlayer {
public:
    AutoPlayer(GameHost host, AutoPlaySettings settings, std::ostream& out);
    ~AutoPlayer();

    // Plays until the levels are won (true) or one is lost three times in a row, runs out of time or
    // a screen never offers its button (false, with the reason in `error`). A quit requested meanwhile is an
    // error too.
    bool Run(std::string& error);
    long long LevelsWon() const { return m_won; }

private:
    enum class Phase { Menu, Starting, Playing, Ending, Won, Lost, Retrying, Done };

    bool Step(std::string& error); // acts for the coming frame; false: failed
    bool StepMenu(std::string& error);
    bool StepPlaying(std::string& error);
    bool StepWon(std::string& error);
    bool LoseLevel(std::string& error); // its progress line; false after too many losses in a row
    bool StepLost(std::string& error);  // the lose popup's restart
    bool OnMainMenu() const;            // the menu is the current panel, with no popup over it
    double Now() const;                 // game time, unscaled seconds
    void SetPhase(Phase phase);
    // True while the phase is younger than `limit` seconds; past it false, `error` saying for `what`.
    bool StillWaiting(double limit, const std::string& what, std::string& error) const;
    bool Ready(const std::optional<glm::vec2>& at); // the button at `at` has been offered long enough
    bool Tapping();                                 // a tap is under way and takes this frame
    void TapAt(glm::vec2 pixels);                   // lifts the player's finger, presses, releases
    void BeginLevel();
    void NextLevel();
    std::optional<float> ActivityProgress() const; // the last progress of the running activity
    bool TakeNextTool();                           // true: the stalled progress called for it
    void FinishActivity();                         // its progress line and picture
    bool FinishLevel(std::string& error);          // its progress line and the save file's check
    void Picture(const std::string& what);
    std::string LevelName() const;

    GameHost m_host;
    AutoPlaySettings m_settings;
    std::ostream& m_out;
    LevelWatch m_watch;
    Finger m_finger;                         // the taps on buttons; LevelPlayer has its own
    engine::Ref<Tandor::GameManager> m_game; // the one m_player plays
    std::unique_ptr<LevelPlayer> m_player;   // once the gameplay controller is there
    Phase m_phase = Phase::Menu;
    double m_phaseStart = 0;            // game time the phase began
    std::optional<double> m_readySince; // game time the button to tap was first offered
    long long m_won = 0;
    int m_losses = 0; // of the level being played, in a row
    int m_level = 0;  // the number shown for the level being played
    long long m_levelFrames = 0;
    Tandor::Activity m_activity = Tandor::Activity::None;
    long long m_activityFrames = 0;
    long long m_activityReports = 0; // progress reports before the activity began
    bool m_skipped = false;          // the next-tool button ended it
    float m_bestProgress = 0;        // of the running activity
    long long m_sinceBetter = 0;     // frames since it last rose
    std::optional<glm::vec2> m_tapAt;
    int m_tapStage = 0;
};

} // namespace dentist::automation
