/*
 * Lists the files of the chosen kinds in one folder for a Qt list view. The folder is read in a
 * background call, and the result is swapped in with a model reset. Each row is a file name kept
 * as bytes; PathAt joins it back to the folder.
 */
#include "explorer/ui/folder_files_model.h"

#include <QApplication>
#include <QFile>
#include <QStyle>

#include "common/widgets/shown_path.h"
#include "explorer/model/folder_entries.h"
#include "explorer/ui/background_call.h"

namespace glora {

FolderFilesModel::FolderFilesModel(QObject* parent) : QAbstractListModel(parent) {
    // The icons are looked up once here, so data() does not ask the style for them on every row.
    m_programIcon = QApplication::style()->standardIcon(QStyle::SP_ComputerIcon);
    m_fileIcon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

int FolderFilesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant FolderFilesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const std::string& name = m_names[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return QFile::decodeName(QByteArray::fromStdString(name));
        case Qt::DecorationRole: {
            // Only a name ending in ".exe", in any letter case, gets the program icon; names
            // shorter than four bytes never do.
            const bool program =
                name.size() >= 4 && QByteArray::fromStdString(name.substr(name.size() - 4))
                                            .compare(".exe", Qt::CaseInsensitive) == 0;
            return program ? m_programIcon : m_fileIcon;
        }
        case Qt::ToolTipRole:
            return ShownPath(m_folder / name);
        default:
            return {};
    }
}

void FolderFilesModel::SetFolder(const std::filesystem::path& folder,
                                 std::vector<std::string> kinds) {
    // Each call takes a new request number. An answer whose number is no longer current belongs to
    // an older listing and is dropped in the callback below.
    const std::uint64_t request = ++m_request;
    // Emptied at once, so the view never shows the old folder's names under the new folder.
    beginResetModel();
    m_folder = folder;
    m_names.clear();
    endResetModel();
    // An empty folder leaves the list empty and starts no read.
    if (folder.empty()) return;
    RunInBackground<std::vector<std::string>>(
        this, [folder, kinds = std::move(kinds)] { return ListKindFiles(folder, kinds); },
        [this, request](std::vector<std::string>&& names) {
            if (request != m_request) return;
            beginResetModel();
            m_names = std::move(names);
            endResetModel();
            emit Listed();
        });
}

std::filesystem::path FolderFilesModel::PathAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return m_folder / m_names[static_cast<std::size_t>(row)];
}

}  // namespace glora
