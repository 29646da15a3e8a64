#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "explorer/model/search_walk.h"
#include "testing/codec_fixtures.h"

namespace glora {
namespace {

namespace fs = std::filesystem;

// Records the walk; each visit writes a new file beside the one visited, as an extraction into
// the folder it searches does, and may stop the walk.
class WritingVisitor : public SearchWalkVisitor {
  public:
    bool Stopped() const override {
        return stopAfter >= 0 && visited.size() >= static_cast<std::size_t>(stopAfter);
    }
    bool Wants(const fs::path& file) override { return file.extension() == ".ico"; }
    void Visit(const fs::path& file) override {
        visited.push_back(file.filename().string());
        test::WriteAll(fs::path(file.string() + "_out.ico"), {1});
    }
    void FolderDone(const fs::path& folder) override { done.push_back(folder.filename().string()); }
    bool Enters(const fs::path& folder) override { return folder.filename() != "skip"; }

    std::vector<std::string> visited, done;
    int stopAfter = -1;
};

// Each folder's files are listed before the first is opened (what a visit writes there is never
// visited), only wanted files are visited, a folder left out is not entered, and a stop ends
// the walk at once.
TEST(SearchWalk, ListsBeforeVisitingAndStopsWhenAsked) {
    auto walk = [](bool subfolders, int stopAfter, bool& finished) {
        test::TempDir dir;
        for (const char* name : {"a.ico", "b.ico", "c.txt", "sub/d.ico", "skip/e.ico"}) {
            fs::create_directories((dir / name).parent_path());
            test::WriteAll(dir / name, {0});
        }
        WritingVisitor visitor;
        visitor.stopAfter = stopAfter;
        finished = WalkSearchFolder(dir.Path(), subfolders, visitor);
        std::sort(visitor.visited.begin(), visitor.visited.end());
        return visitor;
    };
    bool finished = false;
    const WritingVisitor all = walk(true, -1, finished);
    EXPECT_TRUE(finished);
    EXPECT_EQ(all.visited, (std::vector<std::string>{"a.ico", "b.ico", "d.ico"}));
    EXPECT_EQ(all.done.size(), 2u);  // the folder and "sub"

    const WritingVisitor top = walk(false, -1, finished);
    EXPECT_TRUE(finished);
    EXPECT_EQ(top.visited, (std::vector<std::string>{"a.ico", "b.ico"}));

    const WritingVisitor stopped = walk(true, 1, finished);
    EXPECT_FALSE(finished);
    EXPECT_EQ(stopped.visited.size(), 1u);
    EXPECT_TRUE(stopped.done.empty());
}

}  // namespace
}  // namespace glora
