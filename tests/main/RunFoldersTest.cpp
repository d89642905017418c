// The folders of a run, and the files of older versions brought into them without losing any.
#include "main/RunFolders.h"

#include "engine/platform/AtomicFile.h"
#include "support/engine/ScopedEnvironment.h"
#include "support/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnvironment;

// Points HOME at a folder inside a temporary directory and clears the XDG variables, so each test
// starts from known defaults and never reaches the real folders of whoever runs it.
class RunFoldersTest : public testing::Test {
protected:
    // The four names are handed to m_restore before the body changes their values. A further
    // variable set by a test belongs in this list too.
    RunFoldersTest() : m_restore({"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
        ScopedEnvironment::Set("HOME", (Root() / "home").string());
        // With the XDG variables unset, the folders fall back to the usual places under HOME, such
        // as .local/share and .config.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            ScopedEnvironment::Set(variable, std::nullopt);
    }
    fs::path Root() const { return m_temp.Path(); }
    fs::path Home() const { return Root() / "home"; }
    static void Write(const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(engine::WriteFileAtomically(file, bytes));
    }
    // A file that cannot be read gives "none", a text no test writes, so a missing file fails the
    // comparison instead of ending the test.
    static std::string Read(const fs::path& file) { return engine::ReadWholeFile(file).value_or("none"); }

private:
    // Declared before m_restore, so it is destroyed after it: the environment is put back while
    // the temporary directory still exists.
    testing_support::TempDirectory m_temp;
    ScopedEnvironment m_restore;
};

TEST_F(RunFoldersTest, AGivenFolderHoldsEverything) {
    const auto folders = dentist::PrepareRunFolders((Root() / "given").string());
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->data, Root() / "given");
    EXPECT_EQ(folders->config, Root() / "given");
    EXPECT_EQ(folders->state, Root() / "given");
    EXPECT_TRUE(fs::is_directory(Root() / "given"));
    // The fixture only names the home folder and never creates it, so its existence would mean
    // that PrepareRunFolders had made it.
    EXPECT_FALSE(fs::exists(Home())) << "the player's folders are left alone";
}

TEST_F(RunFoldersTest, TheXdgFoldersAreMadeAndThePreferencesMoveToTheConfigFolder) {
    // The old place of the preferences is the data folder, beside the save.
    Write(Home() / ".local/share/dentist/preferences.json", R"({"old":1})");
    const auto folders = dentist::PrepareRunFolders("");
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->data, Home() / ".local/share/dentist");
    EXPECT_EQ(folders->config, Home() / ".config/dentist");
    EXPECT_EQ(folders->state, Home() / ".local/state/dentist");
    for (const fs::path& folder : {folders->data, folders->config, folders->state})
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
    EXPECT_EQ(Read(folders->config / "preferences.json"), R"({"old":1})");
    // The file is moved, not copied, so a later run finds no second version.
    EXPECT_FALSE(fs::exists(folders->data / "preferences.json"));
}

// With a file in both places neither is touched: the new one stays in use and the old one stays
// where it was.
TEST_F(RunFoldersTest, PreferencesAlreadyInTheConfigFolderAreNeverReplaced) {
    Write(Home() / ".local/share/dentist/preferences.json", "old");
    Write(Home() / ".config/dentist/preferences.json", "new");
    ASSERT_TRUE(dentist::PrepareRunFolders(""));
    EXPECT_EQ(Read(Home() / ".config/dentist/preferences.json"), "new");
    EXPECT_EQ(Read(Home() / ".local/share/dentist/preferences.json"), "old") << "nothing is lost";
}

// Without HOME older versions used ./dentist; its files come over unless newer ones are in place.
TEST_F(RunFoldersTest, WithoutHomeTheFilesOfTheWorkingDirectoryComeOverOnce) {
    ScopedEnvironment::Set("HOME", std::nullopt);
    ScopedEnvironment::Set("XDG_DATA_HOME", (Root() / "data").string());
    ScopedEnvironment::Set("XDG_CONFIG_HOME", (Root() / "config").string());
    ScopedEnvironment::Set("XDG_STATE_HOME", (Root() / "state").string());
    const fs::path work = Root() / "work";
    // Each file is decided on its own. The save has no newer counterpart and moves, while the
    // preferences have one and stay behind.
    Write(work / "dentist/product.sav", "old save");
    Write(work / "dentist/preferences.json", "old preferences");
    Write(Root() / "config/dentist/preferences.json", "new preferences");
    // The working directory belongs to the whole process. It is put back before the first
    // assertion, because a failing ASSERT would return early and leave later tests running inside
    // the temporary folder.
    const fs::path before = fs::current_path();
    fs::current_path(work);
    const auto folders = dentist::PrepareRunFolders("");
    fs::current_path(before);
    ASSERT_TRUE(folders);
    EXPECT_EQ(Read(Root() / "data/dentist/product.sav"), "old save");
    EXPECT_FALSE(fs::exists(work / "dentist/product.sav"));
    EXPECT_EQ(Read(Root() / "config/dentist/preferences.json"), "new preferences");
    EXPECT_EQ(Read(work / "dentist/preferences.json"), "old preferences") << "nothing is lost";
}

} // namespace
