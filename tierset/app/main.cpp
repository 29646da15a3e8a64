// tierpack: the tierset builder. Wires its window and the open dialog with preview to the
// suite's program shell.
#include <QApplication>

#include "common/widgets/program_shell.h"
#include "common/widgets/qt_open_image_prompt.h"
#include "tierset/ui/frm_tierpack.h"
#include "tierset/ui/qt_tier_image_chooser.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    glora::ProgramShell shell(glora::ProgramInfo{"Tierpack", {}});
    if (!shell.CheckDisplay()) return 1;

    glora::QtOpenImagePrompt open(shell.Language(), "Windows Icon (*.ico)");
    glora::QtTierImageChooser chooser(shell.Language());
    glora::FrmTierpack window(shell.Language(), {open, shell.Files(), shell.Questions()}, chooser,
                              shell.Sink());
    shell.SetMainWindow(&window);
    open.SetParent(&window);
    chooser.SetParent(&window);
    window.show();
    return shell.Run();
}
