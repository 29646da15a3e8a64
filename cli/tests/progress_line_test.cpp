#include <gtest/gtest.h>

#include <sstream>

#include "cli/progress_line.h"

namespace glora {
namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand.
struct ManualClock {
    std::chrono::steady_clock::time_point now{};
    ProgressClock Clock() {
        return [this] { return now; };
    }
};

TEST(ProgressTextTest, CountsAndRate) {
    EXPECT_EQ(ProgressText("glora extract", {120, 4, 310, 1'234'567}, true, 3.0),
              "glora extract: 120 files and 4 folders read, 310 icons written (1.2 MB), 40 "
              "files/s");
    EXPECT_EQ(ProgressText("glora extract", {1, 0, 1, 900}, true, 0.5),
              "glora extract: 1 file read, 1 icon written (900 bytes), 2 files/s");
    EXPECT_EQ(ProgressText("glora info", {7, 0, 0, 0}, false, 0.0), "glora info: 7 files read");
}

// On a terminal the line is drawn at most every interval (not per update), drawn over, taken
// away before each whole line the run writes (half lines wait), and cleared at the end; the
// streams get their own buffers back.
TEST(ProgressLineTest, DrawsByTimeAndNeverMixesWithLines) {
    ManualClock clock;
    std::ostringstream err, out;
    std::streambuf* errBuf = err.rdbuf();
    std::streambuf* outBuf = out.rdbuf();
    {
        ProgressLine line("glora extract", true, err, true, &out, 30, clock.Clock());
        ASSERT_TRUE(line.Active());
        line.Update({1, 0, 0, 0});
        EXPECT_EQ(err.str(), "");  // nothing in the first interval
        clock.now += kProgressInterval;
        line.Update({2, 1, 3, 10});
        clock.now += kProgressInterval / 2;
        line.Update({3, 1, 3, 10});  // too soon
        EXPECT_EQ(err.str(), "\rglora extract: 2 files and 1 \033[K");
        err << "glora extract: x";
        err.flush();
        EXPECT_EQ(err.str(), "\rglora extract: 2 files and 1 \033[K");  // a half line waits
        err << ": holds no icons\n";
        clock.now += kProgressInterval;
        line.Update({4, 1, 3, 10});
        out << "summary\n";
    }
    EXPECT_EQ(err.rdbuf(), errBuf);
    EXPECT_EQ(out.rdbuf(), outBuf);
    // The line is cut to the terminal's width less one.
    const std::string first = "\rglora extract: 2 files and 1 \033[K";
    const std::string second = "\rglora extract: 4 files and 1 \033[K";
    EXPECT_EQ(err.str(),
              first + "\r\033[Kglora extract: x: holds no icons\n" + second + "\r\033[K");
    EXPECT_EQ(out.str(), "summary\n");
}

// Not a terminal: nothing drawn, the streams untouched.
TEST(ProgressLineTest, NothingWhenTheErrorStreamIsNoTerminal) {
    ManualClock clock;
    std::ostringstream err, out;
    std::streambuf* errBuf = err.rdbuf();
    {
        ProgressLine line("glora extract", true, err, false, &out, 80, clock.Clock());
        EXPECT_FALSE(line.Active());
        EXPECT_EQ(err.rdbuf(), errBuf);
        clock.now += 10 * kProgressInterval;
        line.Update({5, 1, 2, 3});
        err << "line\n";
    }
    EXPECT_EQ(err.str(), "line\n");
}

}  // namespace
}  // namespace glora
