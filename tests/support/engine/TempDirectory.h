#pragma once
// A scratch directory of its own for one test, removed with everything in it afterwards.

#include <filesystem>

namespace testing_support {

class TempDirectory {
public:
    TempDirectory(); // a new empty directory under the system's temporary directory
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace testing_support
