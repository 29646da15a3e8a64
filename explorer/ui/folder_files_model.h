#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractListModel>
#include <QIcon>

namespace glora {

// The file list: the files of the chosen kinds in one folder, grouped by kind, read away from
// the window's thread. Names are kept as the file system spells them.
class FolderFilesModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit FolderFilesModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Lists `folder` again for `kinds` ("ico", "dll", ...); the list empties at once and fills
    // when the folder has been read. A listing asked for later replaces one still being read.
    void SetFolder(const std::filesystem::path& folder, std::vector<std::string> kinds);
    std::filesystem::path PathAt(int row) const;

  signals:
    void Listed();

  private:
    std::filesystem::path m_folder;
    std::vector<std::string> m_names;
    std::uint64_t m_request = 0;
    QIcon m_programIcon, m_fileIcon;
};

}  // namespace glora
