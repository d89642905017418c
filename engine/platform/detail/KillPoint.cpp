#include "engine/platform/detail/KillPoint.h"

#ifdef DENTIST_KILL_POINTS
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#endif

namespace engine::detail {

#ifdef DENTIST_KILL_POINTS
namespace {

// The step to stop at; 0: none. Read once, as the run starts writing.
long long KillStep() {
    const char* text = std::getenv("DENTIST_KILL_AT");
    long long step = 0;
    if (text) std::from_chars(text, text + std::strlen(text), step);
    return step;
}

} // namespace

void KillPoint() {
    // The steps are counted over the whole process, the one place a test hook keeps state.
    static const long long kill = KillStep();
    static long long reached = 0;
    if (kill > 0 && ++reached == kill) std::raise(SIGKILL);
}
#else
void KillPoint() {}
#endif

} // namespace engine::detail
