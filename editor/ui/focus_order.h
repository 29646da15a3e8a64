#pragma once

#include <vector>

#include <QtCore/qnamespace.h>

class QWidget;

namespace glora {

class FocusGroup;

// A window's Tab order as a list of stops, each a single widget or a focus group. Tab and
// Shift+Tab go to the next or previous stop that can take the focus, round the end of the list;
// from a widget in no stop, Tab starts at the first stop and Shift+Tab at the last.
class FocusOrder {
  public:
    void Add(QWidget* widget);
    void Add(FocusGroup* group);

    // Moves the focus on from `current` (may be null). False when `current` is in no stop and no
    // stop can take the focus.
    bool Move(const QWidget* current, bool forward) const;

  private:
    struct Stop {
        QWidget* widget = nullptr;
        FocusGroup* group = nullptr;
    };
    int StopOf(const QWidget* widget) const;
    static bool CanTake(const Stop& stop);
    static void Give(const Stop& stop, Qt::FocusReason reason);

    std::vector<Stop> m_stops;
};

}  // namespace glora
