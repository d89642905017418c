#include "engine/platform/FileOperations.h"

#include "engine/platform/AtomicFile.h"
#include "support/engine/HeadlessWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace fs = std::filesystem;

class FileOperationsTest : public testing::Test {
protected:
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
    EXPECT_FALSE(engine::FileExists(temp.Path() / "here" / "below")) << "a file has nothing inside";
}

TEST_F(FileOperationsTest, MoveFileAsideRenamesWithTheSuffixReplacingAnOlderOne) {
    const fs::path file = Write("product.sav", "new");
    Write("product.sav.bad", "old");
    std::string error;
    const auto aside = engine::MoveFileAside(file, ".bad", &error);
    ASSERT_TRUE(aside) << error;
    EXPECT_EQ(*aside, temp.Path() / "product.sav.bad");
    EXPECT_FALSE(engine::FileExists(file));
    EXPECT_EQ(engine::ReadWholeFile(*aside), "new");
}

TEST_F(FileOperationsTest, MoveFileAsideOfAMissingFileSaysWhichAndWhy) {
    std::string error;
    EXPECT_FALSE(engine::MoveFileAside(temp.Path() / "gone", ".bad", &error));
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    EXPECT_FALSE(engine::FileExists(temp.Path() / "gone.bad"));
    EXPECT_FALSE(engine::MoveFileAside(temp.Path() / "gone", ".bad")) << "no error to fill is fine";
}

} // namespace
