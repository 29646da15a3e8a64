/*
 * Keeps a folder tree whose subfolders are read lazily for a Qt tree view. Each node owns its
 * children, knows its parent and row, and is stored as the internal pointer of its model index, so
 * index() and parent() need no search. A node moves from unread to reading to read. fetchMore or
 * Reveal calls Read, which lists the subfolders in a background call, and Fill then inserts them
 * and emits FolderRead. Reveal walks a path down from its closest root, and DefaultFolderRoots
 * builds the list of roots.
 */
#include "explorer/ui/folder_tree_model.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

#include <QApplication>
#include <QDir>
#include <QStorageInfo>
#include <QStyle>

#include "common/widgets/shown_path.h"
#include "explorer/model/folder_entries.h"
#include "explorer/ui/background_call.h"
#include "platform/io/folder_walk.h"

namespace glora {

struct FolderTreeModel::Node {
    Node* parent = nullptr;
    int row = 0;
    std::string name;  // bytes; a root's is its whole path
    std::filesystem::path path;
    RootKind rootKind = RootKind::kVolume;
    QString label;  // roots only
    // The state only moves forward: Read sets kReading and Fill sets kRead. Nothing resets it, so
    // each folder is filled at most once.
    enum class State { kUnread, kReading, kRead } state = State::kUnread;
    std::vector<std::unique_ptr<Node>> children;
};

FolderTreeModel::FolderTreeModel(std::vector<Root> roots, QObject* parent)
    : QAbstractItemModel(parent) {
    QStyle* style = QApplication::style();
    m_folderIcon = style->standardIcon(QStyle::SP_DirIcon);
    m_driveIcon = style->standardIcon(QStyle::SP_DriveHDIcon);
    m_homeIcon = style->standardIcon(QStyle::SP_DirHomeIcon);
    for (Root& root : roots) {
        auto node = std::make_unique<Node>();
        // A root's row is its place in m_roots. IndexOf uses this row when it rebuilds the root's
        // index.
        node->row = static_cast<int>(m_roots.size());
        node->name = root.path.string();
        node->path = std::move(root.path);
        node->rootKind = root.kind;
        node->label = std::move(root.label);
        m_roots.push_back(std::move(node));
    }
}

FolderTreeModel::~FolderTreeModel() = default;

FolderTreeModel::Node* FolderTreeModel::NodeOf(const QModelIndex& index) const {
    // The internal pointer is the Node itself, as set by createIndex in index() and IndexOf.
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

QModelIndex FolderTreeModel::IndexOf(const Node* node) const {
    // A null node stands for the invisible top. Otherwise the node's own row becomes the index's
    // row.
    return node == nullptr ? QModelIndex() : createIndex(node->row, 0, node);
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    const Node* p = NodeOf(parent);
    // An invalid parent stands for the top level, whose rows are the roots.
    const auto& list = p == nullptr ? m_roots : p->children;
    if (row >= static_cast<int>(list.size())) return {};
    return createIndex(row, 0, list[static_cast<std::size_t>(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
    const Node* node = NodeOf(child);
    // Roots have a null parent, so their parent index is invalid, as Qt expects of top-level
    // items.
    return node == nullptr ? QModelIndex() : IndexOf(node->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
    // Only column 0 has children.
    if (parent.column() > 0) return 0;
    const Node* p = NodeOf(parent);
    return static_cast<int>(p == nullptr ? m_roots.size() : p->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
    const Node* node = NodeOf(index);
    if (node == nullptr) return {};
    switch (role) {
        case Qt::DisplayRole:
            // A subfolder shows its raw name, decoded with the local file-name encoding; only
            // roots use a label.
            if (node->parent != nullptr) {
                return QFile::decodeName(QByteArray::fromStdString(node->name));
            }
            // The home root combines the home text with its shown path, and is shown that way only
            // once SetHomeText has given a non-empty text.
            if (node->rootKind == RootKind::kHome && !m_homeText.isEmpty()) {
                return QStringLiteral("%1 (%2)").arg(m_homeText, ShownPath(node->path));
            }
            return node->label.isEmpty() ? ShownPath(node->path) : node->label;
        case Qt::DecorationRole:
            if (node->parent != nullptr) return m_folderIcon;
            return node->rootKind == RootKind::kHome ? m_homeIcon : m_driveIcon;
        case Qt::ToolTipRole:
            return ShownPath(node->path);
        default:
            return {};
    }
}

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
    const Node* node = NodeOf(parent);
    // The invalid index is the top level, which has children whenever there are any roots.
    if (node == nullptr) return !m_roots.empty();
    // Not read yet: the expand button stays until the folder is found to have no subfolders.
    return node->state != Node::State::kRead || !node->children.empty();
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const {
    const Node* node = NodeOf(parent);
    // Only an unread node asks the view to fetch, so expanding a folder being read does not start
    // a second read.
    return node != nullptr && node->state == Node::State::kUnread;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent) {
    if (Node* node = NodeOf(parent)) Read(node);
}

void FolderTreeModel::Read(Node* node) {
    // Guards against a second read of the same folder when fetchMore and Reveal both reach it.
    if (node->state != Node::State::kUnread) return;
    node->state = Node::State::kReading;
    // Nodes live as long as the model; the answer is dropped when the model is gone.
    std::filesystem::path path = node->path;
    // The path is copied into the background work, which therefore never touches the node.
    RunInBackground<std::vector<std::string>>(
        this, [path] { return ListSubfolderNames(path); },
        [this, node](std::vector<std::string>&& names) { Fill(node, std::move(names)); });
}

void FolderTreeModel::Fill(Node* node, std::vector<std::string>&& names) {
    // Taken before the change; the node keeps its row, so this index stays valid for both
    // branches.
    const QModelIndex index = IndexOf(node);
    if (names.empty()) {
        // Only the expand button goes: the view asks again after a layout change.
        emit layoutAboutToBeChanged({QPersistentModelIndex(index)});
        // The state changes inside the layout signals, so hasChildren, when asked again, answers
        // false.
        node->state = Node::State::kRead;
        emit layoutChanged({QPersistentModelIndex(index)});
    } else {
        // Rows 0 to n-1: the node had no children before, because only Fill adds children and it
        // runs once per node.
        beginInsertRows(index, 0, static_cast<int>(names.size()) - 1);
        // Set inside the insertion, so the view sees the node as read once the rows arrive.
        node->state = Node::State::kRead;
        for (std::string& name : names) {
            auto child = std::make_unique<Node>();
            child->parent = node;
            child->row = static_cast<int>(node->children.size());
            // The path is built before the name is moved out of the list.
            child->path = node->path / name;
            child->name = std::move(name);
            node->children.push_back(std::move(child));
        }
        endInsertRows();
    }
    // Emitted whether or not subfolders were found, so a caller whose Reveal came back incomplete
    // hears that it can try again.
    emit FolderRead(index);
}

std::filesystem::path FolderTreeModel::PathOf(const QModelIndex& index) const {
    const Node* node = NodeOf(index);
    return node == nullptr ? std::filesystem::path() : node->path;
}

void FolderTreeModel::SetHomeText(const QString& text) {
    m_homeText = text;
    // Only home roots show the text, so only their display is reported changed.
    for (const auto& root : m_roots) {
        if (root->rootKind == RootKind::kHome) {
            const QModelIndex index = IndexOf(root.get());
            emit dataChanged(index, index, {Qt::DisplayRole});
        }
    }
}

// Example: roots "/" and "/home/u" with target "/home/u/docs/a". "/" matches 1 part, while
// "/home/u" matches 3 parts ("/", "home", "u"), so the home root wins with depth 3 and the walk
// starts at "docs". If the home root is unread, its reading starts and the home root comes back
// with complete false.
QModelIndex FolderTreeModel::Reveal(const std::filesystem::path& folder, bool* complete) {
    *complete = true;
    // The root that holds the folder most closely: a folder of the home folder is shown there.
    const std::filesystem::path target = folder.lexically_normal();
    Node* node = nullptr;
    std::size_t depth = 0;
    for (const auto& root : m_roots) {
        std::size_t parts = 0;
        auto at = target.begin();
        bool inside = true;
        for (const std::filesystem::path& part : root->path) {
            // A root with more parts than the target, or differing in any part, does not hold it.
            if (at == target.end() || *at != part) {
                inside = false;
                break;
            }
            ++at;
            ++parts;
        }
        // The comparison is strictly greater, so of two equally deep roots the first one is kept.
        if (inside && (node == nullptr || parts > depth)) {
            node = root.get();
            depth = parts;
        }
    }
    if (node == nullptr) return {};
    auto part = target.begin();
    std::advance(part, static_cast<std::ptrdiff_t>(depth));
    for (; part != target.end(); ++part) {
        // Empty and "." parts are skipped; a trailing separator leaves an empty last part.
        if (part->empty() || *part == ".") continue;
        // A folder not yet read stops the walk: its node is returned and its reading started. Read
        // does nothing if a read is already running.
        if (node->state != Node::State::kRead) {
            *complete = false;
            Read(node);
            break;
        }
        const std::string name = part->string();
        auto child = std::find_if(node->children.begin(), node->children.end(),
                                  [&](const auto& c) { return c->name == name; });
        // A name that is not among the subfolders ends the walk at its parent, with complete still
        // true.
        if (child == node->children.end()) break;
        node = child->get();
    }
    return IndexOf(node);
}

std::vector<FolderTreeModel::Root> DefaultFolderRoots() {
    std::vector<FolderTreeModel::Root> roots;
    // Roots are kept unique by normalized path; a volume whose path equals an earlier root is
    // skipped.
    std::set<std::filesystem::path> seen;
    auto add = [&](std::filesystem::path path, FolderTreeModel::RootKind kind, QString label) {
        std::error_code ec;
        path = path.lexically_normal();
        if (path.empty() || !std::filesystem::is_directory(path, ec)) return;
        // A path with a trailing separator has an empty filename, and parent_path removes it. So
        // "/mnt/x/" and "/mnt/x" become one root.
        if (path != "/" && path.filename().empty()) path = path.parent_path();
        if (!seen.insert(path).second) return;
        roots.push_back({std::move(path), kind, std::move(label)});
    };
    // "/" comes first, then the home folder, then the volumes; this order fixes the roots' rows.
    add("/", FolderTreeModel::RootKind::kSystem, QStringLiteral("/"));
    // The home folder as the system spells it (its name need not be UTF-8).
    const char* home = std::getenv("HOME");
    // HOME is used only when it is an absolute path. Otherwise Qt's home path is resolved through
    // FindRealPath.
    add(home != nullptr && *home == '/' ? std::filesystem::path(home)
                                        : FindRealPath(QDir::homePath()).path,
        FolderTreeModel::RootKind::kHome, QString());
    std::vector<FolderTreeModel::Root> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const RealPath real = FindRealPath(volume.rootPath());
        // Volumes whose real path is ambiguous or lies in one of the system's own trees are left
        // out.
        if (real.ambiguous || IsSystemTree(real.path)) continue;
        QString label = ShownPath(real.path);
        if (!volume.name().isEmpty()) label += QStringLiteral(" [%1]").arg(volume.name());
        volumes.push_back({real.path, FolderTreeModel::RootKind::kVolume, label});
    }
    // Sorted by path, so the volumes appear in the same order whatever order QStorageInfo reports
    // them in.
    std::sort(volumes.begin(), volumes.end(),
              [](const auto& a, const auto& b) { return a.path < b.path; });
    for (auto& volume : volumes) add(std::move(volume.path), volume.kind, std::move(volume.label));
    return roots;
}

}  // namespace glora
