/*
 * Converts between the byte names of the file system and the text Qt shows. ShownPath decodes with
 * the local encoding, FindRealPath rebuilds a shown path folder by folder against the real
 * entries, and LocalPathOfUrl keeps the raw bytes of a file URL.
 */
#include "common/widgets/shown_path.h"

#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QUrl>

namespace glora {

QString ShownPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

RealPath FindRealPath(const QString& shown) {
    constexpr QChar kReplacement(0xFFFD);
    RealPath real;
    // A path without a leading slash starts empty, so its first folder is read from the working
    // directory.
    if (shown.startsWith(QLatin1Char('/'))) real.path = "/";
    for (const QString& component : shown.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const std::string typed = QFile::encodeName(component).toStdString();
        if (!component.contains(kReplacement)) {
            real.path /= typed;
            continue;
        }
        std::vector<std::string> matches;
        std::error_code ec;
        // A folder that cannot be read gives no matches, so the component is taken as typed.
        std::filesystem::directory_iterator it(real.path.empty() ? "." : real.path, ec);
        for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (QFile::decodeName(QByteArray::fromStdString(name)) == component) {
                matches.push_back(name);
            }
        }
        if (matches.size() > 1) {
            real.ambiguous = true;
            return real;
        }
        real.path /= matches.empty() ? typed : matches.front();
    }
    return real;
}

std::filesystem::path LocalPathOfUrl(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    // The fully encoded path keeps its %XX escapes as ASCII, and decoding them here restores the
    // raw bytes that the decoded text would have replaced.
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    return QByteArray::fromPercentEncoding(encoded).toStdString();
}

}  // namespace glora
