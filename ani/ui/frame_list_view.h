#pragma once

#include <string>
#include <vector>

#include <QListWidget>
#include <QStringList>

namespace glora {

// The frame list: a list box that takes files dropped from the desktop and reports their paths
// in the order given. A frame can be dragged out of it as its file; anything dropped back from
// the list itself, or without files, adds nothing. A path too long for the list is cut in the
// middle; its tooltip is the whole path.
class FrameListView : public QListWidget {
    Q_OBJECT
  public:
    explicit FrameListView(QWidget* parent = nullptr);

  signals:
    // The local files dropped, their names as the folder holds them.
    void FilesDropped(const std::vector<std::string>& paths);

  protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
    // Frames leave and arrive as copies only.
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace glora
