/*
 * Checks logged error lines against a shared list of expectations, which objects join on
 * construction and leave on destruction. One mutex guards the list and, while CheckErrorLine runs,
 * the seen marks of each listed object.
 */
#include "support/engine/ExpectedLogErrors.h"

#include <gtest/gtest.h>

#include <mutex>

namespace testing_support {
namespace {
// The expectations in scope, innermost last. The engine may log from its own threads (audio).
std::mutex& ScopesMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<ExpectedLogErrors*>& Scopes() {
    static std::vector<ExpectedLogErrors*> scopes;
    return scopes;
}
} // namespace

ExpectedLogErrors::ExpectedLogErrors(std::initializer_list<std::string> fragments)
    : m_fragments(fragments), m_seen(m_fragments.size(), false) {
    const std::lock_guard lock(ScopesMutex());
    Scopes().push_back(this);
}

ExpectedLogErrors::~ExpectedLogErrors() {
    {
        // Once removed under the lock, this object gets no more marks from CheckErrorLine, so the
        // loop below can read them unlocked.
        const std::lock_guard lock(ScopesMutex());
        std::erase(Scopes(), this);
    }
    for (std::size_t i = 0; i < m_fragments.size(); ++i)
        if (!m_seen[i])
            ADD_FAILURE() << "expected an error line containing \"" << m_fragments[i] << "\"; none came";
}

bool ExpectedLogErrors::Covers(std::string_view line) {
    bool covered = false;
    // No early exit: one line may satisfy several fragments.
    for (std::size_t i = 0; i < m_fragments.size(); ++i) {
        if (line.find(m_fragments[i]) == std::string_view::npos) continue;
        m_seen[i] = true;
        covered = true;
    }
    return covered;
}

void CheckErrorLine(std::string_view line, std::string_view source) {
    bool covered = false;
    {
        const std::lock_guard lock(ScopesMutex());
        // Covers is called first in the expression so that it runs even when an earlier scope
        // matched; otherwise a later scope would miss its mark.
        for (ExpectedLogErrors* scope : Scopes())
            covered = scope->Covers(line) || covered;
    }
    if (!covered) ADD_FAILURE() << "unexpected error in " << source << ": " << line;
}

} // namespace testing_support
