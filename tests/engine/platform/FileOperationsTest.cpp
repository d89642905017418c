/*
 * Checks the helpers that look for a file, set a bad one aside under a free name, and adopt one
 * from an old place into a new one. Each test writes small files with known bytes into its own
 * temporary directory, runs one operation, then reads the bytes back to see which file ended up
 * where. The rule behind the cases is that a file already present keeps its bytes. Failures come
 * back as an empty or false result, with an error text if the caller passed a string for it.
 */
#include "engine/platform/FileOperations.h"

#include "engine/platform/AtomicFile.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileOperationsTest : public testing::Test {
protected:
    // The write is checked here, so a test that fails for want of its input says so at this point.
    // Returns the full path for use in the operation under test.
    fs::path Write(const char* name, const std::string& bytes) {
        const fs::path file = temp.Path() / name;
        EXPECT_TRUE(engine::WriteFileAtomically(file, bytes));
        return file;
    }

    testing_support::TempDirectory temp;
};

TEST_F(FileOperationsTest, FileExistsForFilesAndDirectoriesOnly) {
    EXPECT_TRUE(engine::FileExists(Write("here", "x")));
    EXPECT_TRUE(engine::FileExists(temp.Path()));
    EXPECT_FALSE(engine::FileExists(temp.Path() / "nowhere"));
    // Relies on "here" having been written by the first check above.
    EXPECT_FALSE(engine::FileExists(temp.Path() / "here" / "below")) << "a file has nothing inside";
}

TEST_F(FileOperationsTest, SettingAsideNumbersTheNameRatherThanReplaceAnOlderFile) {
    using Aside = std::optional<fs::path> (*)(const fs::path&, std::string_view, std::string*);
    // Move and copy share one signature, so a function pointer lets both go through the same
    // checks; they differ only in whether the source is still there afterwards.
    const struct {
        const char* name;
        Aside aside;
        bool keepsTheFile;
    } cases[] = {{"move", engine::MoveFileAside, false}, {"copy", engine::CopyFileAside, true}};
    for (const auto& operation : cases) {
        // Written afresh on each pass, as the move has taken the source away by the time the copy
        // runs. With .bad and .bad.1 both taken, the next free name is .bad.2.
        const fs::path file = Write("product.sav", "newest");
        Write("product.sav.bad", "oldest");
        Write("product.sav.bad.1", "older");
        std::string error;
        const auto aside = operation.aside(file, ".bad", &error);
        ASSERT_TRUE(aside) << operation.name << ": " << error;
        EXPECT_EQ(*aside, temp.Path() / "product.sav.bad.2") << operation.name;
        EXPECT_EQ(engine::ReadWholeFile(*aside), "newest") << operation.name;
        EXPECT_EQ(engine::ReadWholeFile(temp.Path() / "product.sav.bad"), "oldest") << operation.name;
        EXPECT_EQ(engine::ReadWholeFile(temp.Path() / "product.sav.bad.1"), "older") << operation.name;
        EXPECT_EQ(engine::FileExists(file), operation.keepsTheFile) << operation.name;
        // Frees .bad.2 again; left in place, it would push the copy on to another number.
        fs::remove(*aside);
    }
}

TEST_F(FileOperationsTest, FirstFileSetAsideTakesThePlainSuffix) {
    const fs::path file = Write("product.sav", "new");
    const auto aside = engine::MoveFileAside(file, ".bad");
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, temp.Path() / "product.sav.bad");
    EXPECT_FALSE(engine::FileExists(file));
}

TEST_F(FileOperationsTest, MoveFileAsideOfAMissingFileSaysWhichAndWhy) {
    std::string error;
    EXPECT_FALSE(engine::MoveFileAside(temp.Path() / "gone", ".bad", &error));
    // The text must name the file, so a log line alone tells which one was missing.
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    EXPECT_FALSE(engine::FileExists(temp.Path() / "gone.bad"));
    EXPECT_FALSE(engine::MoveFileAside(temp.Path() / "gone", ".bad")) << "no error to fill is fine";
}

TEST_F(FileOperationsTest, AdoptFileMovesAFileIntoAFreePlaceOnly) {
    struct Case {
        const char* name;
        bool source;      // a file at the old place
        bool destination; // a file at the new place already
        bool adopted;
    };
    // The four combinations of old and new file present. Only an old file with a free new place is
    // adopted; the other three return false yet leave the error empty.
    for (const Case c : {Case{"moved", true, false, true}, Case{"kept", true, true, false},
                         Case{"nothing", false, false, false}, Case{"only new", false, true, false}}) {
        SCOPED_TRACE(c.name);
        const fs::path from = temp.Path() / "old", to = temp.Path() / "new";
        // Clears what the previous case left behind; removing a file that is not there is no
        // error.
        fs::remove(from);
        fs::remove(to);
        if (c.source) Write("old", "old bytes");
        if (c.destination) Write("new", "new bytes");
        std::string error;
        EXPECT_EQ(engine::AdoptFile(from, to, &error), c.adopted);
        EXPECT_EQ(error, "") << "nothing to move is no failure";
        // An existing new file wins over the old one, so with both present this reads "new bytes".
        EXPECT_EQ(engine::ReadWholeFile(to).value_or("none"), c.destination ? "new bytes"
                                                              : c.source    ? "old bytes"
                                                                            : "none")
            << "an existing file is never replaced";
        EXPECT_EQ(engine::FileExists(from), c.source && !c.adopted) << "a file not moved stays";
    }
}

TEST_F(FileOperationsTest, AdoptFileCopiesAcrossFileSystems) {
    const fs::path other = "/dev/shm";
    struct stat here {
    }, there{};
    // A rename cannot cross file systems, so the test needs two paths with different device
    // numbers. If either path cannot be examined, or both are on one device, it is skipped.
    if (::stat(temp.Path().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at " << other;
    // The folder is shared by the whole machine, so the process id keeps two runs at once from
    // using the same name.
    const fs::path to = other / ("adopted-" + std::to_string(::getpid()));
    const fs::path from = Write("old", "old bytes");
    std::string error;
    EXPECT_TRUE(engine::AdoptFile(from, to, &error)) << error;
    EXPECT_EQ(engine::ReadWholeFile(to), "old bytes");
    EXPECT_FALSE(engine::FileExists(from));
    EXPECT_FALSE(engine::FileExists(to.string() + ".part"));
    // This file lies outside the temporary directory, so the test has to remove it itself.
    fs::remove(to);
}

} // namespace
