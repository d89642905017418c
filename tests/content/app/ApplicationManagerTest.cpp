// The application root: start-up, the one-root rule, the delayed and immediate saves, the culture
// choice and the launch calendar, on scenes that hold the game's root alone.
#include "game/app/ApplicationManager.h"

#include "content/ApplicationRoot.h"
#include "content/GameScenes.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/services/BugReporting.h"
#include "game/app/PlayerPrefKey.h"
#include "support/content/RootWorld.h"
#include "support/engine/ScopedHandler.h"
#include "support/game/ExpectNoRunLeft.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tandor::ApplicationManager;
using Tandor::SavedDatas;
using testing_support::RootOnlyWorld;
namespace fs = std::filesystem;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t k2024Jan1 = 1704067200; // 2024-01-01 00:00:00 UTC
// Half a day, so a time built as a midnight plus kNoon sits twelve hours from either day boundary,
// and a few frames of clock movement cannot change its calendar day.
constexpr std::int64_t kNoon = kDay / 2;

// Builds the platform settings for worlds that need a fixed clock, no internet or another
// language. Passing std::nullopt sets no start time, for tests that compare times only with each
// other.
engine::PlatformSettings Settings(std::optional<std::int64_t> clock, bool offline = false,
                                  std::string language = "English") {
    engine::PlatformSettings settings;
    settings.clockStartUtc = clock;
    settings.offline = offline;
    settings.language = std::move(language);
    return settings;
}

// Moves the device clock so that it reads `utcSeconds` now.
void SetClock(engine::Platform& platform, std::int64_t utcSeconds) {
    // Advance takes a difference, so the current reading is subtracted from the target. The
    // difference is negative when the target lies earlier, as when the calendar cases move from
    // 2024 back to January 1970.
    platform.Clock().Advance(static_cast<double>(utcSeconds) - platform.Clock().NowUtcSeconds());
}

