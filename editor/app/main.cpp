// pixwright: the icon editor. Wires the editor, its file commands and its main window to the
// suite's program shell.
#include <string>

#include <QApplication>

#include "common/widgets/program_shell.h"
#include "editor/model/editor.h"
#include "editor/model/editor_state.h"
#include "editor/model/file_commands.h"
#include "editor/model/ico_association.h"
#include "editor/ui/frm_multi_icon_dialog.h"
#include "editor/ui/frm_pixmora.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    glora::ProgramShell shell(glora::ProgramInfo{std::string(glora::kEditorTitle), {}});
    if (!shell.CheckDisplay()) return 1;

    glora::Editor editor;
    glora::RecentMenu recent;
    glora::QtImageChooser chooser(shell.Language());
    glora::FileCommands files(
        editor, recent,
        {&shell.Files(), &shell.Questions(), &chooser, &shell.HotSpot(), &shell.Sink()});

    glora::FrmPixmora window(editor, shell.Language(), shell.Messages(),
                             shell.Paths().ApplicationFolder());
    shell.SetMainWindow(&window);
    chooser.SetParent(&window);
    window.SetFileCommands({&files, &recent, &shell.Store(), shell.Paths().SettingsFile(),
                            glora::DesktopPaths::ForCurrentUser()});
    window.Load();
    window.ShowCentred();
    QApplication::processEvents();
    const std::string commandLine = shell.CommandLine();
    if (!commandLine.empty()) window.HandleCommandLine(commandLine);
    return shell.Run();
}
