#pragma once

#include <string>

#include "common/program_context.h"
#include "common/suite_links.h"
#include "common/widgets/frm_hot_spot.h"
#include "common/widgets/message_box_question.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/qt_launcher.h"
#include "common/widgets/user_messages.h"

class QWidget;

namespace glora {

// The shared start of the suite's Qt programs, made after the QApplication: the program's
// context (paths, settings, language, store, recent list), its message boxes, questions, file
// and hot-spot dialogs with the program's title, the start-up display check and the command
// line, and the links to help, web page, mail and the sibling programs. It also gives the
// application the program's icon and desktop entry name. See common/README.md for a main() in a
// few lines.
class ProgramShell {
  public:
    explicit ProgramShell(ProgramContext context);
    // The running program's shell.
    explicit ProgramShell(ProgramInfo info);
    ProgramShell(const ProgramShell&) = delete;
    ProgramShell& operator=(const ProgramShell&) = delete;

    ProgramContext& Context() { return m_context; }
    const AppPaths& Paths() const { return m_context.Paths(); }
    LanguageState& Language() { return m_context.Language(); }
    const UserStore& Store() const { return m_context.Store(); }
    const std::string& Title() const { return m_context.Title(); }

    UserMessages& Messages() { return m_messages; }
    MessageBoxSink& Sink() { return m_sink; }
    MessageBoxQuestion& Questions() { return m_questions; }
    QtFileDialog& Files() { return m_files; }
    QtHotSpotDialog& HotSpot() { return m_hotSpot; }
    // Help, web page, mail and sibling programs; what leads nowhere is said in a message box.
    SuiteLinks& Links() { return m_links; }

    // The display check (text 186 on 8 bits per pixel or fewer); false: the program ends.
    bool CheckDisplay();
    // The boxes and dialogs above are owned by `window` from now on.
    void SetMainWindow(QWidget* window);
    // The command line (CommandLineOf the arguments as main() got them, after the QApplication
    // took its own): the bytes themselves, so a name that is not UTF-8 still names its file.
    static std::string CommandLine(int argc, char** argv);
    // Switches every text of the program to the language file `name` and keeps the choice in the
    // shared settings (a failed write says so, text 187).
    void SwitchLanguage(const std::string& name);
    // Runs the event loop; answers the exit code.
    int Run();

  private:
    ProgramContext m_context;
    QtUserMessages m_messages;
    MessageBoxSink m_sink;
    MessageBoxQuestion m_questions;
    QtFileDialog m_files;
    QtHotSpotDialog m_hotSpot;
    QtLauncher m_launcher;
    SuiteLinks m_links;
};

}  // namespace glora
