/*
 * Passes file writes to one worker thread through a queue and their results back through another,
 * both guarded by m_mutex. Write queues a request, Run waits for one, and WriteNext takes it out,
 * writes it with the lock released and stores the outcome for TakeOutcome. In a build without
 * threads Write calls WriteNext itself.
 */
#include "engine/platform/BackgroundFileWriter.h"

#include "engine/core/Threads.h"

#include <algorithm>
#include <utility>

namespace engine {

BackgroundFileWriter::BackgroundFileWriter(std::shared_ptr<const FileOperations> files)
    : m_files(std::move(files)) {
    if constexpr (kThreadsAvailable) m_worker = std::thread([this] { Run(); });
}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_worker.joinable()) m_worker.join();
}

void BackgroundFileWriter::Write(std::filesystem::path path, std::string data) {
    {
        const std::lock_guard lock(m_mutex);
        // A request being written has already left m_requests, so newer data for its path is
        // queued as a second write and the bytes in use stay unchanged.
        const auto waiting = std::find_if(m_requests.begin(), m_requests.end(),
                                          [&](const Request& request) { return request.path == path; });
        if (waiting != m_requests.end())
            waiting->data = std::move(data);
        else
            m_requests.push_back({std::move(path), std::move(data)});
    }
    // Wakes all waiters, because Run and Flush wait on the same variable: a single wake-up could
    // reach Flush and leave the worker asleep.
    m_changed.notify_all();
    if (!m_worker.joinable()) {
        std::unique_lock lock(m_mutex);
        WriteNext(lock);
    }
}

void BackgroundFileWriter::Flush() {
    std::unique_lock lock(m_mutex);
    // WriteNext removes a request before writing it, so an empty queue can still mean a write in
    // progress; m_busy covers that time.
    m_changed.wait(lock, [this] { return m_requests.empty() && !m_busy; });
}

std::optional<BackgroundFileWriter::Outcome> BackgroundFileWriter::TakeOutcome() {
    const std::lock_guard lock(m_mutex);
    if (m_outcomes.empty()) return std::nullopt;
    Outcome outcome = std::move(m_outcomes.front());
    m_outcomes.pop_front();
    return outcome;
}

// Stopping still writes what was requested: a quit must not lose the last save.
void BackgroundFileWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
        if (m_requests.empty()) return;
        WriteNext(lock);
    }
}

void BackgroundFileWriter::WriteNext(std::unique_lock<std::mutex>& lock) {
    Request request = std::move(m_requests.front());
    m_requests.pop_front();
    m_busy = true;
    lock.unlock();
    Outcome outcome{std::move(request.path), false, {}};
    outcome.written = m_files->Write(outcome.path, request.data, &outcome.error);
    lock.lock();
    m_busy = false;
    m_outcomes.push_back(std::move(outcome));
    m_changed.notify_all();
}

} // namespace engine
