#pragma once
// Error lines in tests. The test main watches the engine log: a line logged with engine::Log::Error
// fails the running test, with the line in the message, unless an ExpectedLogErrors in scope covers it.
// A test that provokes an error on purpose declares it, and then fails if the error does not come:
//
//     testing_support::ExpectedLogErrors expected{"cannot write"};

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class ExpectedLogErrors {
public:
    // In this scope, error lines containing one of `fragments` are expected, and each must occur.
    ExpectedLogErrors(std::initializer_list<std::string> fragments);
    ~ExpectedLogErrors(); // fails the test for every fragment that no error line contained
    ExpectedLogErrors(const ExpectedLogErrors&) = delete;
    ExpectedLogErrors& operator=(const ExpectedLogErrors&) = delete;

    bool Covers(std::string_view line); // notes the fragments that `line` contains; true if any

private:
    std::vector<std::string> m_fragments;
    std::vector<bool> m_seen;
};

// Fails the running test unless an ExpectedLogErrors in scope covers `line`, logged in `source`.
void CheckErrorLine(std::string_view line, std::string_view source);

} // namespace testing_support
