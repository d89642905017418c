/*
 * Makes scratch paths differ by process id and a counter, so parallel test processes and several
 * objects in one process do not share a directory.
 */
#include "support/engine/TempDirectory.h"

#include <atomic>
#include <string>
#include <unistd.h>

namespace testing_support {

TempDirectory::TempDirectory() {
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("dentist-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An earlier process with the same id may have left files here.
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDirectory::~TempDirectory() {
    // With an error_code a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace testing_support
