/*
 * Sets files aside under free names and moves a file into place without replacing another.
 * MoveFileAside and CopyFileAside share PlaceAside, which counts through the names and leaves the
 * actual rename or copy to a callback; the callback's error code decides whether the next name is
 * tried. AdoptFile works on its own, with a hard link first and a copy when linking fails.
 */
#include "engine/platform/FileOperations.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr int kMostAsideCopies = 1000; // beyond this something keeps failing; stop filling the disk

std::filesystem::path AsideName(const std::filesystem::path& path, std::string_view suffix, int number) {
    std::filesystem::path aside = path;
    aside += suffix;
    // Number 0 is the bare suffix: "product.sav.bad" comes first, then "product.sav.bad.1".
    if (number > 0) aside += "." + std::to_string(number);
    return aside;
}

// Tries the free names in turn; `place` puts the file at a name, failing with EEXIST when it is taken.
template <class Place>
std::optional<std::filesystem::path> PlaceAside(const std::filesystem::path& path, std::string_view suffix,
                                                const char* verb, std::string* error, Place&& place) {
    for (int number = 0; number < kMostAsideCopies; ++number) {
        const std::filesystem::path aside = AsideName(path, suffix, number);
        const std::error_code failure = place(aside);
        if (!failure) return aside;
        // Only a taken name is worth another try. Any other error, such as a missing source, ends
        // the search and is reported.
        if (failure != std::errc::file_exists) {
            if (error)
                *error = std::string("cannot ") + verb + " " + path.string() + " to " + aside.string() +
                         ": " + failure.message();
            return std::nullopt;
        }
    }
    if (error) *error = "too many files set aside beside " + path.string();
    return std::nullopt;
}

#ifndef __EMSCRIPTEN__
std::error_code LastError() {
    // The generic category lets EEXIST compare equal to std::errc::file_exists, the test
    // PlaceAside uses to go on to the next name.
    return {errno, std::generic_category()};
}
#endif

} // namespace

bool FileExists(const std::filesystem::path& path) {
    std::error_code unknown;
    return std::filesystem::exists(path, unknown);
}

std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                   std::string* error) {
    return PlaceAside(path, suffix, "rename", error, [&](const std::filesystem::path& aside) {
    // renameat2's no-replace makes taking the name and moving one step, where the file system has it.
#ifndef __EMSCRIPTEN__ // the browser's file system has no renameat2, and one thread touches it
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
            return std::error_code();
        // EINVAL is the answer of a file system that does not support the no-replace flag; only
        // then does the plain rename below take over. EEXIST goes back to PlaceAside.
        if (errno != EINVAL) return LastError();
#endif
        std::error_code failure;
        // A plain rename replaces an existing file, so the name has to be checked first.
        if (std::filesystem::exists(aside, failure)) return std::make_error_code(std::errc::file_exists);
        std::filesystem::rename(path, aside, failure);
        return failure;
    });
}

std::optional<std::filesystem::path> CopyFileAside(const std::filesystem::path& path, std::string_view suffix,
                                                   std::string* error) {
    return PlaceAside(path, suffix, "copy", error, [&](const std::filesystem::path& aside) {
        std::error_code failure;
        if (std::filesystem::exists(aside, failure)) return std::make_error_code(std::errc::file_exists);
        // With copy_options::none an existing target is an error, so a name taken since the check
        // also makes PlaceAside try the next one.
        std::filesystem::copy_file(path, aside, std::filesystem::copy_options::none, failure);
        return failure;
    });
}

bool AdoptFile(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(from, failure) || std::filesystem::exists(to, failure))
        return false;
    // rename() would replace a file that appeared meanwhile; a hard link never replaces one.
    std::filesystem::create_hard_link(from, to, failure);
    if (!failure) {
        // Both names now refer to the same file, so removing the old one loses no content.
        std::filesystem::remove(from, failure);
        return true;
    }
    // Linking also fails when something has just appeared at `to`. That is a refusal, not an
    // error, so `error` stays unfilled.
    if (std::filesystem::exists(to, failure)) return false;
    failure.clear();
    // The copy is made beside the target, so the link that follows stays within one file system
    // and `to` appears only with its content complete. A ".part" left by an interrupted attempt is
    // overwritten.
    const std::filesystem::path partial = to.string() + ".part";
    if (std::filesystem::copy_file(from, partial, std::filesystem::copy_options::overwrite_existing,
                                   failure)) {
        std::filesystem::create_hard_link(partial, to, failure);
        // Kept apart from `failure`, which still holds the link's result: removing the partial
        // file would otherwise overwrite it before it is tested.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        if (!failure) {
            std::filesystem::remove(from, ignored);
            return true;
        }
    }
    if (error) *error = "cannot move " + from.string() + " to " + to.string() + ": " + failure.message();
    return false;
}

} // namespace engine
