/*
 * Splits crash reporting into preparation, which may allocate, and the report itself, which works
 * from fixed buffers. SetDirectory and SetRelease copy the path prefix, release, build id and
 * executable location into member arrays, and PrepareBacktrace makes the unwinder ready. Write
 * then formats on the stack and sends each piece straight to the file descriptor, so text already
 * written survives if a later step fails. Without a successful SetDirectory there is no report;
 * without SetRelease the report reads "unknown" and "none" and has no source lines.
 */
#include "engine/services/detail/CrashReport.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {

namespace {

// Deeper stacks lose their outermost frames. The argument array in WriteSourceLines is sized from
// this too.
constexpr int kMaxFrames = 64;
constexpr const char* kAddr2line = "/usr/bin/addr2line";

// The executable's place in memory and its GNU build id, read from its program headers.
struct Image {
    std::uintptr_t base = 0, end = 0;
    std::string buildId;
};

int ReadImage(dl_phdr_info* info, std::size_t, void* data) {
    Image& image = *static_cast<Image*>(data);
    // dlpi_addr is the offset between link-time and run-time addresses, zero for an executable
    // linked at a fixed address. Subtracting it from a code address therefore gives the address
    // addr2line expects in both cases.
    image.base = info->dlpi_addr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type == PT_LOAD)
            image.end =
                std::max<std::uintptr_t>(image.end, info->dlpi_addr + header.p_vaddr + header.p_memsz);
        if (header.p_type != PT_NOTE) continue;
        const char* note = reinterpret_cast<const char*>(info->dlpi_addr + header.p_vaddr);
        const char* end = note + header.p_memsz;
        // Notes lie back to back: a header, the name, then the descriptor, the last two each
        // padded to 4 bytes. A descriptor of 5 bytes thus takes up 8.
        while (note + sizeof(ElfW(Nhdr)) <= end) {
            const auto* n = reinterpret_cast<const ElfW(Nhdr)*>(note);
            const char* name = note + sizeof(ElfW(Nhdr));
            const char* desc = name + ((n->n_namesz + 3) & ~3u);
            // The name's size counts its terminator, so "GNU" is 4 bytes; other vendors may use
            // the same type number, so both must match.
            if (n->n_type == NT_GNU_BUILD_ID && n->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                static constexpr char kHex[] = "0123456789abcdef";
                for (std::size_t b = 0; b < n->n_descsz; ++b) {
                    const auto byte = static_cast<unsigned char>(desc[b]);
                    image.buildId += kHex[byte >> 4];
                    image.buildId += kHex[byte & 15];
                }
            }
            note = desc + ((n->n_descsz + 3) & ~3u);
        }
    }
    // A nonzero result ends dl_iterate_phdr's walk; going on would overwrite the base with that of
    // a shared library.
    return 1; // the first object is the executable
}

std::size_t Length(const char* text) noexcept {
    std::size_t n = 0;
    while (text[n] != '\0')
        ++n;
    return n;
}

