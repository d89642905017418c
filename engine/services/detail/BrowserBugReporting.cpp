// The browser's bug reporting: a crash there is a trap of the page's WebAssembly, which no signal
// handler sees; the browser's console shows it with its stack. Nothing is installed.
#include "engine/services/BugReporting.h"

namespace engine {

BugReporting::BugReporting(std::filesystem::path directory, std::string release)
    : m_directory(std::move(directory)), m_release(std::move(release)) {}

BugReporting::~BugReporting() = default;

void BugReporting::ConfigureWithDefaults() {
    m_configured = true;
}

} // namespace engine
