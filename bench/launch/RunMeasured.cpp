// Runs the command in its arguments and prints its peak resident set in kilobytes and its wall time
// in seconds. A child's peak counts the pages of the process it was forked from, so a benchmark
// program that has already drawn and played would inflate it; started from this small program, the
// figures are the command's alone.
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_measured COMMAND [ARGUMENT ...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) return 1;
    if (child == 0) {
        // Its own lines go nowhere: the figures are this program's only output.
        const int nothing = ::open("/dev/null", O_WRONLY);
        if (nothing >= 0) {
            ::dup2(nothing, STDOUT_FILENO);
            ::dup2(nothing, STDERR_FILENO);
        }
        ::execv(argv[1], argv + 1);
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) return 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "run_measured: %s did not exit cleanly\n", argv[1]);
        return 1;
    }
    std::printf("%ld %.6f\n", usage.ru_maxrss, seconds); // kilobytes on Linux
    return 0;
}
