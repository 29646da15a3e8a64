#include "ani/ui/frame_list_view.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <QUrl>

#include <algorithm>
#include "common/widgets/shown_path.h"

namespace glora {

namespace {

// Lines no wider than the list: the list lays a line out as wide as its whole text, so the
// view would only clip it at the edge; capped, the text is cut by the view's elide mode.
class ListWidthDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(parent()))
            size.setWidth(std::min(size.width(), view->viewport()->width()));
        return size;
    }
};

}  // namespace

FrameListView::FrameListView(QWidget* parent) : QListWidget(parent) {
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A long path keeps its start and its file name: the middle gives way, the whole path is
    // the line's tooltip.
    setTextElideMode(Qt::ElideMiddle);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setItemDelegate(new ListWidthDelegate(this));
}

QMimeData* FrameListView::mimeData(const QList<QListWidgetItem*>& items) const {
    auto* mime = new QMimeData;
    QList<QUrl> urls;
    QStringList paths;
    for (const QListWidgetItem* item : items) {
        urls.push_back(QUrl::fromLocalFile(item->text()));
        paths.push_back(item->text());
    }
    mime->setUrls(urls);
    mime->setText(paths.join('\n'));
    return mime;
}

// Drops are always copies: a file manager told "moved" would remove the user's file, and the
// list's own items told "moved" would be taken out of the view behind the model's back.
void FrameListView::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasUrls() || event->source() == this) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FrameListView::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasUrls() || event->source() == this) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void FrameListView::dropEvent(QDropEvent* event) {
    if (event->source() == this) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
    std::vector<std::string> paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) paths.push_back(LocalPathOfUrl(url).string());
    }
    if (!paths.empty()) emit FilesDropped(paths);
}

}  // namespace glora
