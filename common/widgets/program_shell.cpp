#include "common/widgets/program_shell.h"

#include <utility>
#include <vector>

#include <QApplication>
#include <QScreen>
#include <QStringList>

#include "common/widgets/start_up.h"

namespace glora {

ProgramShell::ProgramShell(ProgramContext context)
    : m_context(std::move(context)),
      m_sink(m_context.Language(), m_messages, m_context.Title()),
      m_questions(m_context.Language(), m_messages, m_context.Title()),
      m_files(m_context.Language()),
      m_hotSpot(m_context.Language()) {}

ProgramShell::ProgramShell(ProgramInfo info)
    : ProgramShell(ProgramContext::ForRunningProgram(std::move(info))) {}

bool ProgramShell::CheckDisplay() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return CheckDisplayDepth(screen != nullptr ? screen->depth() : 24, m_context.Language(),
                             m_messages, m_context.Title());
}

void ProgramShell::SetMainWindow(QWidget* window) {
    m_messages.SetParent(window);
    m_files.SetParent(window);
    m_hotSpot.SetParent(window);
}

std::string ProgramShell::CommandLine() const {
    std::vector<std::string> arguments;
    for (const QString& argument : QCoreApplication::arguments()) {
        arguments.push_back(argument.toStdString());
    }
    return CommandLineOf(arguments);
}

int ProgramShell::Run() {
    return QApplication::exec();
}

}  // namespace glora