// Collects the log lines of one test.
class CapturedLog {
public:
    CapturedLog() {
        // The sink captures this object's address, so the object must stay in place while it is
        // installed. Each line arrives as a view and is stored as a string of its own, so it stays
        // readable after the logging call returns.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    // This installs an empty sink and does not bring back an earlier one. Two captures must
    // therefore not overlap, because the first to go would silence the other.
    ~CapturedLog() { engine::Log::SetSink({}); }
    // A copy would not be the object the sink writes to, yet its destructor would still clear the
    // sink.
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    bool Contains(std::string_view text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// ---- start-up -------------------------------------------------------------------------------------

TEST(ApplicationManagerStartTest, FirstFrameLoadsDefaultsAndCountsTheSession) {
    RootOnlyWorld w;
    int loads = 0;
    // The event belongs to the class and not to one world. The counter is declared before the
    // handler, so the reference the lambda holds stays valid until the handler is gone.
    testing_support::ScopedHandler<> countLoads(Tandor::GameDatas::onLoadComplete, [&] { ++loads; });
    auto* prompt = w.Root().m_ratePrompt.Get();
    // An ASSERT and not an EXPECT, because the pointer is dereferenced below and the test has to
    // stop here if it is null.
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(w.Datas().sessionCount(), 0u) << "loaded before the first frame";
    EXPECT_FALSE(prompt->Initialized());

    w.Step();
    const Tandor::GameDatas& d = w.Datas();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(d.sessionCount(), 1u);
    // Each rarity has nine flags, and on a fresh profile the first common one is the only one set.
    EXPECT_EQ(d.Saved().commonSkinsState,
              std::vector<bool>({true, false, false, false, false, false, false, false, false}));
    EXPECT_EQ(d.Saved().rareSkinsState, std::vector<bool>(9, false));
    EXPECT_EQ(d.Saved().epicSkinsState, std::vector<bool>(9, false));
    EXPECT_TRUE(d.isSoundActive());
    EXPECT_TRUE(d.isVibrationActive());
    EXPECT_EQ(d.musicVolume(), 1.f);
    EXPECT_EQ(d.sfxVolume(), 1.f);
    // Full volume corresponds to mixer level 0. The stored-settings test shows the rest of the
    // scale, which falls in a straight line to -80 at volume zero.
    for (const char* parameter : {"Master", "Music", "Sfx"})
        EXPECT_EQ(w.MixerLevel(parameter), 0.f) << parameter;
    EXPECT_TRUE(prompt->Initialized());
    EXPECT_EQ(prompt->minimumCustomEvents, 0);
    EXPECT_EQ(prompt->postponeCooldownHours, 8.f);
    // About two minutes, expressed in hours. EXPECT_EQ compares floats exactly, so the literal has
    // to name the very same float as the configured value.
    EXPECT_EQ(prompt->delayAfterLaunchHours, 0.033333335f);
    EXPECT_EQ(w.platform->VSyncCount(), 1);
    EXPECT_FLOAT_EQ(w.world->GetTime().fixedDeltaTime, 1.f / 60) << "the configured 60 frames per second";
    ASSERT_TRUE(ApplicationManager::utcInitialized()) << "online, the launch check runs at start";
    EXPECT_NE(w.Datas().firstApplicationLaunchTime(), 0u);
    EXPECT_EQ(w.Datas().firstApplicationLaunchTime(), ApplicationManager::utcLaunchTime());
    EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit(), 0);
    EXPECT_TRUE(w.platform->GetBugReporting().HasClient());
    // The session count and the first launch time have changed by now, but a changed value alone
    // starts no countdown. A file appears only after something requests a save, pauses or ends the
    // run.
    EXPECT_FALSE(fs::exists(w.SavePath())) << "nothing asked for a save yet";

    // The data are loaded once per run, however long it goes on.
    w.Step(120);
    // Two more seconds of frames must neither raise the load event again nor count another
    // session.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(w.Datas().sessionCount(), 1u);
}

TEST(ApplicationManagerStartTest, StoredSettingsReachTheMixerAndLeaveTheDataClean) {
    // Offline, so that no launch check marks the data dirty after the settings cleared the mark.
    RootOnlyWorld w(Settings(std::nullopt, /*offline=*/true));
    // The preferences are filled after the world is built but before its first Step, because the
    // data are loaded in that first frame. Written any later, they would miss the load.
    engine::PreferenceStore& store = w.platform->Preferences();
    store.SetInt(Tandor::PlayerPrefKey::SoundActive, 0);
    store.SetInt(Tandor::PlayerPrefKey::VibrationActive, 0);
    store.SetFloat(Tandor::PlayerPrefKey::MusicVolume, 0.25f);
    store.SetFloat(Tandor::PlayerPrefKey::SfxVolume, 0.5f);

    w.Step();
    EXPECT_FALSE(w.Datas().isSoundActive());
    EXPECT_FALSE(w.Datas().isVibrationActive());
    // Switching the sound off puts Master at -80 whatever the volumes are. The two volumes follow
    // -80 * (1 - volume): 0.25 gives -80 * 0.75 = -60 for Music, and 0.5 gives -40 for Sfx.
    EXPECT_FLOAT_EQ(w.MixerLevel("Master"), -80.f);
    EXPECT_FLOAT_EQ(w.MixerLevel("Music"), -60.f);
    EXPECT_FLOAT_EQ(w.MixerLevel("Sfx"), -40.f);
    EXPECT_EQ(w.Datas().sessionCount(), 1u);
    EXPECT_FALSE(w.Datas().dirty()) << "the settings clear the mark of the session count";
}

TEST(ApplicationManagerStartTest, SettingsAndProgressCarryOverToTheNextRun) {
    // Both runs share this directory. It is declared ahead of them so that it outlives them and
    // the second run finds what the first one left.
    testing_support::TempDirectory directory;
    engine::PlatformSettings settings;
    settings.dataDirectory = directory.Path();
    {
        // The inner block destroys the first world before the second is built. ApplicationManager
        // is reached through static functions, so two runs alive together would compete for the
        // same root.
        RootOnlyWorld first(settings);
        first.Step();
        ApplicationManager::AddCoins(40);
        first.Datas().musicVolume(0.5f);
        first.Datas().isSoundActive(false);
        // No frame runs after the changes, so the one-second countdown never gets a chance to
        // elapse. The coins reach the file only because quitting saves pending changes.
        first.world->Quit();
    }
    RootOnlyWorld second(settings);
    second.Step();
    EXPECT_EQ(second.Datas().coins(), 40u);
    EXPECT_EQ(second.Datas().sessionCount(), 2u);
    // Half volume gives -80 * (1 - 0.5) = -40. Music keeps its own level although the sound is
    // off, since the switch acts on Master alone.
    EXPECT_FLOAT_EQ(second.MixerLevel("Music"), -40.f);
    EXPECT_FLOAT_EQ(second.MixerLevel("Master"), -80.f);
}

TEST(ApplicationManagerStartTest, ConfigurationHearsRemoteSettingsWhileTheRootLives) {
    RootOnlyWorld w;
    engine::RemoteSettings& remote = w.platform->GetRemoteSettings();
    ASSERT_TRUE(w.Root().m_gameConfig->application.enableRemoteSettings);
    // The game's configuration record is the single subscriber. An exact count also catches a
    // second subscription, which would make every update run twice.
    EXPECT_EQ(remote.updated.Count(), 1u);
    {
        CapturedLog log;
        // The log line is the evidence that the handler ran. The value itself is not checked here.
        remote.Apply({{"OfflineEarningNotificationTime", 12}});
        EXPECT_TRUE(log.Contains("GameConfig - OnRemoteSettingsUpdate()"));
    }
    // The check after this still reads the remote settings through the platform, so EndRun has to
    // end the world while leaving the platform alive.
    w.EndRun();
    EXPECT_TRUE(remote.updated.Empty()) << "the record drops its subscription when it goes";

    // Without remote settings the record listens to nothing.
    engine::RemoteSettings unused;
    Tandor::GameConfig config;
    config.Inititialize(unused);
    EXPECT_TRUE(unused.updated.Empty());
}

TEST(ApplicationManagerStartTest, FrameRateSetsThePhysicsStep) {
    struct Case {
        int frameRate;
        float physicsStep;
    };
    // Taken from a fresh Time and not written as a number, so the expectation follows the engine's
    // default if that changes.
    const float untouched = engine::Time{}.fixedDeltaTime;
    // A positive rate gives a step of one over the rate. For zero or a negative rate that division
    // would yield an infinite or negative step, so the default step must stay.
    for (const Case c : {Case{30, 1.f / 30}, Case{0, untouched}, Case{-5, untouched}}) {
        RootOnlyWorld w;
        // The rate has to be changed before the first Step, as the configuration is applied in
        // that frame.
        w.Root().m_gameConfig->application.targetFrameRate = c.frameRate;
        w.Step();
        // The platform receives the configured number unchanged, even 0 or -5. Only the physics
        // step is guarded.
        EXPECT_EQ(w.platform->TargetFrameRate(), c.frameRate);
        EXPECT_FLOAT_EQ(w.world->GetTime().fixedDeltaTime, c.physicsStep) << c.frameRate << " fps";
    }
}

// ---- one root -------------------------------------------------------------------------------------

TEST(ApplicationManagerRootTest, SecondRootInTheSameSceneDestroysItsWholeObject) {
    {
        testing_support::HeadlessWorld w;
        w.world->RegisterScene("TwoRoots", [](engine::Scene& scene) {
            content::BuildApplicationRoot(scene);
            content::BuildApplicationRoot(scene);
        });
        // Both roots wake during the load. The first becomes the singleton and moves to the
        // persistent scene at once, so the checks below hold before any frame has run.
        w.world->LoadSceneNow("TwoRoots");
        ApplicationManager* first = ApplicationManager::singleton();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(&first->GetObject().GetScene(), &w.world->PersistentScene());
        // The duplicate is still in the active scene here, because its destruction completes only
        // as frames run. This must be an ASSERT, since Root(0) needs a root to exist.
        ASSERT_EQ(w.world->ActiveScene().RootCount(), 1u);
        // This reference is valid only until the Step below destroys the object, so nothing may
        // use it after that.
        engine::Object& duplicate = w.world->ActiveScene().Root(0);
        EXPECT_NE(duplicate.GetComponent<ApplicationManager>(), first);

        w.Step(2);
        EXPECT_EQ(ApplicationManager::singleton(), first);
        EXPECT_EQ(w.world->ActiveScene().RootCount(), 0u)
            << "the duplicate's object is gone with its components";
        EXPECT_EQ(w.world->PersistentScene().RootCount(), 1u);
        EXPECT_EQ(ApplicationManager::datas().sessionCount(), 1u) << "only the first root loads the data";
    }
    // Placed outside the block because the world must be destroyed before one can ask whether
    // anything of the run is left.
    testing_support::ExpectNoRunLeft();
}

TEST(ApplicationManagerRootTest, ReturningToTheFirstSceneKeepsTheFirstRoot) {
    RootOnlyWorld w;
    w.Step();
    ApplicationManager* first = ApplicationManager::singleton();
    // Loading the start-up scene again builds another root, as at launch, while the first one
    // survives in the persistent scene.
    ApplicationManager::LoadScene(Tandor::Scene::ASceneManager::Scene::InitScene);
    // More than one frame is needed: the load happens at the end of a frame, and the new copy then
    // has to remove itself.
    w.Step(3);
    EXPECT_EQ(ApplicationManager::singleton(), first);
    EXPECT_EQ(ApplicationManager::currentScene(), "InitScene");
    // Searches the whole active scene instead of expecting it to be empty, so the test holds if
    // the scene contains other objects.
    for (std::size_t i = 0; i < w.world->ActiveScene().RootCount(); ++i)
        EXPECT_EQ(w.world->ActiveScene().Root(i).GetComponent<ApplicationManager>(), nullptr)
            << "the new scene's root copy is gone";
    EXPECT_EQ(w.Datas().sessionCount(), 1u);
}

TEST(ApplicationManagerRootTest, SceneControllerRegistersWithTheRootOrRestartsTheGame) {
    EXPECT_STREQ(Tandor::Scene::ASceneManager::SceneName(Tandor::Scene::ASceneManager::Scene::InitScene),
                 "InitScene");
    EXPECT_STREQ(Tandor::Scene::ASceneManager::SceneName(Tandor::Scene::ASceneManager::Scene::MainScene),
                 "MainScene");
    {
        RootOnlyWorld w;
        auto& controller = w.Create("Controller").AddComponent<Tandor::Scene::ASceneManager>();
        // No Step comes before this check: adding the component is enough to register the
        // controller.
        EXPECT_EQ(ApplicationManager::currentSceneManager(), &controller);
    }
    {
        // A scene opened on its own, without a root, goes through the start-up scene.
        testing_support::HeadlessWorld w;
        // Registers the scenes that the restart loads. Without them the lone controller below
        // would have no start-up scene to go to.
        testing_support::RegisterRootOnlyScenes(*w.world);
        w.world->RegisterScene("Alone", [](engine::Scene& scene) {
            scene.CreateObject("Controller").AddComponent<Tandor::Scene::ASceneManager>();
        });
        w.world->LoadSceneNow("Alone");
        EXPECT_FALSE(ApplicationManager::isInitialized());
        w.Step();
        EXPECT_TRUE(ApplicationManager::isInitialized());
        EXPECT_EQ(ApplicationManager::currentScene(), "InitScene");
    }
    testing_support::ExpectNoRunLeft();
}

TEST(ApplicationManagerRootTest, LoadSceneRequestsASaveAndReplacesTheScene) {
    RootOnlyWorld w;
    w.Step();
    ApplicationManager::LoadScene(Tandor::Scene::ASceneManager::Scene::MainScene);
    // Changing scene starts the same one-second countdown as a wallet change, even though nothing
    // in the wallet has changed.
    EXPECT_FLOAT_EQ(ApplicationManager::timeBeforeSave(), 1.f);
    EXPECT_EQ(ApplicationManager::currentScene(), "InitScene") << "the load waits for the end of the frame";
    w.Step();
    EXPECT_EQ(ApplicationManager::currentScene(), "MainScene");
}

TEST(ApplicationManagerRootTest, QuitAsksThePlatformToEndTheRun) {
    RootOnlyWorld w;
    w.Step();
    ApplicationManager::Quit();
    EXPECT_TRUE(w.platform->QuitRequested());
    // RunFrames returns the number of frames it ran, so 0 means the request stops the loop before
    // another frame starts.
    EXPECT_EQ(w.backend->RunFrames(10), 0);
}

TEST(ApplicationManagerRootTest, MuteAndUnmuteFollowTheSoundSetting) {
    RootOnlyWorld w;
    w.Step();
    ApplicationManager::MuteSound();
    EXPECT_FLOAT_EQ(w.MixerLevel("Master"), -80.f);
    ApplicationManager::UnMuteSound();
    // Back at 0 because muting changes only the mixer and leaves the stored sound setting on.
    // Unmuting then applies that setting.
    EXPECT_FLOAT_EQ(w.MixerLevel("Master"), 0.f);
    w.Datas().isSoundActive(false);
    ApplicationManager::UnMuteSound();
    EXPECT_FLOAT_EQ(w.MixerLevel("Master"), -80.f) << "unmuting never overrides the player's choice";
}

// ---- saving ---------------------------------------------------------------------------------------

TEST(ApplicationManagerSaveTest, WalletBurstIsWrittenOnceASecondAfterTheLastChange) {
    // The second pass freezes game time. The save must still come a second later, so the countdown
    // has to run on real time; a scaled one would never finish while the game is paused.
    for (const float timeScale : {1.f, 0.f}) {
        SCOPED_TRACE("time scale " + std::to_string(timeScale));
        RootOnlyWorld w;
        w.Step();
        w.world->GetTime().timeScale = timeScale;
        // The changes fall at frames 0, 15 and 30, and each restarts the countdown. If they did
        // not, the file would appear about 30 frames after the last change and not 60.
        ApplicationManager::AddCoins(10);
        w.Step(15);
        ApplicationManager::AddCoins(20);
        w.Step(15);
        ApplicationManager::AddCoins(30);

        int firstWrittenAt = 0; // frames after the last change
        // The loop stops at the first frame that finds the file. If none appears within 70 frames
        // the result stays 0 and fails the lower bound.
        for (int frame = 1; frame <= 70 && firstWrittenAt == 0; ++frame) {
            w.Step();
            if (fs::exists(w.SavePath())) firstWrittenAt = frame;
        }
        // One frame of tolerance on either side of 60 absorbs the rounding of adding up sixty
        // steps of 1/60 second.
        EXPECT_GE(firstWrittenAt, 59);
        EXPECT_LE(firstWrittenAt, 61) << "one second at 60 frames per second";
        const auto saved = w.ReadSaveFile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->coins, 60u);
        // The balance before the last change: 10 + 20 = 30, while the coins include the final 30.
        EXPECT_EQ(saved->oldCoins, 30u);

        // Nothing writes again: the countdown ran out and the data are clean.
        fs::remove(w.SavePath());
        w.Step(120);
        EXPECT_FALSE(fs::exists(w.SavePath()));
    }
}

TEST(ApplicationManagerSaveTest, PauseWritesAtOnceAndTheResumedCountdownOnlyWritesNewChanges) {
    struct Case {
        const char* name;
        bool offline;
        bool resumeChangesData; // the resume's calendar check marks the data dirty
    };
    for (const Case c : {Case{"offline", true, false}, Case{"online", false, true}}) {
        SCOPED_TRACE(c.name);
        RootOnlyWorld w(Settings(std::nullopt, c.offline));
        w.Step();
        ApplicationManager::AddCoins(5);
        // Ten of the countdown's sixty frames pass, so about fifty are left when the pause comes.
        w.Step(10);
        {
            CapturedLog log;
            w.world->SetApplicationPaused(true);
            EXPECT_TRUE(log.Contains("OnApplicationPause(True)"));
        }
        const auto paused = w.ReadSaveFile();
        ASSERT_TRUE(paused) << "the pause does not wait for the countdown";
        EXPECT_EQ(paused->coins, 5u);
        // Writing clears the mark. That is why the countdown, which keeps its remaining time, can
        // later run out without writing.
        EXPECT_FALSE(w.Datas().dirty());

        fs::remove(w.SavePath());
        w.world->SetApplicationPaused(false);
        EXPECT_GT(ApplicationManager::timeBeforeSave(), 0.f) << "the countdown is still running";
        // Ninety frames cover the fifty or so that remain. Offline the data are still clean at
        // zero and no file appears; online the resume has stored a launch time, so the file is
        // written again.
        w.Step(90);
        const auto resumed = w.ReadSaveFile();
        EXPECT_EQ(resumed.has_value(), c.resumeChangesData);
        if (resumed) {
            EXPECT_NE(resumed->lastApplicationLaunchTime, 0u);
        }
    }
}

TEST(ApplicationManagerSaveTest, QuitAndDestructionSaveAPendingChange) {
    struct Case {
        const char* name;
        bool quit;          // World::Quit, else the world is destroyed without quitting
        bool recordsQuitAt; // lastApplicationQuitTime becomes utcTime
    };
    for (const Case c : {Case{"quit", true, true}, Case{"destruction", false, false}}) {
        SCOPED_TRACE(c.name);
        RootOnlyWorld w;
        w.Step();
        ApplicationManager::AddCoins(7);
        // Five frames are far short of the delay, so the change is still pending and only the end
        // of the run can write it.
        w.Step(5);
        // Read while the root is alive, because after EndRun there is no run left to ask.
        const std::uint32_t utcTime = ApplicationManager::utcTime();
        if (c.quit)
            w.world->Quit();
        else
            w.EndRun();
        const auto saved = w.ReadSaveFile();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->coins, 7u);
        EXPECT_EQ(saved->sessionCount, 1u);
        // Both ways of ending save the coins, but only a real quit stamps the quit time.
        // Destruction leaves it at 0, the value for never.
        EXPECT_EQ(saved->lastApplicationQuitTime, c.recordsQuitAt ? utcTime : 0u);
    }
}

