// tierpack: the tierset builder. Wires its window and the open dialog with preview to the
// suite's program shell.
#include <iostream>
#include <string>

#include <QApplication>

#include "common/file_types.h"
#include "common/suite_links.h"
#include "common/version_option.h"
#include "common/widgets/frm_multi_icon_dialog.h"
#include "common/widgets/program_shell.h"
#include "common/widgets/qt_open_image_prompt.h"
#include "tierset/model/tierpack.h"
#include "tierset/ui/frm_tierpack.h"

int main(int argc, char** argv) {
    // The version option is answered before any Qt object is made, and the program then exits with
    // 0.
    if (glora::AnswerVersionOption(argc, argv, glora::kTierpack, std::cout)) return 0;
    QApplication app(argc, argv);
    glora::ProgramShell shell(glora::ProgramInfo{"Tierpack", {}, std::string(glora::kTierpack)});
    // Exits with 1 when the shell's display check fails.
    if (!shell.CheckDisplay()) return 1;

    glora::QtOpenImagePrompt open(shell.Language(), glora::IconFilter());
    glora::QtImageChooser chooser(shell.Language(),
                                  {glora::kTextChooseImageToAdd, glora::kTextChooserAdd});
    // The window gets the open prompt plus the shell's file dialogs and questions as its dialogs,
    // the chooser for picking images, and the shell's sink.
    glora::FrmTierpack window(shell.Language(), {open, shell.Files(), shell.Questions()}, chooser,
                              shell.Sink());
    shell.SetMainWindow(&window);
    // These lambdas capture the shell by reference; the shell is declared before the window and so
    // outlives it.
    window.SetHelpHandler([&shell] { shell.Links().ShowHelp(shell.Language().LangFile); });
    window.OfferLanguages([&shell](const std::string& name) { shell.SwitchLanguage(name); });
    // The prompt and chooser are made before the window, so their parent can only be set here.
    open.SetParent(&window);
    chooser.SetParent(&window);
    window.show();
    return shell.Run();
}
