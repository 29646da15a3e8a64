/*
 * Sends synthetic mouse and leave events to a widget through QApplication::sendEvent,
 * synchronously, with the global position mapped from the widget's own. Press reports its button
 * as both the changed and the held one, while Release reports none held.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace glora::test {

// Mouse events delivered straight to a widget, so no window system has to place a pointer.
inline void Mouse(QWidget& w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
                  Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent e(type, QPointF(pos), w.mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
inline void Move(QWidget& w, QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
    Mouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
inline void Press(QWidget& w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonPress, pos, b, b);
}
inline void Release(QWidget& w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    Mouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}
// A leave event carries no position, so it takes only the widget.
inline void Leave(QWidget& w) {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&w, &e);
}

}  // namespace glora::test
