// The platform keeps the preferences in the config directory and crash reports in the state one,
// both in the data directory unless given.
#include "engine/platform/Platform.h"

#include "support/engine/TempDirectory.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(PlatformFoldersTest, PreferencesGoToTheConfigDirectoryElseTheDataOne) {
    const testing_support::TempDirectory temp;
    struct Case {
        const char* name;
        fs::path config, state;
        fs::path preferences, crashes;
    };
    const fs::path data = temp.Path() / "data";
    // The first case gives all three folders separately; the second leaves config and state empty,
    // and both must then read as the data directory.
    const Case cases[] = {
        {"apart", temp.Path() / "config", temp.Path() / "state", temp.Path() / "config",
         temp.Path() / "state"},
        {"together", {}, {}, data, data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty path means the setting was not given, and there is no such directory to create.
        for (const fs::path& folder : {data, c.config, c.state})
            if (!folder.empty()) fs::create_directories(folder);
        engine::PlatformSettings settings;
        settings.dataDirectory = data;
        settings.configDirectory = c.config;
        settings.stateDirectory = c.state;
        engine::Platform platform(settings);
        EXPECT_EQ(platform.ConfigDirectory(), c.preferences);
        EXPECT_EQ(platform.StateDirectory(), c.crashes);
        platform.Preferences().SetInt("key", 1);
        // Saving shows that the store really writes into the folder reported above, not just that
        // the getter returns the right path.
        ASSERT_TRUE(platform.Preferences().Save());
        EXPECT_TRUE(fs::exists(c.preferences / "preferences.json"));
        // Each case starts without a preferences file, so one found after Save was written by that
        // case.
        fs::remove(c.preferences / "preferences.json");
    }
}

} // namespace
