/*
 * Tests AnotherProcessorIsIdle on text shaped like /proc/loadavg. The running count before the
 * slash in the fourth field is compared with the number of processors. Text without a readable
 * running count gives false.
 */
#include "platform/io/idle_processor.h"

#include <gtest/gtest.h>

namespace glora {
namespace {

TEST(IdleProcessorTest, RunningThreadsAgainstProcessors) {
    struct Case {
        const char* loadavg;
        int processors;
        bool idle;
    };
    const Case cases[] = {
        {"0.52 0.89 1.17 1/127 4242\n", 2, true},  // only the caller runs
        {"0.52 0.89 1.17 2/127 4242\n", 2, false},
        {"3.10 2.00 1.00 3/300 17\n", 4, true},
        {"3.10 2.00 1.00 12/300 17\n", 4, false},
        {"0.52 0.89 1.17\n", 2, false},  // cut short
        {"0.52 0.89 1.17 x/127 4242", 2, false},
        {"0.52 0.89 1.17 1", 2, false},
        {"", 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnotherProcessorIsIdle(c.loadavg, c.processors), c.idle) << c.loadavg;
}

}  // namespace
}  // namespace glora
