#pragma once

#include <QListWidget>
#include <QStringList>

namespace glora {

// The frame list: a list box that takes files dropped from the desktop and reports their paths
// in the order given. Anything else dropped on it (text dragged out of the list itself) adds
// nothing.
class FrameListView : public QListWidget {
    Q_OBJECT
  public:
    explicit FrameListView(QWidget* parent = nullptr);

  signals:
    void FilesDropped(const QStringList& paths);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace glora