TEST(ApplicationManagerSaveTest, WithoutADataDirectoryNothingIsWritten) {
    // An empty directory made current for the test, so that a save wrongly written to a relative
    // path would show up in it.
    testing_support::TempDirectory workingDirectory;
    struct WorkingDirectory {
        // Member initializers run before the constructor's body, so this holds the old directory
        // by the time the body changes it. The guard is declared after the temporary directory and
        // so restores the old one before that is removed.
        fs::path previous = fs::current_path();
        explicit WorkingDirectory(const fs::path& path) { fs::current_path(path); }
        ~WorkingDirectory() { fs::current_path(previous); }
    } inside(workingDirectory.Path());
    {
        // Default settings name no data directory. The test builds platform, world and backend
        // itself, in that order, so that each is destroyed before the one it refers to.
        engine::Platform platform({});
        engine::World world(platform);
        engine::HeadlessBackend backend(world);
        content::RegisterGameScenes(world);
        world.LoadSceneNow("InitScene");
        backend.RunFrames(2);
        // One change is taken past every occasion to save: 90 frames outlast the countdown, then
        // come a pause, a quit and the destruction at the end of the block.
        ApplicationManager::AddCoins(3);
        backend.RunFrames(90);
        world.SetApplicationPaused(true);
        world.Quit();
    }
    testing_support::ExpectNoRunLeft();
    EXPECT_TRUE(fs::is_empty(workingDirectory.Path()));
}

