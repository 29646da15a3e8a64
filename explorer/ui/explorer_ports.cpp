/*
 * Starts external programs detached, and finds the editor program to start. The editor is looked
 * for beside the application, then in a build folder next to the application's folder, then on the
 * search path.
 */
#include "explorer/ui/explorer_ports.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace glora {

Status QtProgramLauncher::Start(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments) {
    QStringList args;
    // Arguments and the program path are byte strings. QFile::decodeName turns them into QString
    // with the local file-name encoding, so names that are not UTF-8 are passed on as the file
    // system spells them.
    for (const std::string& a : arguments) args << QFile::decodeName(QByteArray::fromStdString(a));
    // An empty path is how FindSiblingProgram reports that nothing was found.
    if (program.empty()) return Status::Error("the program was not found");
    if (!QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program.string())),
                                 args)) {
        return Status::Error("the program could not be started");
    }
    return Status::Ok();
}

std::filesystem::path FindSiblingProgram(const std::filesystem::path& appFolder, const char* name,
                                         const char* buildFolder) {
    std::error_code ec;
    // The candidates are tried in order. For example, appFolder /opt/app/bin and buildFolder
    // "editor" give /opt/app/bin/name, then /opt/app/editor/name.
    for (const std::filesystem::path& candidate :
         {appFolder / name, appFolder.parent_path() / buildFolder / name}) {
        // A failed check counts as not found and moves on to the next candidate.
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    return found.isEmpty() ? std::filesystem::path()
                           : std::filesystem::path(QFile::encodeName(found).toStdString());
}

}  // namespace glora
