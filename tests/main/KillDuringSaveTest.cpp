// Runs of the real executable killed (SIGKILL) part-way through their file writes, at each step
// in turn or at seeded random steps: the next run must read the record saved before the kill or
// one the killed run saved, never a torn file, and never lose a saved level.
#include "support/main/DentistProcess.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;
using testing_support::RunResult;

// The level (as the file holds it, from 0) and the coins of a save.
using Record = std::pair<std::int64_t, std::uint64_t>;

class KillDuringSaveTest : public testing_support::DentistProcessTest {
protected:
    void SetUp() override {
        DentistProcessTest::SetUp();
#ifndef DENTIST_KILL_POINTS
        GTEST_SKIP() << "the executable has no kill points (DENTIST_KILL_POINTS is off)";
#endif
    }

    // Runs headless on the data directory, offline at a fixed clock; with `killAt`, killed at that
    // step of its writes.
    RunResult Play(const std::string& arguments, long long killAt = 0) const {
        return RunExecutable("--headless --offline --clock 1704196800 --data-dir " +
                                 Quote(DataDir().string()) + " " + arguments,
                             killAt ? "DENTIST_KILL_AT=" + std::to_string(killAt) : "");
    }
    static bool Killed(const RunResult& run) {
        return run.exitCode == 128 + 9 || run.exitCode == -1;
    }

    // The record in the save file; a file the game could not read fails the test.
    Record Saved() const {
        const auto save = ReadSave();
        EXPECT_TRUE(save) << "the save file is torn or missing";
        if (!save) return {-1, 0};
        return {(*save)["level"].get<std::int64_t>(), (*save)["coins"].get<std::uint64_t>()};
    }

    // The data directory as it stands becomes the one each killed run starts from.
    void KeepAsBefore() {
        m_before = Saved();
        fs::remove_all(Before());
        fs::copy(DataDir(), Before(), fs::copy_options::recursive);
    }
    void RestoreBefore() const {
        fs::remove_all(DataDir());
        fs::copy(Before(), DataDir(), fs::copy_options::recursive);
    }

    // After a kill: the file holds a record `acceptable` takes, and the next run reads it, sets
    // nothing aside as unreadable and clears the kill's temporaries.
    void CheckRecovery(const std::function<bool(const Record&)>& acceptable) const {
        const Record found = Saved();
        EXPECT_TRUE(acceptable(found)) << "level " << found.first << ", " << found.second << " coins";
        const RunResult next = Play("--frames 2");
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_EQ(Saved(), found) << "the next run read another record";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataDir())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".bad"), std::string::npos) << entry.path() << " was set aside";
            EXPECT_FALSE(name.starts_with(".") && name.find(".tmp-") != std::string::npos)
                << entry.path() << " outlived the next run";
        }
    }

    // Kills the bot's `arguments` at steps first, first + stride, ... until a run gets through all
    // its writes; the number of kills. The bot only ever gains levels and coins, so each kill must
    // leave a record between the one before and the whole run's, and no less than an earlier step's.
    int KillAtEveryStep(const std::string& arguments, long long first, long long stride) {
        RestoreBefore();
        const RunResult whole = Play(arguments);
        EXPECT_EQ(whole.exitCode, 0) << whole.err;
        const Record after = Saved();
        Record earlier = m_before;
        int kills = 0;
        for (long long step = first;; step += stride) {
            SCOPED_TRACE("killed at step " + std::to_string(step));
            RestoreBefore();
            const RunResult run = Play(arguments, step);
            if (!Killed(run)) {
                EXPECT_EQ(run.exitCode, 0) << run.err;
                return kills;
            }
            ++kills;
            CheckRecovery([&](const Record& found) {
                return found.first >= earlier.first && found.second >= earlier.second &&
                       found.first <= after.first && found.second <= after.second;
            });
            if (HasFailure()) return kills;
            earlier = Saved();
        }
    }

    fs::path Before() const {
        return Temp() / "before";
    }

    Record m_before{-1, 0}; // in the data directory each killed run starts from
};

// One level won by the bot from a save of one won level, its steps dealt out to four cases so that
// CTest runs them side by side.
class KillAtStepTest : public KillDuringSaveTest, public testing::WithParamInterface<int> {};

TEST_P(KillAtStepTest, NoKillDuringALevelLosesTheSave) {
    ASSERT_EQ(Play("--autoplay 1 --seed 1").exitCode, 0);
    KeepAsBefore();
    EXPECT_GT(KillAtEveryStep("--autoplay 1 --seed 2", GetParam() + 1, 4), 3);
}

INSTANTIATE_TEST_SUITE_P(Shares, KillAtStepTest, testing::Range(0, 4));

using KillSoakTest = KillDuringSaveTest;

// Every step of three levels won, then seeded random steps of monkey runs, whose saves the test
// cannot foresee: those must keep the level at least.
TEST_F(KillSoakTest, NoKillLosesTheSave) {
    ASSERT_EQ(Play("--autoplay 1 --seed 1").exitCode, 0);
    KeepAsBefore();
    EXPECT_GT(KillAtEveryStep("--autoplay 3 --seed 3", 1, 1), 20);

    std::mt19937_64 random(14);
    for (int i = 0; i < 100 && !HasFailure(); ++i) {
        const std::uint64_t seed = random() % 1000, step = 1 + random() % 200;
        SCOPED_TRACE("monkey of seed " + std::to_string(seed) + " killed at step " + std::to_string(step));
        RestoreBefore();
        const RunResult run =
            Play("--monkey 120 --seed " + std::to_string(seed), static_cast<long long>(step));
        if (!Killed(run)) continue; // it wrote fewer files than that
        CheckRecovery([&](const Record& found) { return found.first >= m_before.first; });
    }
}

} // namespace
