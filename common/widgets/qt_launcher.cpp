#include "common/widgets/qt_launcher.h"

#include <system_error>

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include "common/program_lookup.h"
#include "platform/io/detached_start.h"

namespace glora {
namespace {

// Whether the desktop names a default application for `type` (a MIME type or
// x-scheme-handler/<scheme>); true when it cannot be asked (no xdg-mime, no answer in time).
bool DesktopHasDefault(const QString& type) {
    const QString xdgMime = QStandardPaths::findExecutable("xdg-mime");
    if (xdgMime.isEmpty()) return true;
    QProcess query;
    query.start(xdgMime, {"query", "default", type});
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

// The desktop's opener starts as soon as it is found and only then finds out that nothing opens
// the page, so the answer would be "opened" on a desktop without a browser. Asked first: is
// there a default application for `type`, or a browser the opener falls back to? Without
// xdg-mime the opener is left to decide.
bool DesktopHasHandler(const QString& type) {
    if (DesktopHasDefault(type)) return true;
    return !qEnvironmentVariableIsEmpty("BROWSER") ||
           !QStandardPaths::findExecutable("x-www-browser").isEmpty() ||
           !QStandardPaths::findExecutable("www-browser").isEmpty();
}

// How long an answer about a scheme is kept.
constexpr std::int64_t kSchemeAnswerMs = 5000;

}  // namespace

Status QtLauncher::StartProgram(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments) {
    // Told apart before starting: a detached start only says that it failed.
    std::error_code ec;
    if (program.empty() || !std::filesystem::exists(program, ec)) {
        return Status::Error(StatusCode::kNotFound, "the program was not found");
    }
    if (!IsRunnableFile(program)) return Status::Error("it is not a program this user may run");
    // Not QProcess: it would pass the arguments through UTF-8 text, and a file name that is not
    // UTF-8 would reach the program as another name.
    const Status started = StartDetached(program, arguments);
    if (!started) return Status::Error("the program could not be started: " + started.reason);
    return Status::Ok();
}

bool QtLauncher::OpenFile(const std::filesystem::path& file) {
    // The suite opens only its HTML help pages as files.
    return DesktopHasHandler("text/html") &&
           QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

bool QtLauncher::HandlesScheme(const std::string& scheme) {
    const std::int64_t now = QDateTime::currentMSecsSinceEpoch();
    if (m_lastAnswer.scheme != scheme || now - m_lastAnswer.askedAtMs > kSchemeAnswerMs) {
        // A mail address goes to the mail program only; no browser stands in for it. Without
        // xdg-mime to ask, a desktop that lacks even xdg-open opens no address at all.
        const bool canAsk = !QStandardPaths::findExecutable("xdg-mime").isEmpty();
        const bool handled =
            canAsk ? DesktopHasDefault("x-scheme-handler/" + QString::fromStdString(scheme))
                   : !QStandardPaths::findExecutable("xdg-open").isEmpty();
        m_lastAnswer = {scheme, handled, now};
    }
    return m_lastAnswer.handled;
}

bool QtLauncher::OpenUrl(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::TolerantMode);
    if (!address.isValid() || address.scheme().isEmpty()) return false;
    const QString type = address.isLocalFile() ? QStringLiteral("text/html")
                                               : "x-scheme-handler/" + address.scheme().toLower();
    return DesktopHasHandler(type) && QDesktopServices::openUrl(address);
}

}  // namespace glora
