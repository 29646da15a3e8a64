#pragma once

#include <QWidget>

namespace glora {

// The main window's client area: white, with the sunken line along its top, the two rounded
// bands behind the toolbar and the tool panel, and the thin separators between toolbar groups.
class FormSurface : public QWidget {
    Q_OBJECT
  public:
    explicit FormSurface(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace glora
