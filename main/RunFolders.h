#pragma once
// The folders a run keeps its files in: one given folder for everything, or the player's XDG
// folders, into which the files that older versions kept elsewhere are moved once.

#include <filesystem>
#include <optional>
#include <string>

namespace dentist {

struct RunFolders {
    std::filesystem::path data;   // the save file and analytics
    std::filesystem::path config; // the preferences
    std::filesystem::path state;  // crash reports
};

// `dataDirectory` (--data-dir) not empty: everything in it. Else the XDG folders of "dentist",
// after moving in the save file and preferences found where older versions kept them: the
// preferences in the data folder, and both in ./dentist when there was no HOME. A file already in
// its new place is never replaced. The folders are made; none (logged) when one cannot be.
std::optional<RunFolders> PrepareRunFolders(const std::string& dataDirectory);

} // namespace dentist
