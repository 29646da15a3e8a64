#pragma once

#include <string>

#include "common/program_context.h"
#include "common/widgets/frm_hot_spot.h"
#include "common/widgets/message_box_question.h"
#include "common/widgets/message_box_sink.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/user_messages.h"

class QWidget;

namespace glora {

// The shared start of the suite's Qt programs, made after the QApplication: the program's
// context (paths, settings, language, store, recent list), its message boxes, questions, file
// and hot-spot dialogs with the program's title, the start-up display check and the command
// line. See common/README.md for a main() in a few lines.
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

    // The display check (text 186 on 8 bits per pixel or fewer); false: the program ends.
    bool CheckDisplay();
    // The boxes and dialogs above are owned by `window` from now on.
    void SetMainWindow(QWidget* window);
    // The command line (CommandLineOf the application's arguments).
    std::string CommandLine() const;
    // Runs the event loop; answers the exit code.
    int Run();

  private:
    ProgramContext m_context;
    QtUserMessages m_messages;
    MessageBoxSink m_sink;
    MessageBoxQuestion m_questions;
    QtFileDialog m_files;
    QtHotSpotDialog m_hotSpot;
};

}  // namespace glora
