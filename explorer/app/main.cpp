// glyphtrawl: the explorer. Wires its window to the suite's program shell, its own hot-spot
// window, the launcher and the user's cache folder (for icons dragged out). `glyphtrawl PATH`
// starts with that folder chosen (or that file listed).
#include <iostream>
#include <string>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>

#include "common/program_lookup.h"
#include "common/suite_links.h"
#include "common/version_option.h"
#include "common/widgets/frm_about.h"
#include "common/widgets/program_shell.h"
#include "common/widgets/qt_launcher.h"
#include "common/widgets/user_folders.h"
#include "explorer/ui/frm_cursor_hot_spot.h"
#include "explorer/ui/frm_glyphtrawl.h"
#include "platform/io/heap_tuning.h"

namespace {

// Help, the about box, the web page, the letter to the author and the sibling programs (started
// with no arguments), on the suite's links; what leads nowhere is said in a message box.
class LinkedActions final : public glora::SuiteActions {
  public:
    explicit LinkedActions(glora::ProgramShell& shell) : m_shell(shell) {}
    void SetWindow(QWidget* window) { m_window = window; }

    void ShowHelp() override { Links().ShowHelp(LangFile()); }
    void ShowAbout() override {
        glora::FrmAbout about([this] { Links().OpenWebPage(LangFile()); }, m_window,
                              glora::FrmAbout::kExplorerSize, &m_shell.Language());
        about.ShowModal();
    }
    void OpenWebSite() override { Links().OpenWebPage(LangFile()); }
    bool CanWriteToAuthor() const override { return m_shell.Links().CanMail(); }
    void WriteToAuthor() override { Links().MailAuthors(); }
    void StartProgram(Program program) override {
        static constexpr std::string_view kNames[] = {glora::kPixwright, glora::kTierpack,
                                                      glora::kReelpack};
        Links().StartSibling(kNames[static_cast<int>(program)]);
    }

  private:
    glora::SuiteLinks& Links() { return m_shell.Links(); }
    const std::string& LangFile() { return m_shell.Language().LangFile; }

    glora::ProgramShell& m_shell;
    QWidget* m_window = nullptr;
};

// The path as the bytes it was given (a name need not be text in any encoding); words after
// the first are joined by blanks, so a path with blanks given unquoted arrives whole.
std::filesystem::path PathArgument(int argc, char** argv) {
    std::string path;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) path += ' ';
        path += argv[i];
    }
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    // The search decodes thousands of icons in a row on its worker thread.
    glora::TuneHeapForImageWork();
    if (glora::AnswerVersionOption(argc, argv, glora::kGlyphtrawl, std::cout)) return 0;
    QApplication app(argc, argv);
    glora::ProgramShell shell(
        glora::ProgramInfo{"Glyphtrawl", {}, std::string(glora::kGlyphtrawl)});
    if (!shell.CheckDisplay()) return 1;

    glora::QtLauncher launcher;
    glora::ExplorerHotSpotDialog hotSpot(shell.Language());
    LinkedActions actions(shell);
    const std::filesystem::path cache =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
            .toStdString();

    glora::ExplorerServices services;
    services.language = &shell.Language();
    services.settings = shell.Context().ProgramSettings();
    services.commands = {&shell.Files(),
                         &hotSpot,
                         &shell.Sink(),
                         &launcher,
                         glora::FindSibling(glora::kPixwright, shell.Links().Places().AppFolder,
                                            shell.Links().Places().SearchPath),
                         &shell.Language(),
                         glora::UserPicturesFolder()};
    services.questions = &shell.Questions();
    services.actions = &actions;
    services.dragFolder = cache / "glyphoramont/drag";

    glora::FrmGlyphtrawl window(services);
    shell.SetMainWindow(&window);
    hotSpot.SetParent(&window);
    actions.SetWindow(&window);
    window.Load();
    window.show();
    if (argc > 1) window.OpenPath(PathArgument(argc, argv));
    return shell.Run();
}