// ---- culture --------------------------------------------------------------------------------------

TEST(ApplicationManagerCultureTest, LanguageChoosesTheFirstCultureNamedAfterIt) {
    struct Case {
        const char* language;
        const char* nameContains; // the expected culture is the first whose English name has this
    };
    for (const Case c : {Case{"French", "French"}, Case{"Japanese", "Japanese"}, Case{"Klingon", "English"},
                         Case{"ChineseSimplified", "English"}}) {
        SCOPED_TRACE(c.language);
        // A case expects the fallback when its two strings differ. "Klingon" expects "English", so
        // the next line requires that no culture name contains "Klingon"; "French" expects itself
        // and must be found.
        const bool fallsBack = std::string_view(c.nameContains) != c.language;
        ASSERT_EQ(engine::Culture::FindByEnglishNameContaining(c.language) == nullptr, fallsBack);
        const engine::Culture* expected = engine::Culture::FindByEnglishNameContaining(c.nameContains);
        ASSERT_NE(expected, nullptr);

        RootOnlyWorld w(Settings(std::nullopt, false, c.language));
        // Read without a Step, so the culture has to be available as soon as the scene is loaded,
        // before the data are.
        const engine::Culture& chosen = ApplicationManager::currentCulture();
        EXPECT_EQ(chosen.Name(), expected->Name());
        EXPECT_NE(chosen.EnglishName().find(c.nameContains), std::string::npos) << chosen.EnglishName();
    }
}

