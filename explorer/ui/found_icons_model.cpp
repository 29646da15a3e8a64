/*
 * Shows found icons through a Qt list model over a FoundIconList, which decides each icon's row.
 * Add groups incoming icons into runs of consecutive rows for insertion. data() draws previews on
 * a checkerboard and caches them by file serial and icon index. mimeData lets icons be dragged out
 * as files through a DragWriter that writes each icon and returns its file name. FoundIconDelegate
 * places the picture above the text for large icons.
 */
#include "explorer/ui/found_icons_model.h"

#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

namespace glora {

int FoundIconsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_list.Size());
}

QVariant FoundIconsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const FoundIcon& icon = m_list.At(static_cast<std::size_t>(index.row()));
    switch (role) {
        case Qt::DisplayRole:
            // File names are bytes: shown as the locale decodes them, never used to find the file.
            return m_table ? QFile::decodeName(QByteArray::fromStdString(TableLabel(icon.tag)))
                           : QString::fromStdString(
                                 LargeIconLabel(static_cast<std::size_t>(index.row())));
        case Qt::DecorationRole: {
            // The key is file serial and index, not row, so a cached picture stays with its icon
            // when rows shift.
            const QPair<quint64, int> key(icon.fileSerial, icon.tag.index);
            auto it = m_pixmaps.find(key);
            // Drawn on first request; only Clear empties the cache.
            if (it == m_pixmaps.end()) it = m_pixmaps.insert(key, PreviewPixmap(icon.preview, 32));
            return *it;
        }
        case Qt::ToolTipRole:
            return QFile::decodeName(QByteArray::fromStdString(icon.tag.path.string()));
        default:
            return {};
    }
}

Qt::ItemFlags FoundIconsModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractListModel::flags(index);
    // Dragging is offered only while a DragWriter is set.
    if (index.isValid() && m_dragWriter) f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList FoundIconsModel::mimeTypes() const {
    return {QStringLiteral("text/uri-list")};
}

QMimeData* FoundIconsModel::mimeData(const QModelIndexList& indexes) const {
    if (!m_dragWriter) return nullptr;
    QList<QUrl> urls;
    for (const QModelIndex& index : indexes) {
        const IconTag* tag = TagAt(index.row());
        // Rows no longer in the list are skipped.
        if (tag == nullptr) continue;
        const QString file = m_dragWriter(*tag);
        // An empty answer from the writer leaves that icon out. If no icon gives a file, no drag
        // data is made.
        if (!file.isEmpty()) urls.push_back(QUrl::fromLocalFile(file));
    }
    if (urls.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

void FoundIconsModel::Add(std::vector<FoundIcon>&& icons) {
    // One insertion per run of icons that land on consecutive rows (a file's steps at the top,
    // ordinary icons at the end): the view lays itself out once per run, not once per icon.
    std::size_t i = 0;
    while (i < icons.size()) {
        // RowFor gives the row where icon i will go, and the run's rows follow it. For example,
        // first row 0 and a run of three icons give rows 0 to 2.
        const std::size_t first = m_list.RowFor(icons[i]);
        std::size_t end = i + 1;
        // A run is icons with the same animated flag and the same file serial.
        while (end < icons.size() && icons[end].tag.animated == icons[i].tag.animated &&
               icons[end].fileSerial == icons[i].fileSerial) {
            ++end;
        }
        // Ordinary icons are taken into one run across files, since they all go at the end.
        if (!icons[i].tag.animated) {
            while (end < icons.size() && !icons[end].tag.animated) ++end;
        }
        // The rows are announced before they are added, as Qt requires between beginInsertRows and
        // endInsertRows.
        beginInsertRows({}, static_cast<int>(first), static_cast<int>(first + (end - i) - 1));
        for (; i < end; ++i) m_list.Add(std::move(icons[i]));
        endInsertRows();
    }
}

void FoundIconsModel::Clear() {
    beginResetModel();
    m_list.Clear();
    // The cache is cleared with the list, so no picture outlives its icon.
    m_pixmaps.clear();
    endResetModel();
}

void FoundIconsModel::SetTableView(bool table) {
    if (m_table == table) return;
    m_table = table;
    // Only the display text differs between the two views, so only that role is reported changed.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole});
}

const IconTag* FoundIconsModel::TagAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &m_list.At(static_cast<std::size_t>(row)).tag;
}

QPixmap FoundIconsModel::PreviewPixmap(const IconPreview& preview, int cell) {
    QImage out(cell, cell, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    const int square = 4;
    for (int y = 0; y < cell; y += square) {
        for (int x = 0; x < cell; x += square) {
            // Squares alternate by position: (0,0) is white and (4,0) is grey, because 1 + 0 is
            // odd.
            const bool dark = ((x / square) + (y / square)) % 2 != 0;
            p.fillRect(x, y, square, square, dark ? QColor(0xCC, 0xCC, 0xCC) : Qt::white);
        }
    }
    // The picture is drawn only when its pixel count equals width times height; otherwise only the
    // checkerboard shows.
    if (preview.width > 0 && preview.height > 0 &&
        preview.argb.size() == static_cast<std::size_t>(preview.width) * preview.height) {
        // Each row is width*4 bytes, one 32-bit ARGB value per pixel. The image wraps the
        // preview's data and is drawn before the function returns.
        const QImage picture(reinterpret_cast<const uchar*>(preview.argb.data()), preview.width,
                             preview.height, preview.width * 4, QImage::Format_ARGB32);
        // Smoothing is used only when scaling down; a picture at or below the cell size keeps
        // sharp pixel edges.
        p.setRenderHint(QPainter::SmoothPixmapTransform, preview.width > cell);
        p.drawImage(QRect(0, 0, cell, cell), picture);
    }
    p.end();
    return QPixmap::fromImage(out);
}

void FoundIconDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Without m_above, the style's default positions are kept.
    if (m_above) {
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->decorationAlignment = Qt::AlignHCenter;
        option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    }
}

}  // namespace glora
