#pragma once
// Whether this build can start threads. The browser build has none (no shared memory, where a
// thread's start fails), so work meant for another thread runs on the caller's there.

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

} // namespace engine