// ---- launch calendar ------------------------------------------------------------------------------

TEST(ApplicationManagerCalendarTest, OfflineStartWaitsForAResumeOnline) {
    // Noon on 2 January 2024, with the stored quit two hours (7200 seconds) earlier.
    const std::int64_t now = k2024Jan1 + kDay + kNoon;
    const std::uint32_t previousQuit = static_cast<std::uint32_t>(now - 7200);
    RootOnlyWorld w(Settings(now, /*offline=*/true));
    SavedDatas stored;
    stored.lastApplicationQuitTime = previousQuit;
    // The file must be in place before the first Step, which loads it. Otherwise the run would
    // start from empty data.
    w.WriteSaveFile(stored);

    w.Step();
    EXPECT_FALSE(ApplicationManager::utcInitialized());
    EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit(), 0);
    EXPECT_EQ(w.Datas().firstApplicationLaunchTime(), 0u);

    // Pauses and resumes without the internet record nothing.
    ApplicationManager::AddCoins(1);
    // The coin makes the data dirty, so this pause does write a file. Its quit time is still the
    // stored one, because without a launch check there is no utcTime to record.
    w.world->SetApplicationPaused(true);
    w.world->SetApplicationPaused(false);
    EXPECT_FALSE(ApplicationManager::utcInitialized());
    ASSERT_TRUE(w.ReadSaveFile());
    EXPECT_EQ(w.ReadSaveFile()->lastApplicationQuitTime, previousQuit);

    w.world->SetApplicationPaused(true);
    // The connection returns while the game is paused, so the resume is the first moment that can
    // notice it.
    w.platform->SetInternetReachable(true);
    w.world->SetApplicationPaused(false);
    ASSERT_TRUE(ApplicationManager::utcInitialized()) << "the first resume online runs the launch check";
    const std::uint32_t launch = ApplicationManager::utcLaunchTime();
    // The clock has moved by a fraction of a second, and launch times are whole seconds, so the
    // fraction is dropped.
    EXPECT_EQ(launch, now) << "a frame after the start";
    EXPECT_EQ(w.Datas().firstApplicationLaunchTime(), launch);
    // Measured from the quit time in the file, which the offline pauses left alone: 7200 seconds
    // here.
    EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit(), std::int64_t{launch} - previousQuit);
    EXPECT_EQ(w.Datas().lastApplicationLaunchTime(), 0u) << "the launch check does not move the last resume";

    w.Step(30);
    // With the launch time known, a pause now stamps the quit time that the earlier pauses could
    // not.
    w.world->SetApplicationPaused(true);
    EXPECT_EQ(w.ReadSaveFile()->lastApplicationQuitTime, ApplicationManager::utcTime());
}

