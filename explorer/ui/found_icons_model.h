#pragma once

#include <functional>
#include <vector>

#include <QAbstractListModel>
#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

#include "explorer/model/found_icon_list.h"

namespace glora {

// The found icons under the icon list, in both views: the large-icon view shows each icon's
// number, the table the name of its file. Pictures show their transparency on a checkerboard.
class FoundIconsModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit FoundIconsModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

    void Add(std::vector<FoundIcon>&& icons);
    void Clear();
    void SetTableView(bool table);
    bool TableView() const { return m_table; }

    const FoundIconList& Icons() const { return m_list; }
    const IconTag* TagAt(int row) const;

    // The picture of an icon over a checkerboard, cell x cell pixels.
    static QPixmap PreviewPixmap(const IconPreview& preview, int cell);

    // Where a dragged icon is written before it leaves as a file (empty: no drag out).
    using DragWriter = std::function<QString(const IconTag&)>;
    void SetDragWriter(DragWriter writer) { m_dragWriter = std::move(writer); }

  private:
    FoundIconList m_list;
    bool m_table = false;
    // By file and index: rows move when animated cursors' steps go in at the top.
    mutable QHash<QPair<quint64, int>, QPixmap> m_pixmaps;
    DragWriter m_dragWriter;
};

// Draws an item of the icon list with its picture above its text (large icons) or beside it.
class FoundIconDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void SetPictureAbove(bool above) { m_above = above; }

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    bool m_above = true;
};

}  // namespace glora
