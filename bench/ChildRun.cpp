/*
 * Forks a child that becomes the launcher at RUN_MEASURED_EXE, reads its figures through a pipe,
 * then reaps it and parses them.
 */
#include "ChildRun.h"

#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

ChildRun RunMeasured(const std::vector<std::string>& command) {
    std::vector<std::string> arguments{RUN_MEASURED_EXE};
    arguments.insert(arguments.end(), command.begin(), command.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, which must stay unchanged until execv.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int figures[2];
    if (::pipe(figures) != 0) return {};
    const pid_t launcher = ::fork();
    if (launcher < 0) {
        ::close(figures[0]);
        ::close(figures[1]);
        return {};
    }
    if (launcher == 0) { // its figures come up the pipe
        ::dup2(figures[1], STDOUT_FILENO);
        ::close(figures[0]);
        ::close(figures[1]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(figures[1]);
    std::string text;
    char buffer[256];
    // End of file arrives only once every write end is closed, the parent's own included. Reading
    // before waitpid keeps a full pipe from blocking the launcher.
    for (ssize_t got; (got = ::read(figures[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    ::close(figures[0]);
    int status = 0;
    if (::waitpid(launcher, &status, 0) != launcher || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    ChildRun run;
    long kilobytes = 0;
    // For example, "20480 1.5" gives 20 MB and 1.5 s; unreadable text leaves kilobytes at 0, so ok
    // stays false.
    std::istringstream(text) >> kilobytes >> run.wallSeconds;
    run.peakMegabytes = static_cast<double>(kilobytes) / 1024;
    run.ok = kilobytes > 0;
    return run;
}