// The launch check runs at the first frame; the cases below run it again on one started run, with
// the device clock moved to each case's time.
TEST(ApplicationManagerCalendarTest, LaunchCheckCountsConsecutiveDays) {
    struct Case {
        const char* name;
        std::uint32_t lastLaunch;
        std::int64_t now;
        std::uint32_t expectedDays; // from 4 stored
    };
    const auto at = [](std::int64_t t) { return static_cast<std::uint32_t>(t); };
    // Days are counted by the calendar and not in spans of 24 hours: from 20:00 on 1 January to
    // 08:00 on the 2nd is only twelve hours, yet 4 becomes 5. A skipped day starts again at 1. A
    // stored 0 counts as 1 January 1970, so the 2nd is the next day and the 3rd is not.
    const Case cases[] = {
        {"next day", at(k2024Jan1 + 20 * 3600), k2024Jan1 + kDay + 8 * 3600, 5},
        {"same day", at(k2024Jan1 + kDay + 3600), k2024Jan1 + kDay + 8 * 3600, 4},
        {"two days later", at(k2024Jan1 + kNoon), k2024Jan1 + 2 * kDay + kNoon, 1},
        {"across the new year", at(k2024Jan1 - 2 * kDay + kNoon), k2024Jan1 + kDay + kNoon, 4},
        {"never, now 2 January 1970", 0, kDay + kNoon, 5},
        {"never, now 3 January 1970", 0, 2 * kDay + kNoon, 1},
    };
    RootOnlyWorld w(Settings(k2024Jan1));
    w.Step();
    Tandor::GameDatas& d = w.Datas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetClock(*w.platform, c.now);
        // All cases share one run, so both inputs are set again each time. Otherwise a case would
        // start from the count the one before it left.
        d.lastApplicationLaunchTime(c.lastLaunch);
        d.consecutiveDaysLaunches(4);
        w.Root().CheckAppLaunchTimes();
        EXPECT_EQ(d.consecutiveDaysLaunches(), c.expectedDays);
        EXPECT_EQ(d.lastApplicationLaunchTime(), c.lastLaunch) << "only a resume moves the last launch";
    }
}

