// pixwright: the icon editor. Wires the editor, its file commands and its main window to the
// suite's program shell.
#include <iostream>
#include <string>

#include <QApplication>

#include "common/settings_folder.h"
#include "common/suite_links.h"
#include "common/version_option.h"
#include "common/widgets/frm_multi_icon_dialog.h"
#include "common/widgets/program_shell.h"
#include "editor/model/editor.h"
#include "editor/model/file_commands.h"
#include "editor/model/ico_association.h"
#include "editor/model/icon_document.h"
#include "editor/ui/frm_pixmora.h"
#include "editor/ui/pixmora_commands.h"
#include "editor/ui/pixmora_links.h"

int main(int argc, char** argv) {
    if (glora::AnswerVersionOption(argc, argv, glora::kPixwright, std::cout)) return 0;
    QApplication app(argc, argv);
    glora::ProgramShell shell(
        glora::ProgramInfo{std::string(glora::kEditorTitle), {}, std::string(glora::kPixwright)});
    if (!shell.CheckDisplay()) return 1;

    glora::Editor editor;
    glora::RecentMenu recent;
    glora::QtImageChooser chooser(shell.Language());
    glora::FileCommands files(editor, recent,
                              {&shell.Files(), &shell.Questions(), &chooser, &shell.HotSpot(),
                               &shell.Sink(), &shell.Language()});

    glora::FrmPixmora window(editor, shell.Language(), shell.Messages(),
                             shell.Paths().ApplicationFolder());
    shell.SetMainWindow(&window);
    chooser.SetParent(&window);
    window.SetFileCommands({&files, &recent, &shell.Store(), shell.Paths().SettingsFile(),
                            glora::DesktopPaths::ForCurrentUser()});
    // The palette editor keeps "pal.idx" with the user's settings.
    window.Commands().SetSettingsFolder(glora::SettingsFolder());
    glora::ConnectSuiteLinks(window, shell.Links(), shell.Language());
    window.Load();
    window.ShowCentred();
    QApplication::processEvents();
    // The command line is handled first, then swatch 0 is pressed (FinishStartUp).
    window.FinishStartUp(glora::ProgramShell::CommandLine(argc, argv));
    return shell.Run();
}
