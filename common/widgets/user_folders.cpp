/*
 * Returns the first of the pictures and home locations that is a non-empty existing folder,
 * converted with the local file-name encoding.
 */
#include "common/widgets/user_folders.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace glora {

std::filesystem::path UserPicturesFolder() {
    for (const auto where : {QStandardPaths::PicturesLocation, QStandardPaths::HomeLocation}) {
        const QString path = QStandardPaths::writableLocation(where);
        if (!path.isEmpty() && QFileInfo(path).isDir()) {
            return QFile::encodeName(path).toStdString();
        }
    }
    return {};
}

}  // namespace glora
