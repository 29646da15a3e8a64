#pragma once

#include <gtest/gtest.h>

#include "platform/icons/resource_tree.h"
#include "platform/icons/shell_icons.h"
#include "testing/resource_tree_fixtures.h"

namespace glora::test {

// What a broken program or library file must still allow: it opens or fails cleanly, counts
// `count` icons (any bounded count when -1), gives `readable` of them (any when -1), takes every
// index around them without harm, and reads whole within the group cap.
inline void ExpectBoundedProgram(const Bytes& file, int count, int readable) {
    ShellIconFile shell;
    shell.OpenBytes(ByteView(file.data(), file.size()));
    if (count >= 0) {
        EXPECT_EQ(shell.IconCount(), count);
    }
    int extracted = 0;
    for (int i = -8; i < shell.IconCount() + 2; ++i) {
        LoadedIcon icon;
        const bool ok = shell.ExtractIcon(i, 32, 32, icon).ok;
        if (ok && i >= 0 && i < shell.IconCount()) ++extracted;
    }
    if (readable >= 0) {
        EXPECT_EQ(extracted, readable);
    }
    IconResources all;
    shell.ReadAll(all);
    EXPECT_LE(all.iconGroups.size(), kMaxResourceGroups);
}

}  // namespace glora::test
