#include <gmock/gmock.h>

#include "testing/isolated_user_folders.h"

// The main of every GoogleTest program below the widgets: the run never touches the real user's
// settings.
int main(int argc, char** argv) {
    const glora::test::IsolatedUserFolders folders;
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
