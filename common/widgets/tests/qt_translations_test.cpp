#include "common/widgets/qt_translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace glora {
namespace {

QString CancelText() {
    QMessageBox box(QMessageBox::Question, "t", "q",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text();
}

// Qt's own buttons follow the language, and switch back; a locale without a catalogue leaves
// them English.
TEST(QtTranslations, SwitchQtsOwnTextsLive) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + "/qtbase_ru.qm")) GTEST_SKIP() << "no Qt translations installed";
    ASSERT_EQ(CancelText(), "Cancel");
    EXPECT_TRUE(InstallQtTranslations("ru"));
    EXPECT_EQ(CancelText(), QString::fromUtf8("Отмена"));
    EXPECT_TRUE(InstallQtTranslations("ru"));
    EXPECT_FALSE(InstallQtTranslations("xx"));
    EXPECT_EQ(CancelText(), "Cancel");
    EXPECT_TRUE(InstallQtTranslations("ru"));
    EXPECT_FALSE(InstallQtTranslations(""));
    EXPECT_EQ(CancelText(), "Cancel");
}

// The dates of Qt's dialogs follow a live switch too (the tests' desktop language is English).
TEST(QtTranslations, TheDefaultLocaleFollowsTheLanguage) {
    InstallQtTranslations("ru");
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    InstallQtTranslations("");
    EXPECT_EQ(QLocale(), QLocale::system());
}

// The file dialog's type column: "Folder" and the names of file types in the language too.
TEST(QtTranslations, FileTypesFollowTheLanguage) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(folder + "/qtbase_ru.qm")) GTEST_SKIP() << "no Qt translations installed";
    ASSERT_TRUE(InstallQtTranslations("ru"));
    EXPECT_EQ(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        QString::fromUtf8("Папка"));
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_FALSE(InstallQtTranslations(""));
    EXPECT_EQ(
        QCoreApplication::translate("QAbstractFileIconProvider", "Folder", "All other platforms"),
        "Folder");
}

}  // namespace
}  // namespace glora
