#include <QApplication>

#include <gtest/gtest.h>

#include "testing/isolated_user_folders.h"

// The widget tests need an application object; without a display they run offscreen. The run
// never touches the real user's settings.
int main(int argc, char** argv) {
    const glora::test::IsolatedUserFolders folders;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
