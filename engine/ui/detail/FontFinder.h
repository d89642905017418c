#pragma once
// Finds the files of DejaVu Sans, the UI's font, on this machine: through fontconfig, as the
// desktop finds fonts, else by a search of the standard font folders.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class FontFinder {
public:
    FontFinder(); // fontconfig, then StandardFolders()
    // Only these folders (and their subfolders), without fontconfig.
    explicit FontFinder(std::vector<std::filesystem::path> folders);

    // The bold or regular face's file; empty when neither fontconfig nor the folders have it.
    std::filesystem::path Find(bool bold) const;
    // What Find() tried, for the message when it found nothing.
    std::string Describe() const;

    // $XDG_DATA_HOME/fonts (or ~/.local/share/fonts), ~/.fonts and <dir>/fonts for each of
    // $XDG_DATA_DIRS (default /usr/local/share:/usr/share).
    static std::vector<std::filesystem::path> StandardFolders();
    // The file fontconfig matches for DejaVu Sans; empty when it matches another family or nothing.
    static std::filesystem::path AskFontconfig(bool bold);

private:
    bool m_fontconfig;
    std::vector<std::filesystem::path> m_folders;
};

} // namespace engine
