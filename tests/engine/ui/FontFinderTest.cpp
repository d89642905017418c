// DejaVu Sans is found through fontconfig or in the font folders, wherever the system keeps it.
#include "engine/ui/detail/FontFinder.h"

#include "engine/platform/AtomicFile.h"
#include "engine/ui/detail/FontLibrary.h"
#include "support/engine/ExpectedLogErrors.h"
#include "support/engine/HeadlessWorld.h"
#include "support/engine/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::FontFinder;

TEST(FontFinderTest, FontconfigFindsEachFaceOfTheFamily) {
    // The game's fonts package is installed with the build's (scripts/packages.txt).
    EXPECT_EQ(FontFinder::AskFontconfig(false).filename(), "DejaVuSans.ttf");
    EXPECT_EQ(FontFinder::AskFontconfig(true).filename(), "DejaVuSans-Bold.ttf");
}

// The bold file exists under both folders and the regular one only under the second, so the two
// lookups tell folder order apart from depth.
TEST(FontFinderTest, TheFoldersAreSearchedInOrderAndBelow) {
    const testing_support::TempDirectory temp;
    const fs::path first = temp.Path() / "first", second = temp.Path() / "second";
    for (const fs::path& file : {second / "truetype/dejavu/DejaVuSans.ttf", second / "DejaVuSans-Bold.ttf",
                                 first / "deep/er/DejaVuSans-Bold.ttf"}) {
        fs::create_directories(file.parent_path());
        // The content is no real font, so the lookups below can succeed only by file name. A
        // failed write stops the test here, before it could pass for a failed search.
        ASSERT_TRUE(engine::WriteFileAtomically(file, "font"));
    }
    // The folder that does not exist comes first, so the search has to pass over it and go on.
    const FontFinder finder({temp.Path() / "missing", first, second});
    EXPECT_EQ(finder.Find(false), second / "truetype/dejavu/DejaVuSans.ttf");
    // Folder order beats depth: the bold file two levels down in the first folder wins over the
    // one lying directly in the second.
    EXPECT_EQ(finder.Find(true), first / "deep/er/DejaVuSans-Bold.ttf");
    EXPECT_EQ(FontFinder({first}).Find(false), fs::path()) << "nothing found is an empty path";
}

TEST(FontFinderTest, StandardFoldersFollowTheXdgDataDirectories) {
    // Names the three variables the test overwrites, and is declared before the first Set so that
    // it sees their earlier values.
    const testing_support::ScopedEnvironment restore({"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"});
    struct Case {
        std::optional<std::string> dataHome, dataDirs;
        std::vector<fs::path> expected;
    };
    // A relative or empty entry is dropped from the list, so "/a:relative::/b" leaves /a and /b. A
    // relative data home gives way to the one under HOME, and an empty directory list counts as
    // unset.
    const Case cases[] = {
        {std::nullopt,
         std::nullopt,
         {"/h/.local/share/fonts", "/h/.fonts", "/usr/local/share/fonts", "/usr/share/fonts"}},
        {"/d", "/a:relative::/b", {"/d/fonts", "/h/.fonts", "/a/fonts", "/b/fonts"}},
        {"relative",
         "",
         {"/h/.local/share/fonts", "/h/.fonts", "/usr/local/share/fonts", "/usr/share/fonts"}},
    };
    testing_support::ScopedEnvironment::Set("HOME", "/h");
    for (const Case& c : cases) {
        testing_support::ScopedEnvironment::Set("XDG_DATA_HOME", c.dataHome);
        testing_support::ScopedEnvironment::Set("XDG_DATA_DIRS", c.dataDirs);
        EXPECT_EQ(FontFinder::StandardFolders(), c.expected)
            << c.dataHome.value_or("(unset)") << " " << c.dataDirs.value_or("(unset)");
    }
}

TEST(FontFinderTest, AMissingFontIsOneClearErrorAndNoFace) {
    testing_support::HeadlessWorld w;
    engine::FontLibrary& fonts = engine::FontLibrary::Of(*w.world);
    // The finder is replaced before the first Face call, so the lookup runs against a folder that
    // does not exist.
    fonts.finder = FontFinder({w.directory.Path() / "nowhere"});
    const testing_support::ExpectedLogErrors expected{"no DejaVu Sans regular in"};
    EXPECT_EQ(fonts.Face(false), nullptr);
    EXPECT_EQ(fonts.Face(false), nullptr) << "asked again: no second error";
}

} // namespace
