/*
 * Replaces a file so that its name leads to either the old contents or the new, and reads files
 * back whole, with or without a size limit. A write fills a temporary in the target's own
 * directory, syncs and closes it, and only then renames it over the target. A process that dies
 * before the rename leaves its temporary behind; RemoveStaleTemporaries finds it by the prefix the
 * writer used. Error texts come from errno, so each is built before another call can change it.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/platform/detail/KillPoint.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryRandomLength = 6; // mkstemp's XXXXXX

// Returns false so that a caller can report and fail in one statement; `error` may be null.
bool Fail(std::string* error, const std::string& what, const std::filesystem::path& path) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
    return false;
}

// write may take only part of the data: if it takes 4 bytes of 10, the loop goes on with the other
// 6. Empty data succeeds without a call.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here is not worth reporting.
void SyncDirectory(const std::filesystem::path& directory) {
    // A bare file name has an empty parent path, which means the current directory.
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a write to `path` must replace: the final target of a symbolic link, else `path`.
std::filesystem::path WriteTarget(const std::filesystem::path& path) {
    std::error_code failure;
    if (!std::filesystem::is_symlink(path, failure)) return path;
    // Renaming over the link itself would replace the link and leave the file it points to
    // unchanged.
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, failure);
    return failure ? path : target;
}

// For "save.dat" this gives ".save.dat.tmp-", to which mkstemp's six characters are added.
std::string TemporaryPrefix(const std::filesystem::path& path) {
    return "." + path.filename().string() + std::string(kTemporaryMark);
}

FileContents Refuse(ReadStatus status, std::string error) {
    return {status, {}, std::move(error)};
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& requested, std::string_view data, std::string* error) {
    const std::filesystem::path path = WriteTarget(requested);
    const std::filesystem::path directory = path.parent_path();
    // Beside the target, because rename cannot move a file from one file system to another.
    std::string pattern = (directory / (TemporaryPrefix(path) + "XXXXXX")).string();
    // mkstemp writes the chosen name over the X's, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return Fail(error, "cannot create a temporary file beside", path);
    const std::filesystem::path temporary(name.data());

    // A test build's kill points (see KillPoint.h): an empty temporary, half of it written, all of
    // it, synced, closed, and renamed before the directory is synced.
    detail::KillPoint();
    const std::size_t half = data.size() / 2;
    bool written = WriteAll(fd, data.substr(0, half));
    if (written) {
        detail::KillPoint();
        written = WriteAll(fd, data.substr(half));
    }
    if (written) {
        detail::KillPoint();
        // Synced before the rename; otherwise a power loss could leave the new name on data that
        // never reached the disk.
        written = ::fsync(fd) == 0;
    }
    const int savedErrno = errno;
    if (written) detail::KillPoint();
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // close may have changed errno, so a failed write or sync gets its own value back; if only
        // close failed, errno is already the right one.
        errno = written ? errno : savedErrno;
        // The message is built before unlink, which may set errno itself.
        const bool result = Fail(error, "cannot write", temporary);
        ::unlink(temporary.c_str());
        return result;
    }
    detail::KillPoint();
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const bool result = Fail(error, "cannot replace", path);
        ::unlink(temporary.c_str());
        return result;
    }
    detail::KillPoint();
    SyncDirectory(directory);
    return true;
}

// Must not run during a write to the same path: the live temporary matches as well, and without it
// the rename fails.
void RemoveStaleTemporaries(const std::filesystem::path& requested) {
    const std::filesystem::path path = WriteTarget(requested);
    const std::string prefix = TemporaryPrefix(path);
    std::error_code failure;
    std::filesystem::directory_iterator entries(path.parent_path().empty() ? "." : path.parent_path(),
                                                failure);
    for (; !failure && entries != std::filesystem::directory_iterator(); entries.increment(failure)) {
        const std::string name = entries->path().filename().string();
        // The exact length spares longer names that merely begin alike: for "a" the prefix is
        // ".a.tmp-", so only names of 13 characters match.
        if (name.size() != prefix.size() + kTemporaryRandomLength || !name.starts_with(prefix)) continue;
        std::error_code ignored;
        if (entries->is_regular_file(ignored)) std::filesystem::remove(entries->path(), ignored);
    }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open", path);
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file puts the fail bit on `bytes`, not on `in`, so it comes back as an empty string
    // rather than nullopt.
    bytes << in.rdbuf();
    if (in.bad()) {
        Fail(error, "cannot read", path);
        return std::nullopt;
    }
    return std::move(bytes).str();
}

// The checks use the open descriptor, not the path, so they describe the very file that is read
// even if the name is given to another meanwhile.
FileContents ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so that a pipe of that name cannot hang the open; fstat then tells what it is.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::string why;
        Fail(&why, "cannot open", path);
        if (errno == ENOENT) return Refuse(ReadStatus::Missing, why);
        return Refuse(errno == EACCES || errno == EPERM ? ReadStatus::Refused : ReadStatus::Failed, why);
    }
    struct stat info {};
    FileContents contents;
    if (::fstat(fd, &info) != 0) {
        contents =
            Refuse(ReadStatus::Failed, "cannot examine " + path.string() + ": " + std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        contents = Refuse(ReadStatus::Refused, path.string() + " is not a regular file");
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        contents = Refuse(ReadStatus::TooLarge, path.string() + " is " + std::to_string(info.st_size) +
                                                    " bytes, more than " + std::to_string(maxBytes));
    } else {
        // One byte past the size fstat gave tells a file that grew since; it is read on to the limit.
        contents.status = ReadStatus::Read;
        // With a size of 10 and a limit of 100 the buffer is 11: a file that has not grown gives
        // 10 bytes, then 0, and the loop ends. One that fills all 11 gets 22, then 44, and at most
        // 101, where the extra byte proves it too large.
        contents.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t size = 0;
        while (size < contents.bytes.size()) {
            const ssize_t got = ::read(fd, contents.bytes.data() + size, contents.bytes.size() - size);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                contents =
                    Refuse(ReadStatus::Failed, "cannot read " + path.string() + ": " + std::strerror(errno));
                break;
            }
            if (got == 0) break;
            size += static_cast<std::size_t>(got);
            if (size == contents.bytes.size() && size <= maxBytes)
                contents.bytes.resize(std::min(2 * size, maxBytes + 1));
        }
        // A failed read has already put its refusal in `contents`, which must not be resized or
        // overwritten here.
        if (contents.status == ReadStatus::Read) {
            contents.bytes.resize(size);
            if (size > maxBytes)
                contents = Refuse(ReadStatus::TooLarge,
                                  path.string() + " is more than " + std::to_string(maxBytes) + " bytes");
        }
    }
    ::close(fd);
    return contents;
}

} // namespace engine
