#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/codec_fixtures.h"

namespace glora::test {

// A temporary tree for glora extract: sources under src/, outputs under out/.
class ExtractTree : public ::testing::Test {
  protected:
    std::filesystem::path Source(const std::string& relative, const Bytes& bytes) {
        const std::filesystem::path path = m_dir / "src" / relative;
        std::filesystem::create_directories(path.parent_path());
        WriteAll(path, bytes);
        return path;
    }
    std::string Src() const { return (m_dir / "src").string(); }
    std::string Out() const { return (m_dir / "out").string(); }
    // The names written to out/, sorted; none when it was not made.
    std::vector<std::string> OutputNames() const {
        std::vector<std::string> names;
        if (!std::filesystem::is_directory(m_dir / "out")) return names;
        for (const auto& e : std::filesystem::directory_iterator(m_dir / "out"))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir m_dir;
};

}  // namespace glora::test
