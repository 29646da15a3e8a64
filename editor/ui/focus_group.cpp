#include "editor/ui/focus_group.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace glora {

namespace {

bool IsArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool IsActivation(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

FocusGroup::FocusGroup(std::vector<QWidget*> members, FocusGroupRules rules, QObject* parent)
    : QObject(parent), m_members(std::move(members)), m_rules(std::move(rules)) {
    for (QWidget* member : m_members) {
        // Tab and the arrows reach the members; a click leaves the focus where it is.
        member->setFocusPolicy(Qt::TabFocus);
        member->installEventFilter(this);
    }
}

bool FocusGroup::GroupKey(const QKeyEvent& event) const {
    // The number pad's arrows and Enter carry the keypad modifier.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Down && mods == Qt::AltModifier) return bool(m_rules.dropDown);
    if (IsArrow(event.key())) return mods == Qt::NoModifier;
    if (IsActivation(event.key())) return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    return false;
}

int FocusGroup::IndexOf(const QWidget* widget) const {
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        if (m_members[i] == widget) return static_cast<int>(i);
    }
    return -1;
}

bool FocusGroup::CanEnter() const {
    const int entry = m_rules.entry();
    if (entry < 0 || entry >= static_cast<int>(m_members.size())) return false;
    const QWidget* member = m_members[static_cast<std::size_t>(entry)];
    // A member scrolled out of its panel is brought into view on entry.
    return member->isVisibleTo(member->window()) && member->isEnabled();
}

void FocusGroup::Enter(Qt::FocusReason reason) {
    Focus(m_rules.entry(), reason);
}

void FocusGroup::Focus(int index, Qt::FocusReason reason) {
    if (index < 0 || index >= static_cast<int>(m_members.size())) return;
    if (m_rules.reveal) m_rules.reveal(index);
    m_members[static_cast<std::size_t>(index)]->setFocus(reason);
}

bool FocusGroup::eventFilter(QObject* watched, QEvent* event) {
    const int index = IndexOf(qobject_cast<QWidget*>(watched));
    if (index < 0) return false;
    if (event->type() == QEvent::FocusOut && m_rules.leave) {
        // The focus widget is already the new one; a window going to the back is no leaving.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            IndexOf(QApplication::focusWidget()) < 0)
            m_rules.leave();
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        if (!GroupKey(*static_cast<QKeyEvent*>(event))) return false;
        // Taken here, the key arrives as a key press instead of running a shortcut.
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!GroupKey(key)) return false;
    if ((key.modifiers() & Qt::AltModifier) != 0) {
        m_rules.dropDown(index);
    } else if (IsArrow(key.key())) {
        const int next = m_rules.neighbour(index, key.key());
        // Moving with the arrows is keyboard navigation like Tab: the focus mark follows.
        if (next != index) Focus(next, Qt::TabFocusReason);
    } else if (!key.isAutoRepeat()) {
        m_rules.activate(index, (key.modifiers() & Qt::ShiftModifier) != 0);
    }
    return true;
}

}  // namespace glora
