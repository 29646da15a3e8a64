#include "common/widgets/qt_translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "common/widgets/file_columns_in_language.h"
#include "testing/codec_fixtures.h"
#include "testing/temp_folder.h"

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

// The file dialogs' size and date columns: the chosen language's forms, not the desktop's.
TEST(QtTranslations, FileSizesAndDatesFollowTheLanguage) {
    test::TempDir dir;
    test::WriteAll(dir / "a.ico", test::Bytes(2048, 0));
    QFileSystemModel files;
    QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
    const QModelIndex folder = files.setRootPath(QString::fromStdString(dir.Path().string()));
    ASSERT_TRUE(loaded.wait(5000));
    FileColumnsInLanguage columns;
    columns.setSourceModel(&files);
    const QModelIndex file = columns.index(0, 0, columns.mapFromSource(folder));
    const QModelIndex source = columns.mapToSource(file);
    ASSERT_EQ(files.fileName(source), "a.ico");

    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    EXPECT_EQ(columns.index(0, FileColumnsInLanguage::kSizeColumn, file.parent()).data(),
              russian.formattedDataSize(2048));
    EXPECT_EQ(columns.index(0, FileColumnsInLanguage::kDateColumn, file.parent()).data(),
              russian.toString(files.lastModified(source), QLocale::ShortFormat));
    EXPECT_NE(russian.formattedDataSize(2048), QLocale::system().formattedDataSize(2048));
    QLocale::setDefault(QLocale::system());
}

}  // namespace
}  // namespace glora
