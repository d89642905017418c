// `cmake --install` into a staging prefix puts the binary, the launcher, the icon and the AppStream
// metadata where the desktop looks for them.
#include "content/ui/art/AppIcon.h"
#include "engine/backends/gl/PngFile.h"
#include "engine/platform/AtomicFile.h"
#include "main/CommandLine.h"
#include "support/main/DentistProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Installs the build into a staging folder under Temp() and checks what arrives there: the
// executable, the desktop entry, the icon and the metainfo file. Install runs the real cmake
// command and returns the prefix, and Read then loads the installed files for comparison with
// fixed lines, a freshly drawn icon and the game's own version.
class InstallTest : public testing_support::DentistProcessTest {
protected:
    // The staged prefix, installed from the build that made DENTIST_EXE (<build>/main/dentist).
    fs::path Install() {
        const fs::path build = fs::path(std::getenv("DENTIST_EXE")).parent_path().parent_path();
        const fs::path prefix = Temp() / "stage";
        const std::string command = "cmake --install " + Quote(build.string()) + " --prefix " +
                                    Quote(prefix.string()) + " >" + Quote((Temp() / "install.txt").string()) +
                                    " 2>&1";
        // An EXPECT, because gtest's ASSERT cannot be used in a function that returns a value.
        // After a failed install the test therefore goes on, with cmake's output in the message.
        EXPECT_EQ(std::system(command.c_str()), 0)
            << engine::ReadWholeFile(Temp() / "install.txt").value_or("");
        return prefix;
    }
    // A missing file reads as empty text, so it shows up as a failed search or comparison in the
    // caller.
    static std::string Read(const fs::path& file) { return engine::ReadWholeFile(file).value_or(""); }
};

TEST_F(InstallTest, TheDesktopFilesGoUnderTheStandardShareFolders) {
    const fs::path prefix = Install();
    EXPECT_EQ(::access((prefix / "bin/dentist").c_str(), X_OK), 0) << "the game is installed, executable";

    const std::string desktop = Read(prefix / "share/applications/dentist.desktop");
    // The leading newline ties a key to the start of its line, and the trailing one ends its
    // value. Categories stops at the semicolon, so more may follow.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Dentist\n",
                             "\nExec=dentist\n", "\nIcon=dentist\n", "\nCategories=Game;"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line << " in:\n" << desktop;

    // The installed icon is the picture the window shows.
    const fs::path drawn = Temp() / "drawn.png";
    std::string error;
    // The size 256 has to match the 256x256 folder the installed icon is read from.
    ASSERT_TRUE(engine::WritePng(*content::DrawAppIcon(256), drawn, error)) << error;
    const std::string icon = Read(prefix / "share/icons/hicolor/256x256/apps/dentist.png");
    EXPECT_TRUE(icon.starts_with("\x89PNG\r\n\x1a\n"));
    EXPECT_TRUE(icon == Read(drawn)) << "the same picture as the game draws";

    const std::string metainfo = Read(prefix / "share/metainfo/dentist.metainfo.xml");
    for (const std::string& part :
         {std::string("<component type=\"desktop-application\">"), std::string("<id>dentist</id>"),
          std::string("<launchable type=\"desktop-id\">dentist.desktop</launchable>"),
          std::string("<release version=\"") + dentist::GameVersion() + "\"/>"})
        EXPECT_NE(metainfo.find(part), std::string::npos) << part << " in:\n" << metainfo;
}

} // namespace
