#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QIcon>

namespace glora {

// The folder tree: its roots are "/", the home folder and the mounted volumes; a folder's
// subfolders are read when it is first expanded, away from the window's thread, and until then
// it shows an expand button. Names are kept as the file system spells them, so any folder shown
// can be searched, also one whose name is not UTF-8.
class FolderTreeModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    enum class RootKind { kSystem, kHome, kVolume };
    struct Root {
        std::filesystem::path path;
        RootKind kind = RootKind::kVolume;
        QString label;  // how the tree shows it (the home folder's is made from its own text)
    };
    explicit FolderTreeModel(std::vector<Root> roots, QObject* parent = nullptr);
    ~FolderTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    std::filesystem::path PathOf(const QModelIndex& index) const;
    // The home folder's label: `text` and the folder.
    void SetHomeText(const QString& text);

    // Where `folder` is in the tree: its node when every folder on the way has been read, else
    // the deepest node known on the way, whose reading is then started (FolderRead follows).
    // A folder below no root, or not among its parent's subfolders, answers the deepest node
    // found and `complete`.
    QModelIndex Reveal(const std::filesystem::path& folder, bool* complete);

  signals:
    // A folder's subfolders were read and are in the tree.
    void FolderRead(const QModelIndex& folder);

  private:
    struct Node;
    Node* NodeOf(const QModelIndex& index) const;
    QModelIndex IndexOf(const Node* node) const;
    void Read(Node* node);
    void Fill(Node* node, std::vector<std::string>&& names);

    std::vector<std::unique_ptr<Node>> m_roots;
    QString m_homeText;
    QIcon m_folderIcon, m_driveIcon, m_homeIcon;
};

// The roots the tree starts with: "/", the home folder, and every mounted volume QStorageInfo
// reports that is a folder and not one of the system's own trees (each once, by path).
std::vector<FolderTreeModel::Root> DefaultFolderRoots();

}  // namespace glora
