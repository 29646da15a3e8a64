/*
 * Keeps the Tab order as a list of stops, each either a widget or a FocusGroup. Move finds the
 * stop that holds the current widget and hands the focus to the next stop round the list that can
 * take it. A widget belongs to a stop when it is the stop's widget or a member of its group.
 */
#include "editor/ui/focus_order.h"

#include <QWidget>

#include "editor/ui/focus_group.h"

namespace glora {

void FocusOrder::Add(QWidget* widget) {
    m_stops.push_back({widget, nullptr});
}

void FocusOrder::Add(FocusGroup* group) {
    m_stops.push_back({nullptr, group});
}

int FocusOrder::StopOf(const QWidget* widget) const {
    if (widget == nullptr) return -1;
    for (std::size_t i = 0; i < m_stops.size(); ++i) {
        const Stop& stop = m_stops[i];
        if (stop.widget == widget || (stop.group != nullptr && stop.group->IndexOf(widget) >= 0))
            return static_cast<int>(i);
    }
    return -1;
}

bool FocusOrder::CanTake(const Stop& stop) {
    if (stop.group != nullptr) return stop.group->CanEnter();
    const QWidget* w = stop.widget;
    return w->isVisibleTo(w->window()) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

void FocusOrder::Give(const Stop& stop, Qt::FocusReason reason) {
    if (stop.group != nullptr) {
        stop.group->Enter(reason);
    } else {
        stop.widget->setFocus(reason);
    }
}

bool FocusOrder::Move(const QWidget* current, bool forward) const {
    const int count = static_cast<int>(m_stops.size());
    if (count == 0) return false;
    const int from = StopOf(current);
    const int step = forward ? 1 : -1;
    // From outside every stop the walk starts just before the first (or after the last) stop.
    int at = from >= 0 ? from : (forward ? count - 1 : 0);
    // From a stop, the other count - 1 stops are tried, so the walk never comes back to it; from
    // outside, all count stops are tried. Example: with 4 stops and current in none, a forward
    // walk starts at 3 and tries 0, 1, 2, 3.
    const int tries = from >= 0 ? count - 1 : count;
    for (int i = 0; i < tries; ++i) {
        at = (at + step + count) % count;
        if (CanTake(m_stops[static_cast<std::size_t>(at)])) {
            Give(m_stops[static_cast<std::size_t>(at)],
                 forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // The only stop that can take the focus keeps it.
    return from >= 0;
}

}  // namespace glora
