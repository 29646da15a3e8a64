#include <gtest/gtest.h>

#include "common/save_endings.h"

namespace glora {
namespace {

TEST(SaveEndings, OnlyTheWrittenEndingsPassInAnyLetterCase) {
    const std::vector<std::string> icon{".ico", ".cur"};
    struct Case {
        const char* name;
        bool written;
    } cases[] = {
        {"out.ico", true},    {"/a/b/OUT.CUR", true}, {"out", true},  // the filter adds one
        {"out.txt", false},   {"out.png", false},     {"out.ico.bak", false},
        {"my.icons/x", true},  // a dot in a folder's name is no ending
        {".hidden", true},     // a leading dot starts the name, it ends nothing
    };
    for (const Case& c : cases) EXPECT_EQ(IsWrittenEnding(c.name, icon), c.written) << c.name;
    EXPECT_TRUE(IsWrittenEnding("out.txt", {}));
    EXPECT_EQ(EndingsList({".ico", ".bmp", ".gif"}), ".ico, .bmp, .gif");
    EXPECT_EQ(LowerEnding("A.GiF"), ".gif");
}

}  // namespace
}  // namespace glora
