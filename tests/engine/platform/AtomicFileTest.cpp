/*
 * Checks how files are read, replaced and tidied up on a real file system. The fixture gives each
 * test its own temporary directory, which the test fills with files, links or a pipe before it
 * calls the engine function. Reading is judged by status, bytes and error text together; writing
 * and tidying are judged by what is left in the directory, since a stray temporary file would show
 * up there.
 */
#include "engine/platform/AtomicFile.h"

#include "support/engine/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    fs::path Write(const char* name, const std::string& bytes) {
        const fs::path file = temp.Path() / name;
        // The stream is a temporary, so it is closed and its bytes are written out by the end of
        // this statement, before a test opens the file.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    // Counts direct entries only, but includes names that begin with a dot, which the temporary
    // files have.
    std::size_t EntryCount() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()));
    }

    testing_support::TempDirectory temp;
};

TEST_F(AtomicFileTest, ReadsARegularFileUpToTheLimit) {
    const fs::path file = Write("product.sav", "12345");
    // Five bytes against a limit of five: the limit itself is still allowed. The next test goes
    // one byte over.
    const engine::FileContents contents = engine::ReadRegularFile(file, 5);
    EXPECT_EQ(contents.status, engine::ReadStatus::Read) << contents.error;
    EXPECT_EQ(contents.bytes, "12345");
}

TEST_F(AtomicFileTest, ReadRefusesWhatIsNoSaveOfOurs) {
    Write("big", std::string(6, 'x'));
    // Nothing opens the pipe for writing, so a blocking open would hang the test instead of
    // failing it.
    ASSERT_EQ(::mkfifo((temp.Path() / "pipe").c_str(), 0600), 0);
    fs::create_directory(temp.Path() / "folder");
    const struct {
        const char* name;
        engine::ReadStatus status;
        const char* reason;
    } cases[] = {
        {"big", engine::ReadStatus::TooLarge, "more than 5"},
        {"pipe", engine::ReadStatus::Refused, "not a regular file"}, // opening must not wait for a writer
        {"folder", engine::ReadStatus::Refused, "not a regular file"},
        {"nothing", engine::ReadStatus::Missing, "cannot open"},
    };
    for (const auto& refused : cases) {
        const engine::FileContents contents = engine::ReadRegularFile(temp.Path() / refused.name, 5);
        EXPECT_EQ(contents.status, refused.status) << refused.name;
        EXPECT_TRUE(contents.bytes.empty()) << refused.name;
        EXPECT_NE(contents.error.find(refused.reason), std::string::npos)
            << refused.name << ": " << contents.error;
    }
}

TEST_F(AtomicFileTest, ReadOfAFileWithoutPermissionIsRefused) {
    const fs::path file = Write("product.sav", "x");
    fs::permissions(file, fs::perms::none);
    // Root may read the file in spite of its permissions, so the refusal cannot be provoked and
    // the test is skipped.
    if (::access(file.c_str(), R_OK) == 0) GTEST_SKIP() << "root reads everything";
    EXPECT_EQ(engine::ReadRegularFile(file, 5).status, engine::ReadStatus::Refused);
}

TEST_F(AtomicFileTest, WritesThroughASymbolicLinkToItsTarget) {
    fs::create_directory(temp.Path() / "elsewhere");
    const fs::path target = Write("elsewhere/product.sav", "old");
    const fs::path link = temp.Path() / "product.sav";
    fs::create_symlink(target, link);
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(link, "new", &error)) << error;
    // Renaming a new file onto the link's own path would replace the link with a regular file and
    // leave the target old.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(engine::ReadWholeFile(target), "new");
    // One entry means that no temporary file stayed behind next to the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path() / "elsewhere"), fs::directory_iterator()), 1);
}

TEST_F(AtomicFileTest, StaleTemporariesOfThatFileAloneAreRemoved) {
    const fs::path file = Write("product.sav", "kept");
    Write(".product.sav.tmp-a1B2c3", "killed part-way");
    Write(".product.sav.tmp-Zz9Yy8", "killed part-way");
    // The two names above end in six letters or digits; this ending is longer and has a hyphen, so
    // it must not be taken for a leftover.
    Write(".product.sav.tmp-long-name", "not ours");
    Write(".preferences.json.tmp-a1B2c3", "another file's");
    engine::RemoveStaleTemporaries(file);
    EXPECT_FALSE(fs::exists(temp.Path() / ".product.sav.tmp-a1B2c3"));
    EXPECT_FALSE(fs::exists(temp.Path() / ".product.sav.tmp-Zz9Yy8"));
    EXPECT_TRUE(fs::exists(temp.Path() / ".product.sav.tmp-long-name"));
    EXPECT_TRUE(fs::exists(temp.Path() / ".preferences.json.tmp-a1B2c3"));
    // Left are the file itself, the long name and the other file's temporary.
    EXPECT_EQ(EntryCount(), 3u);
}

} // namespace