TEST(ApplicationManagerCalendarTest, LaunchCheckMeasuresTheAbsenceSinceTheLastQuit) {
    struct Case {
        const char* name;
        std::int64_t quitBeforeNow; // 0 stores "never"
        std::uint32_t firstLaunch;  // 0: not yet, the check sets it to now
    };
    const std::int64_t now = k2024Jan1 + kDay + kNoon;
    RootOnlyWorld w(Settings(k2024Jan1));
    w.Step();
    Tandor::GameDatas& d = w.Datas();
    // A negative offset puts the quit in the future: -500 stores now + 500, as if the device clock
    // had been turned back since.
    for (const Case c :
         {Case{"an hour away", 3600, 1000}, Case{"clock set back", -500, 1000}, Case{"never quit", 0, 0}}) {
        SCOPED_TRACE(c.name);
        SetClock(*w.platform, now);
        const std::uint32_t quit = c.quitBeforeNow ? static_cast<std::uint32_t>(now - c.quitBeforeNow) : 0;
        d.lastApplicationQuitTime(quit);
        d.firstApplicationLaunchTime(c.firstLaunch);
        w.Root().CheckAppLaunchTimes();
        const std::uint32_t launch = ApplicationManager::utcLaunchTime();
        EXPECT_EQ(launch, now);
        // The launch is widened first so that the subtraction is signed. For the clock set back it
        // gives -500, where 32-bit unsigned arithmetic would wrap to 4294966796.
        EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit(),
                  c.quitBeforeNow ? std::int64_t{launch} - quit : 0);
        // The first launch is written once: a stored 1000 stays, and only 0 is replaced by the
        // present launch.
        EXPECT_EQ(d.firstApplicationLaunchTime(), c.firstLaunch ? c.firstLaunch : launch);
    }
}

