#include "common/widgets/qt_launcher.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace glora {

bool QtLauncher::StartProgram(const std::filesystem::path& program,
                              const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) list << QString::fromStdString(argument);
    // File names are bytes; decodeName maps them the way Qt maps every other path.
    return QProcess::startDetached(QFile::decodeName(program.c_str()), list);
}

bool QtLauncher::OpenFile(const std::filesystem::path& file) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

bool QtLauncher::OpenUrl(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::TolerantMode);
    return address.isValid() && !address.scheme().isEmpty() && QDesktopServices::openUrl(address);
}

}  // namespace glora
