#pragma once
// A fixture for tests that run the real executable (its path in DENTIST_EXE, set by CTest) in a
// scratch directory of their own, and read the save file it leaves there.

#include "support/engine/TempDirectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

struct RunResult {
    int exitCode = -1; // -1: the process did not exit normally
    std::string out;
    std::string err;
};

class DentistProcessTest : public testing::Test {
protected:
    void SetUp() override; // skips the test outside CTest

    // Runs the executable with `arguments` (already quoted for the shell), capturing its output; an
    // error line on its standard error fails the test as an engine error would (see ExpectedLogErrors).
    // `environment` ("NAME=value ...", quoted already) is set for the child alone.
    RunResult RunExecutable(const std::string& arguments, const std::string& environment = "") const;

    std::filesystem::path Temp() const { return m_temp.Path(); }
    std::filesystem::path DataDir() const { return m_temp.Path() / "data"; }
    std::filesystem::path SaveFile() const { return DataDir() / "product.sav"; }
    // The save file's JSON text, read as the game reads it; none when absent or not a stream.
    std::optional<nlohmann::ordered_json> ReadSave() const;

    static std::string Quote(const std::string& text) { return "'" + text + "'"; }

private:
    TempDirectory m_temp;
    std::string m_exe;
};

} // namespace testing_support
