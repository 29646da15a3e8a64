#include "common/widgets/qt_launcher.h"

#include <system_error>

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "common/program_lookup.h"

namespace glora {
namespace {

// The desktop's opener starts as soon as it is found and only then finds out that nothing opens
// the page, so the answer would be "opened" on a desktop without a browser. Asked first: is
// there a default application for `type` (a MIME type or x-scheme-handler/<scheme>), or a
// browser the opener falls back to? Without xdg-mime the opener is left to decide.
bool DesktopHasHandler(const QString& type) {
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    if (xdgMime.isEmpty()) return true;
    QProcess query;
    query.start(xdgMime, {"query", "default", type});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    if (!query.readAllStandardOutput().trimmed().isEmpty()) return true;
    return !qEnvironmentVariableIsEmpty("BROWSER") ||
           !QStandardPaths::findExecutable("x-www-browser").isEmpty() ||
           !QStandardPaths::findExecutable("www-browser").isEmpty();
}

}  // namespace

Status QtLauncher::StartProgram(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments) {
    // Told apart before starting: a detached start only says that it failed.
    std::error_code ec;
    if (program.empty() || !std::filesystem::exists(program, ec)) {
        return Status::Error(StatusCode::kNotFound, "the program was not found");
    }
    if (!IsRunnableFile(program)) return Status::Error("it is not a program this user may run");
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    // File names are bytes; decodeName maps them the way Qt maps every other path.
    QProcess process;
    process.setProgram(QFile::decodeName(program.c_str()));
    process.setArguments(list);
    if (!process.startDetached()) {
        const std::string why = process.errorString().toStdString();
        return Status::Error("the program could not be started" + (why.empty() ? "" : ": " + why));
    }
    return Status::Ok();
}

bool QtLauncher::OpenFile(const std::filesystem::path& file) {
    // The suite opens only its HTML help pages as files.
    return DesktopHasHandler("text/html") &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

bool QtLauncher::OpenUrl(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::TolerantMode);
    if (!address.isValid() || address.scheme().isEmpty()) return false;
    const QString type = address.isLocalFile() ? QStringLiteral("text/html")
                                               : "x-scheme-handler/" + address.scheme().toLower();
    return DesktopHasHandler(type) && QDesktopServices::openUrl(address);
}

}  // namespace glora
