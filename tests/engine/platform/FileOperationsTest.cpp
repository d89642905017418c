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

TEST_F(FileOperationsTest, SettingAsideNumbersTheNameRatherThanReplaceAnOlderFile) {
    using Aside = std::optional<fs::path> (*)(const fs::path&, std::string_view, std::string*);
    const struct {
        const char* name;
        Aside aside;
        bool keepsTheFile;
    } cases[] = {{"move", engine::MoveFileAside, false}, {"copy", engine::CopyFileAside, true}};
    for (const auto& operation : cases) {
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
    EXPECT_NE(error.find("gone"), std::string::npos) << error;
    EXPECT_FALSE(engine::FileExists(temp.Path() / "gone.bad"));
    EXPECT_FALSE(engine::MoveFileAside(temp.Path() / "gone", ".bad")) << "no error to fill is fine";
}

} // namespace
