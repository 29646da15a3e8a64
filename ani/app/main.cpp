// reelpack: the ANI builder. Wires its window and the open dialog with preview to the suite's
// program shell.
#include <iostream>
#include <string>

#include <QApplication>

#include "common/file_types.h"
#include "common/suite_links.h"
#include "common/version_option.h"

#include "ani/ui/frm_reelpack.h"
#include "common/widgets/program_shell.h"
#include "common/widgets/qt_open_image_prompt.h"

// Answers a version request before QApplication is built, so asking for the version needs no
// display; a true answer ends the program with code 0.
int main(int argc, char** argv) {
    if (glora::AnswerVersionOption(argc, argv, glora::kReelpack, std::cout)) return 0;
    QApplication app(argc, argv);
    glora::ProgramShell shell(glora::ProgramInfo{"Reelpack", {}, std::string(glora::kReelpack)});
    // Without a usable display the program stops with exit code 1 before any window exists.
    if (!shell.CheckDisplay()) return 1;

    glora::QtOpenImagePrompt open(shell.Language(), glora::CursorFilter());
    // The window is declared after the shell and the prompt, so it is destroyed before them; the
    // references it and its handlers hold stay valid for its whole life.
    glora::FrmReelpack window(shell.Language(), {open, shell.Files(), shell.Questions()},
                              shell.Sink());
    shell.SetMainWindow(&window);
    window.SetHelpHandler([&shell] { shell.Links().ShowHelp(shell.Language().LangFile); });
    window.OfferLanguages([&shell](const std::string& name) { shell.SwitchLanguage(name); });
    // The prompt has to exist before the window that uses it, so it can only get the window as its
    // parent afterwards.
    open.SetParent(&window);
    window.show();
    return shell.Run();
}
