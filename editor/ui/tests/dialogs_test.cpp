// The editor's small dialogs on their own: the paste options and the language list.
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "common/widgets/link_label.h"
#include "editor/ui/frm_paste.h"
#include "editor/ui/frm_settings.h"
#include "testing/codec_fixtures.h"
#include "testing/widgets/ui_test_support.h"

namespace glora {
namespace {

using test::Click;

TEST(PasteDialogTest, OkTakesTheOptionAndCancelLeavesMinusOne) {
    test::TestLanguage language("265=Paste\n268=Shrink\n269=Keep aspect\n270=Cancel\n");
    {
        FrmPaste paste(language.State());
        EXPECT_EQ(paste.windowTitle(), "Paste");
        EXPECT_EQ(paste.OptPaste(1)->text(), "Keep aspect");
        EXPECT_TRUE(paste.OptPaste(0)->isChecked());
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kCancelled);
        Click(paste.CmdOk(), {2, 2});
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kShrinkToFit);
    }
    {
        FrmPaste paste(language.State());
        paste.OptPaste(1)->setChecked(true);
        Click(paste.CmdOk(), {2, 2});
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kShrinkKeepAspect);
    }
    {
        FrmPaste paste(language.State());
        paste.OptPaste(1)->setChecked(true);
        Click(paste.CmdCancel(), {2, 2});
        EXPECT_EQ(paste.PasteChoice(), FrmPaste::kCancelled);
    }
}

TEST(SettingsDialogTest, AnEmptyLanguageFolderListsNothingAndOkStoresNoLanguage) {
    test::TempDir dir;
    EXPECT_TRUE(LanguageFileNames(dir / "missing").empty());
    std::filesystem::create_directories(dir / "language" / "sub");
    LanguageState language;
    language.Folders = {dir / "nowhere", dir / "language"};
    EXPECT_EQ(ListedLanguageFolder(language), dir / "language");

    FrmSettings settings(language, Settings(dir / "glora.ini"),
                         DesktopPaths{dir / "data", dir / "config"}, dir.Path(), nullptr);
    EXPECT_EQ(settings.Combo1()->count(), 0) << "folders are not languages";
    EXPECT_EQ(settings.Combo1()->currentIndex(), -1);
    Click(settings.Label2(), {2, 2});
    EXPECT_EQ(Settings(dir / "glora.ini").Read("language"), "");
    EXPECT_EQ(language.LangFile, "english.lng");

    std::ofstream(dir / "language" / "zulu.lng") << "";
    std::ofstream(dir / "language" / "english.lng") << "";
    EXPECT_EQ(LanguageFileNames(dir / "language"),
              (std::vector<std::string>{"english.lng", "zulu.lng"}));
}

}  // namespace
}  // namespace glora
