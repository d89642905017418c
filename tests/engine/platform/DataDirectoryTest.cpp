#include "engine/platform/DataDirectory.h"

#include "support/engine/HeadlessWorld.h"
#include "support/engine/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnvironment;

struct DirectoryCase {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    fs::path expected;
};

TEST(DataDirectoryTest, FollowsXdgThenHomeThenWorkingDirectory) {
    const ScopedEnvironment restore({"XDG_DATA_HOME", "HOME"});
    const DirectoryCase cases[] = {
        {"/data/xdg", "/home/player", "/data/xdg/Dentist"},
        {"relative/xdg", "/home/player", "/home/player/.local/share/Dentist"},
        {"", "/home/player", "/home/player/.local/share/Dentist"},
        {std::nullopt, "/home/player", "/home/player/.local/share/Dentist"},
        {std::nullopt, std::nullopt, "./Dentist"},
        {std::nullopt, "", "./Dentist"},
    };
    for (const auto& [xdgDataHome, home, expected] : cases) {
        ScopedEnvironment::Set("XDG_DATA_HOME", xdgDataHome);
        ScopedEnvironment::Set("HOME", home);
        EXPECT_EQ(engine::DefaultDataDirectory("Dentist"), expected)
            << "XDG_DATA_HOME=" << xdgDataHome.value_or("(unset)") << " HOME=" << home.value_or("(unset)");
    }
}

TEST(DataDirectoryTest, EnsureDirectoryCreatesParentsAndAcceptsAnExistingOne) {
    const testing_support::TempDirectory temp;
    const fs::path nested = temp.Path() / "a" / "b" / "c";
    std::string error;
    ASSERT_TRUE(engine::EnsureDirectory(nested, &error)) << error;
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(engine::EnsureDirectory(nested, &error)) << error;
}

TEST(DataDirectoryTest, EnsureDirectoryFailsWhenAFileIsInTheWay) {
    const testing_support::TempDirectory temp;
    const fs::path file = temp.Path() / "taken";
    std::ofstream(file) << "not a directory";
    std::string error;
    EXPECT_FALSE(engine::EnsureDirectory(file, &error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    EXPECT_FALSE(engine::EnsureDirectory(file / "below", &error));
}

} // namespace
