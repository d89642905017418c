/*
 * Checks which folders an application gets for its data, configuration and state, and how such
 * folders are created. The first two tests set environment variables and then ask for the
 * directories, so they depend on state shared by the whole process and name each variable they
 * touch beforehand. The other two work in a temporary directory and look at the result and the
 * error text of creating a folder.
 */
#include "engine/platform/DataDirectory.h"

#include "support/engine/HeadlessWorld.h"
#include "support/engine/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnvironment;

// HOME is not in this list, because the test sets it separately from the three XDG variables.
constexpr const char* kVariables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};

struct DirectoryCase {
    // An empty optional stands for an unset variable, which is a different case from one set to an
    // empty string.
    std::optional<std::string> xdgHome; // the value of all three XDG variables
    std::optional<std::string> home;
    engine::UserDirectories expected; // with a home of "~": the password database's
};

TEST(DataDirectoryTest, FollowsXdgThenHomeThenThePasswordDatabase) {
    const ScopedEnvironment restore({"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "HOME"});
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr) << "this test runs as a user with an entry";
    // Copied at once: getpwuid returns storage that a later call may overwrite, and the code under
    // test may look up the account itself.
    const fs::path accountHome = account->pw_dir;
    const engine::UserDirectories underHome{"/home/player/.local/share/Dentist",
                                            "/home/player/.config/Dentist",
                                            "/home/player/.local/state/Dentist"};
    const engine::UserDirectories underAccount{accountHome / ".local/share/Dentist",
                                               accountHome / ".config/Dentist",
                                               accountHome / ".local/state/Dentist"};
    // An XDG value counts only if it is an absolute path: a relative or empty one is treated like
    // an unset one, and HOME decides. An empty HOME is treated as unset too, and the account's
    // home directory takes over.
    const DirectoryCase cases[] = {
        {"/xdg", "/home/player", {"/xdg/Dentist", "/xdg/Dentist", "/xdg/Dentist"}},
        {"/xdg", std::nullopt, {"/xdg/Dentist", "/xdg/Dentist", "/xdg/Dentist"}},
        {"relative/xdg", "/home/player", underHome},
        {"", "/home/player", underHome},
        {std::nullopt, "/home/player", underHome},
        // Never the working directory: without HOME the account still has a home.
        {std::nullopt, std::nullopt, underAccount},
        {std::nullopt, "", underAccount},
        {"relative/xdg", std::nullopt, underAccount},
    };
    for (const auto& [xdgHome, home, expected] : cases) {
        for (const char* variable : kVariables)
            ScopedEnvironment::Set(variable, xdgHome);
        ScopedEnvironment::Set("HOME", home);
        const engine::UserDirectories found = engine::DefaultUserDirectories("Dentist");
        // Shows the inputs of the failing row, since the expectations below are the same lines for
        // each row.
        const std::string shown =
            "XDG_*=" + xdgHome.value_or("(unset)") + " HOME=" + home.value_or("(unset)");
        EXPECT_EQ(found.data, expected.data) << shown;
        EXPECT_EQ(found.config, expected.config) << shown;
        EXPECT_EQ(found.state, expected.state) << shown;
    }
}

TEST(DataDirectoryTest, EachXdgVariableMovesItsOwnFolder) {
    const ScopedEnvironment restore({"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "HOME"});
    ScopedEnvironment::Set("HOME", "/h");
    // One variable is unset and the others have different values, so a folder that read the wrong
    // variable, or a fallback applied to all three together, would show.
    ScopedEnvironment::Set("XDG_DATA_HOME", std::nullopt);
    ScopedEnvironment::Set("XDG_CONFIG_HOME", "/c");
    ScopedEnvironment::Set("XDG_STATE_HOME", "/s");
    const engine::UserDirectories found = engine::DefaultUserDirectories("app");
    EXPECT_EQ(found.data, "/h/.local/share/app");
    EXPECT_EQ(found.config, "/c/app");
    EXPECT_EQ(found.state, "/s/app");
}

TEST(DataDirectoryTest, EnsureDirectoryCreatesParentsAndAcceptsAnExistingOne) {
    const testing_support::TempDirectory temp;
    // None of the three levels exists yet, so one call has to create them all. The second call
    // finds the folder in place and must report success as well.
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
    // The path exists but is a regular file, so existence alone must not count as success.
    EXPECT_FALSE(engine::EnsureDirectory(file, &error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    // Here the file stands where a parent folder is needed, so the failure comes from a level
    // above the one asked for.
    EXPECT_FALSE(engine::EnsureDirectory(file / "below", &error));
}

} // namespace
