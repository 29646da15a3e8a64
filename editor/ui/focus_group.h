#pragma once

#include <functional>
#include <vector>

#include <QObject>

class QKeyEvent;
class QWidget;

namespace glora {

// What a focus group does with the keyboard; see FocusGroup.
struct FocusGroupRules {
    // The member that Tab enters the group at (the current tool, the pressed swatch).
    std::function<int()> entry;
    // The member an arrow key (Qt::Key_Left and so on) leads to from member `from`; `from` itself
    // where the key leads nowhere.
    std::function<int(int from, int key)> neighbour;
    // Space or Enter on member `index`; `shift` when Shift was held.
    std::function<void(int index, bool shift)> activate;
    // Optional: brings member `index` into view before it takes the focus.
    std::function<void(int index)> reveal;
    // Optional: the focus went from the group to another control of the window.
    std::function<void()> leave;
    // Optional: Alt+Down on member `index` opens its drop-down, if it has one.
    std::function<void(int index)> dropDown;
};

// Hand-drawn buttons the keyboard reaches as a single Tab stop: the arrow keys move the focus
// among the members, Space or Enter, alone or with Shift, activates the member that has it, and
// Alt+Down opens its drop-down.
// While a member has the focus these keys go to the group, not to the window's shortcuts for
// them (a selection's nudge and commit).
class FocusGroup : public QObject {
    Q_OBJECT
  public:
    FocusGroup(std::vector<QWidget*> members, FocusGroupRules rules, QObject* parent = nullptr);

    const std::vector<QWidget*>& Members() const { return m_members; }
    // The member's index, or -1.
    int IndexOf(const QWidget* widget) const;
    // Whether the entry member is shown and enabled.
    bool CanEnter() const;
    // Gives the entry member the focus for `reason`.
    void Enter(Qt::FocusReason reason);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Whether the group answers this key (plain arrows, Space or Enter with or without Shift,
    // Alt+Down when there are drop-downs).
    bool GroupKey(const QKeyEvent& event) const;
    // Gives member `index` the focus, revealing it first.
    void Focus(int index, Qt::FocusReason reason);

    std::vector<QWidget*> m_members;
    FocusGroupRules m_rules;
};

}  // namespace glora
