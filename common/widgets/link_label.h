#pragma once

#include <QLabel>

namespace glora {

// The dialogs' "Ok".
inline constexpr int kTextOk = 311;

// A label that works as a link-style button (the dialogs' "Ok" and "Cancel"): underlined, with
// the pointing-hand pointer, and a left click emits Click.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

  signals:
    void Click();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace glora
