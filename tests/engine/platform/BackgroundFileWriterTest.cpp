// The save file's writer thread: what it writes, in which order, and what it reports. A fake file
// system that holds a write until the test lets it go replaces every wait on time.
#include "engine/platform/BackgroundFileWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using engine::BackgroundFileWriter;

// Write runs on the writer's thread while the test calls the other methods, so the mutex guards
// all the state. A test holds the files, waits until a write has started, queues more and then
// releases.
class HeldFiles : public engine::FileOperations {
public:
    bool Write(const std::filesystem::path& path, std::string_view data, std::string* error) const override {
        std::unique_lock lock(m_mutex);
        m_started = true;
        m_changed.notify_all();
        // Waiting gives up the mutex, so the test can still call Release. The write is recorded
        // only after the hold ends, and a failing one is recorded too.
        m_changed.wait(lock, [this] { return !m_holding; });
        m_written.push_back(path.string() + "=" + std::string(data));
        if (m_fail && error) *error = "disk full";
        return !m_fail;
    }

    void Hold() { Set(m_holding, true); }
    void Release() { Set(m_holding, false); }
    void Fail() { Set(m_fail, true); }
    void WaitUntilStarted() {
        // m_started is never set back, so this tells only that the first write has begun, not a
        // later one.
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_started; });
    }
    std::vector<std::string> Written() const {
        const std::lock_guard lock(m_mutex);
        return m_written;
    }

private:
    void Set(bool& flag, bool value) {
        {
            // The flag changes under the mutex, so a waiting thread cannot miss the change between
            // checking its condition and going to sleep.
            const std::lock_guard lock(m_mutex);
            flag = value;
        }
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable bool m_started = false;
    bool m_holding = false;
    bool m_fail = false;
    mutable std::vector<std::string> m_written;
};

TEST(BackgroundFileWriterTest, ANewerRequestReplacesOneNotStartedAndEachPathKeepsItsOrder) {
    const auto files = std::make_shared<HeldFiles>();
    BackgroundFileWriter writer(files);
    // Held before the first request; otherwise "1" and "2" could both be finished before "3"
    // arrives to replace "2".
    files->Hold();
    writer.Write("save", "1");
    files->WaitUntilStarted(); // "1" is being written: the next ones wait behind it
    writer.Write("save", "2");
    writer.Write("prefs", "a");
    writer.Write("save", "3");
    // Has to come before Flush, which would otherwise wait for a write that is still held.
    files->Release();
    writer.Flush();
    // "3" takes over the place of "2" in the queue, so it is written before "a" although it was
    // asked for later. The replaced "2" has no outcome of its own, which leaves three.
    EXPECT_EQ(files->Written(), (std::vector<std::string>{"save=1", "save=3", "prefs=a"}));
    int outcomes = 0;
    while (const auto outcome = writer.TakeOutcome()) {
        EXPECT_TRUE(outcome->written) << outcome->path;
        ++outcomes;
    }
    EXPECT_EQ(outcomes, 3);
}

TEST(BackgroundFileWriterTest, AFailedWriteComesBackWithItsReason) {
    const auto files = std::make_shared<HeldFiles>();
    files->Fail();
    BackgroundFileWriter writer(files);
    EXPECT_FALSE(writer.TakeOutcome()) << "nothing was asked yet";
    writer.Write("save", "1");
    writer.Flush();
    const auto outcome = writer.TakeOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->written);
    EXPECT_EQ(outcome->path, "save");
    EXPECT_EQ(outcome->error, "disk full");
    // An outcome is handed out once; taking it removes it.
    EXPECT_FALSE(writer.TakeOutcome());
}

TEST(BackgroundFileWriterTest, EndingWritesWhatWasAskedFor) {
    const auto files = std::make_shared<HeldFiles>();
    {
        // The inner scope ends the writer without a Flush, so its destructor has to finish the
        // request. The test's own shared pointer keeps the files alive for the check afterwards.
        BackgroundFileWriter writer(files);
        writer.Write("save", "last");
    }
    EXPECT_EQ(files->Written(), std::vector<std::string>{"save=last"});
}

} // namespace