void WriteAll(int fd, const char* data, std::size_t size) noexcept {
    // write may accept fewer bytes than asked or be interrupted by a signal, so it goes on from
    // where it stopped. Any other error drops the rest silently, as a crash handler has nowhere to
    // report it.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

void WriteText(int fd, const char* text) noexcept {
    WriteAll(fd, text, Length(text));
}

// Decimal digits of `value` into `out`, at least `width` of them (zero padded); returns the count.
std::size_t FormatHex(std::uintptr_t value, char* out) noexcept {
    // Two hex digits per byte are enough for the largest value. They come out lowest first and are
    // copied back in reverse; no terminator is added, so the caller uses the returned length.
    char digits[2 * sizeof value];
    std::size_t n = 0;
    // Testing at the end gives zero one digit, "0x0".
    do {
        digits[n++] = "0123456789abcdef"[value & 15];
        value >>= 4;
    } while (value != 0);
    out[0] = '0';
    out[1] = 'x';
    std::size_t length = 2;
    while (n > 0)
        out[length++] = digits[--n];
    return length;
}

// Padding counts digits and not the sign: 5 with width 2 gives "05", and -5 gives "-05". No
// terminator is written.
std::size_t FormatNumber(std::int64_t value, int width, char* out) noexcept {
    char digits[24];
    std::size_t n = 0;
    const bool negative = value < 0;
    // Work on the negative side: it holds every int64, the smallest included.
    std::int64_t rest = negative ? value : -value;
    do {
        // `rest` is zero or negative, so its remainder is 0 to -9 and subtracting it from '0'
        // gives the digit.
        digits[n++] = static_cast<char>('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    while (n < static_cast<std::size_t>(width) && n < sizeof digits)
        digits[n++] = '0';
    std::size_t length = 0;
    if (negative) out[length++] = '-';
    while (n > 0)
        out[length++] = digits[--n];
    return length;
}

struct CivilTime {
    std::int64_t year, month, day, hour, minute, second;
};

// The proleptic Gregorian calendar date of a UTC time, by arithmetic alone (gmtime is not safe in
// a signal handler). Days are counted in 400-year eras from 0000-03-01.
CivilTime ToCivil(std::int64_t utcSeconds) noexcept {
    std::int64_t days = utcSeconds / 86400;
    std::int64_t seconds = utcSeconds % 86400;
    // Division rounds toward zero, so times before 1970 need a step down to the previous midnight:
    // -1 becomes day -1, second 86399.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    days += 719468; // 1970-01-01 counted from 0000-03-01
    // Rounds down for negative days too, which keeps dayOfEra within 0 to 146096. For 1700000000
    // the day count is 739143, giving era 5 and day 8658 of it.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives whole years: day 8658
    // falls in year 23, on day 258.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Years start in March, which puts the leap day last, and (153 * m + 2) / 5 is the number of
    // days before month m: 0, 31, 61, 92. Day 258 gives m = 8, which is November, and 258 - 245 +
    // 1 = 14.
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    // January and February close the year that began the March before, so the calendar year is one
    // higher.
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0),
            month,
            dayOfYear - (153 * monthFromMarch + 2) / 5 + 1,
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

// "YYYYMMDDTHHMMSSZ" when compact, else "YYYY-MM-DDTHH:MM:SSZ"; returns the length.
std::size_t FormatTime(std::int64_t utcSeconds, bool compact, char* out) noexcept {
    const CivilTime t = ToCivil(utcSeconds);
    const char* dateSeparator = compact ? "" : "-";
    const char* timeSeparator = compact ? "" : ":";
    std::size_t n = FormatNumber(t.year, 4, out);
    const auto add = [&](const char* separator, std::int64_t value) {
        for (const char* s = separator; *s; ++s)
            out[n++] = *s;
        n += FormatNumber(value, 2, out + n);
    };
    add(dateSeparator, t.month);
    add(dateSeparator, t.day);
    add("T", t.hour);
    add(timeSeparator, t.minute);
    add(timeSeparator, t.second);
    out[n++] = 'Z';
    return n;
}

} // namespace

bool CrashReport::SetDirectory(const std::filesystem::path& directory) {
    // Cleared first, so a refused directory also turns off reports to an earlier one. The length
    // is what PathFor goes by, since the prefix is stored without a terminator.
    m_prefixLength = 0;
    const std::string prefix = (directory / "crash-").string();
    // Room for the time (up to 20 characters for any 64-bit year), ".txt" and the terminator.
    if (directory.empty() || prefix.size() + 32 > kPathCapacity) return false;
    std::memcpy(m_prefix, prefix.data(), prefix.size());
    m_prefixLength = prefix.size();
    return true;
}

// Call it before a crash can happen: it builds strings on the heap, which a signal handler must
// not do.
void CrashReport::SetRelease(const std::string& release) {
    const std::size_t length = std::min(release.size(), sizeof m_release - 1);
    std::memcpy(m_release, release.data(), length);
    m_release[length] = '\0';
    Image image;
    dl_iterate_phdr(ReadImage, &image);
    const std::size_t idLength = std::min(image.buildId.size(), sizeof m_buildId - 1);
    std::memcpy(m_buildId, image.buildId.data(), idLength);
    m_buildId[idLength] = '\0';
    m_base = image.base;
    m_end = image.end;
    // readlink adds no terminator, so one byte is held back for it; on failure the path becomes
    // empty and source lines are turned off.
    const ssize_t exeLength = ::readlink("/proc/self/exe", m_executable, sizeof m_executable - 1);
    m_executable[exeLength > 0 ? exeLength : 0] = '\0';
    m_addr2line = exeLength > 0 && ::access(kAddr2line, X_OK) == 0;
}

// addr2line, in a child, names the function and source line of each frame in the executable.
void CrashReport::WriteSourceLines(int fd, void* const* frames, int count) const noexcept {
    if (!m_addr2line) return;
    char text[kMaxFrames][24];
    // Six fixed arguments, up to kMaxFrames addresses and the closing null fill the array exactly.
    char* argv[kMaxFrames + 7] = {const_cast<char*>(kAddr2line), const_cast<char*>("-C"),
                                  const_cast<char*>("-f"),       const_cast<char*>("-p"),
                                  const_cast<char*>("-e"),       const_cast<char*>(m_executable)};
    int argc = 6;
    for (int i = 0; i < count; ++i) {
        const auto address = reinterpret_cast<std::uintptr_t>(frames[i]);
        // Frames in shared libraries are skipped, because their addresses mean nothing in the
        // executable's debug information.
        if (address <= m_base || address >= m_end) continue;
        // A return address: the call is the instruction before it.
        text[i][FormatHex(address - m_base - 1, text[i])] = '\0';
        argv[argc++] = text[i];
    }
    // With no addresses given, addr2line would read them from standard input instead.
    if (argc == 6) return;
    argv[argc] = nullptr;
    WriteText(fd, "source lines:\n");
    const pid_t child = ::fork();
    // The copies made by dup2 don't inherit O_CLOEXEC, so the report stays open as the child's
    // output after execve. If execve fails, _exit leaves without running the parent's exit
    // handlers or flushing its stdio buffers a second time.
    if (child == 0) {
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        char* environment[] = {nullptr};
        ::execve(kAddr2line, argv, environment);
        ::_exit(127);
    }
    if (child < 0) return;
    int status = 0;
    // Waiting keeps the child's lines ahead of whatever Write adds next, and leaves no zombie
    // behind.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

bool CrashReport::PathFor(std::int64_t utcSeconds, char* path) const noexcept {
    if (m_prefixLength == 0) return false;
    // No bounds check is needed here because SetDirectory reserved 32 bytes after the prefix. For
    // 1700000000 the name ends in "crash-20231114T221320Z.txt"; the 5 bytes copied last include
    // the terminator.
    std::memcpy(path, m_prefix, m_prefixLength);
    std::size_t n = m_prefixLength;
    n += FormatTime(utcSeconds, true, path + n);
    std::memcpy(path + n, ".txt", 5);
    return true;
}

const char* CrashReport::SignalName(int signalNumber) noexcept {
    switch (signalNumber) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGBUS:
        return "SIGBUS";
    default:
        return nullptr;
    }
}

void CrashReport::PrepareBacktrace() noexcept {
    void* frames[1];
    // The frame is thrown away; it is the call itself that makes glibc load the unwinder.
    backtrace(frames, 1);
}

bool CrashReport::Write(int signalNumber, const char* detail, std::int64_t utcSeconds) const noexcept {
    char path[kPathCapacity];
    if (!PathFor(utcSeconds, path)) return false;
    // O_APPEND keeps an earlier report from the same second and also places the child's output
    // after the text written so far.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;

    char line[64];
    WriteText(fd, "crash report\nwhat: ");
    if (signalNumber == 0) {
        WriteText(fd, "std::terminate\n");
    } else {
        const char* name = SignalName(signalNumber);
        WriteText(fd, name ? name : "signal");
        WriteText(fd, " (signal ");
        WriteAll(fd, line, FormatNumber(signalNumber, 1, line));
        WriteText(fd, ")\n");
    }
    if (detail && *detail) {
        WriteText(fd, "detail: ");
        WriteText(fd, detail);
        WriteText(fd, "\n");
    }
    WriteText(fd, "time: ");
    WriteAll(fd, line, FormatTime(utcSeconds, false, line));
    WriteText(fd, "\nversion: ");
    WriteText(fd, m_release[0] ? m_release : "unknown");
    WriteText(fd, "\nbuild id: ");
    WriteText(fd, m_buildId[0] ? m_buildId : "none");
    WriteText(fd, "\nbacktrace:\n");
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result with
    // malloc.
    backtrace_symbols_fd(frames, count, fd);
    WriteSourceLines(fd, frames, count);
    WriteText(fd, "\n");
    ::close(fd);
    return true;
}

} // namespace engine
