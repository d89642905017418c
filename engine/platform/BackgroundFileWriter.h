#pragma once
// Writes whole files on one worker thread, so that no frame waits for the disk. Each write goes
// through FileOperations::Write (the atomic replacement); a request for a path whose previous
// request has not started yet replaces it, since only the newest content matters. Outcomes come
// back to the caller's thread through TakeOutcome; nothing is logged here. A build without threads
// (the browser, whose files live in memory until the page stores them) writes within Write.

#include "engine/platform/FileOperations.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class BackgroundFileWriter {
public:
    struct Outcome {
        std::filesystem::path path;
        bool written = false;
        std::string error; // why not, unless written
    };

    explicit BackgroundFileWriter(
        std::shared_ptr<const FileOperations> files = std::make_shared<FileOperations>());
    ~BackgroundFileWriter(); // finishes every requested write first
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Write(std::filesystem::path path, std::string data); // returns at once
    void Flush();                                             // blocks until every request is done
    std::optional<Outcome> TakeOutcome(); // the oldest outcome not taken yet; none when none

private:
    struct Request {
        std::filesystem::path path;
        std::string data;
    };
    void Run();
    void WriteNext(std::unique_lock<std::mutex>& lock); // the oldest request; unlocks while writing

    std::shared_ptr<const FileOperations> m_files;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Request> m_requests; // not started yet
    std::deque<Outcome> m_outcomes;
    bool m_busy = false; // the worker is writing one
    bool m_stopping = false;
    std::thread m_worker; // last: starts once the rest exists; none without threads
};

} // namespace engine
