/*
 * Builds the services every program shares around one ProgramContext: a message sink and question
 * boxes that both go through m_messages, m_files, m_hotSpot and the link handler, all using the
 * context's language and title. The constructor also sets the application icon and Qt's
 * translations. SetMainWindow then parents the message boxes, m_files and m_hotSpot to the main
 * window. SwitchLanguage changes the language and stores it in the settings.
 */
#include "common/widgets/program_shell.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include "common/lang_text.h"
#include "common/widgets/qt_translations.h"
#include "common/widgets/start_up.h"
#include "common/widgets/suite_icons.h"

namespace glora {
namespace {

constexpr int kTextSettingsNotSaved = 187;

}  // namespace

ProgramShell::ProgramShell(ProgramContext context)
    : m_context(std::move(context)),
      m_sink(m_context.Language(), m_messages, m_context.Title()),
      m_questions(m_context.Language(), m_messages, m_context.Title()),
      m_files(m_context.Language()),
      m_hotSpot(m_context.Language()),
      m_links(
          m_context.Info().Program, LinkPlaces::ForFolder(m_context.Paths().ApplicationFolder()),
          m_context.ProgramSettings(), m_launcher,
          [this](const LinkFailure& failure) {
              // A failed link becomes a warning box whose text is the failure's numbered text
              // combined with its details by LinkFailureText.
              m_messages.Show(LinkFailureText(m_context.Text(failure.Text), failure),
                              m_context.Title(), MessageIcon::kWarning, MessageButtons::kOk);
          },
          std::string(SuiteLinks::kAuthorsAddress)) {
    // An empty program name leaves the application icon and desktop file name unset.
    if (!m_context.Info().Program.empty()) {
        const QString program = QString::fromStdString(m_context.Info().Program);
        QApplication::setWindowIcon(SuiteIcon(program));
        QGuiApplication::setDesktopFileName(program);
    }
    // Qt's own texts (message-box buttons, file dialogs) in the program's language from the
    // first box on; a window switching the language calls InstallQtTranslations again.
    InstallQtTranslations(LanguageLocale(m_context.Language()));
}

ProgramShell::ProgramShell(ProgramInfo info)
    : ProgramShell(ProgramContext::ForRunningProgram(std::move(info))) {}

bool ProgramShell::CheckDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the depth is taken as 24, so the check passes a true-colour depth.
    return CheckDisplayDepth(screen != nullptr ? screen->depth() : 24, m_context.Language(),
                             m_messages, m_context.Title());
}

void ProgramShell::SetMainWindow(QWidget* window) {
    m_messages.SetParent(window);
    m_files.SetParent(window);
    m_hotSpot.SetParent(window);
}

std::string ProgramShell::CommandLine(int argc, char** argv) {
    // QCoreApplication::arguments() decodes the bytes as UTF-8, which loses any other name.
    return CommandLineOf(std::vector<std::string>(argv, argv + std::max(argc, 0)));
}

void ProgramShell::SwitchLanguage(const std::string& name) {
    m_context.Language().LangFile = name;
    InstallQtTranslations(LanguageLocale(m_context.Language()));
    // The language and Qt's texts change even when the setting cannot be saved; the only result is
    // a warning.
    if (!m_context.ProgramSettings().SetLanguage(name))
        m_sink.ShowMessage(kTextSettingsNotSaved, "", MessageIcon::kWarning);
}

int ProgramShell::Run() {
    return QApplication::exec();
}

}  // namespace glora
