/*
 * Checks what the preference store does with files it cannot use: bad content, numbers outside the
 * requested type, a path that is not a regular file and a folder that does not exist. The store
 * reads its file when constructed, answers from memory and writes on Save, so the tests put the
 * file in place first and construct the store after. Content it cannot parse is moved aside
 * unchanged, and the store then starts empty and can still be saved.
 */
#include "engine/platform/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public testing::Test {
protected:
    fs::path File() const { return temp.Path() / "preferences.json"; }
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before a store opens it.
    void Write(const fs::path& path, const std::string& text) const {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const fs::path& path) const { return engine::ReadWholeFile(path).value_or("<none>"); }

    testing_support::TempDirectory temp;
};

TEST_F(PreferenceStoreTest, UnreadableFileIsSetAsideBesideAnOlderOne) {
    // 1e400 is above the largest double, about 1.8e308. The last text is valid JSON after its
    // spaces, so size alone makes it unreadable.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"number beyond double", R"({"soundActive":1e400})"},
        {"deep nesting", R"({"x":)" + std::string(20'000, '[') + std::string(20'000, ']') + "}"},
        {"not an object", "[1]"},
        {"syntax", "{"},
        {"far beyond any preferences", std::string(engine::PreferenceStore::kMostBytes + 1, ' ') + "{}"},
    };
    for (const auto& unreadable : cases) {
        Write(temp.Path() / "preferences.json.bad", "older");
        Write(File(), unreadable.text);
        engine::PreferenceStore store(File());
        EXPECT_FALSE(store.HasKey("soundActive")) << unreadable.name;
        EXPECT_FALSE(fs::exists(File())) << unreadable.name;
        EXPECT_EQ(Read(temp.Path() / "preferences.json.bad"), "older") << unreadable.name;
        EXPECT_EQ(Read(temp.Path() / "preferences.json.bad.1"), unreadable.text) << unreadable.name;
        store.SetInt("soundActive", 1);
        EXPECT_TRUE(store.Save()) << unreadable.name; // and writing back cannot recurse past the stack
        // Frees the numbered name, so the next case is set aside as .bad.1 again.
        fs::remove(temp.Path() / "preferences.json.bad.1");
    }
}

TEST_F(PreferenceStoreTest, NumbersBeyondTheTypeSaturate) {
    // 4294967296 is 2^32, whose low 32 bits are all zero: cutting it to an int would give 0, not
    // the maximum. As a power of two it is exact as a float. 1e300 is past the float maximum of
    // about 3.4e38.
    Write(File(), R"({"big":4294967296,"small":-4294967296,"huge":1e300,"tiny":-1e300,"fraction":0.5})");
    const engine::PreferenceStore store(File());
    EXPECT_EQ(store.GetInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("small"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("fraction", 7), 7) << "not an integer";
    EXPECT_EQ(store.GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::lowest());
    EXPECT_EQ(store.GetFloat("big"), 4294967296.f);
}

TEST_F(PreferenceStoreTest, FileNotOursToReadIsNeverSavedOver) {
    // Opening a FIFO for reading normally waits for a writer, and there is none here, so the store
    // has to look at the file type first or the test would hang.
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    testing_support::ExpectedLogErrors expected{"not a regular file"};
    engine::PreferenceStore store(File());
    store.SetInt("soundActive", 0);
    // Save reports success although the FIFO is left as it was.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(fs::is_fifo(File()));
}

TEST_F(PreferenceStoreTest, FailingSavesAreSaidOnce) {
    engine::PreferenceStore store(temp.Path() / "gone" / "preferences.json"); // no folder to write in
    int errors = 0;
    engine::Log::SetSink(
        [&](engine::LogLevel level, std::string_view) { errors += level == engine::LogLevel::Error; });
    {
        testing_support::ExpectedLogErrors expected{"cannot save preferences"};
        for (int save = 0; save < 3; ++save) {
            store.SetInt("soundActive", save);
            EXPECT_FALSE(store.Save());
        }
    }
    // The sink refers to the local counter, so it is taken out before the counter goes.
    engine::Log::SetSink({});
    EXPECT_EQ(errors, 1);
}

} // namespace