TEST(ApplicationManagerCalendarTest, UtcTimeAddsWholeRealSecondsToTheLaunch) {
    RootOnlyWorld w(Settings(k2024Jan1));
    w.Step();
    const std::uint32_t launch = ApplicationManager::utcLaunchTime();
    EXPECT_EQ(ApplicationManager::utcTime(), launch);
    // With the first frame this makes 150 frames, or 2.5 seconds. Ending on a half second keeps
    // the expected whole number clear of rounding at a second's edge.
    w.Step(149); // 2.5 s of real time since start
    EXPECT_EQ(ApplicationManager::utcTime(), launch + 2);
    w.world->GetTime().timeScale = 0;
    w.Step(60); // 3.5 s: game time stands still, real time does not
    EXPECT_EQ(ApplicationManager::utcTime(), launch + 3);
}

TEST(ApplicationManagerCalendarTest, ResumeRecordsTheLaunchAndTheAbsence) {
    RootOnlyWorld w(Settings(k2024Jan1 + kNoon));
    // One and a half seconds, so the whole-second quit time must be one past the launch and can be
    // told apart from it.
    w.Step(90); // 1.5 s
    const std::uint32_t launch = ApplicationManager::utcLaunchTime();
    w.world->SetApplicationPaused(true);
    const std::uint32_t quit = w.Datas().lastApplicationQuitTime();
    EXPECT_EQ(quit, launch + 1);
    EXPECT_EQ(w.ReadSaveFile()->lastApplicationQuitTime, quit) << "the quit time is saved at once";

    w.world->SetApplicationPaused(false);
    const std::uint32_t resumed = w.Datas().lastApplicationLaunchTime();
    EXPECT_EQ(resumed, launch + 1) << "resumed at once, a second and a half in";
    // Both times round down to launch + 1, so the absence is 0 here. It is measured from the quit
    // time that the pause has just stored.
    EXPECT_EQ(ApplicationManager::timeSinceLastAppQuit(), std::int64_t{resumed} - quit);
    // The launch time is the base that utcTime adds elapsed real time to. Moving it on a resume
    // would count the seconds already played twice.
    EXPECT_EQ(ApplicationManager::utcLaunchTime(), launch) << "a resume does not restart utcTime";
}

} // namespace
