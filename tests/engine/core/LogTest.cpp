// The log's observer sees every line whatever the sink: the test main watches it, so an error that a
// test did not declare fails that test, and so does a declared error that never comes.
#include "engine/core/Log.h"
#include "support/engine/ExpectedLogErrors.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::ExpectedLogErrors;

// Lines go to a capturing sink, as in the tests that check their messages.
class LogTest : public testing::Test {
protected:
    LogTest() {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogTest() override { engine::Log::SetSink({}); }

    std::vector<std::string> lines;
};

TEST_F(LogTest, AnUndeclaredErrorFailsTheTestWithItsLine) {
    EXPECT_NONFATAL_FAILURE(engine::Log::Error("cannot open the door"),
                            "unexpected error in the engine log: cannot open the door");
    EXPECT_EQ(lines, std::vector<std::string>{"cannot open the door"}) << "the sink has the line as well";
}

TEST_F(LogTest, DeclaredErrorsMayComeMoreThanOnceAndWarningsNeverFail) {
    ExpectedLogErrors expected{"door", "window"};
    engine::Log::Error("cannot open the door");
    engine::Log::Error("cannot open the window");
    engine::Log::Error("cannot open the door again");
    engine::Log::Warning("the floor creaks");
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(LogTest, EachDeclaredErrorMustCome) {
    const auto onlyTheDoor = [] {
        ExpectedLogErrors expected{"door", "window"};
        engine::Log::Error("cannot open the door");
    };
    EXPECT_NONFATAL_FAILURE(onlyTheDoor(), "expected an error line containing \"window\"; none came");
}

} // namespace
