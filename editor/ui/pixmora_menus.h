#pragma once

#include <functional>
#include <vector>

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace glora {

// The menus of the editor's main window, with their design captions, shortcuts and language
// text numbers. Items whose commands the program does not have yet are present and disabled.
class PixmoraMenus {
  public:
    explicit PixmoraMenus(QMenuBar* bar);

    // Sets every caption that has a text number from `text` (the activation handler's job).
    void ApplyCaptions(const std::function<QString(int)>& text);

    // An item by its control name: "MnuOpen", "MnuIconSize1", "MnuEditAction0", "mnuRul" ...
    QAction* Action(const QString& name) const { return m_actions.value(name); }
    QMenu* EditMenu() const { return m_editMenu; }
    QMenu* FileMenu() const { return m_fileMenu; }
    QList<QAction*> AllActions() const { return m_actions.values(); }

  private:
    struct Caption {
        QAction* action;
        int text;
        QString suffix;  // kept after the language text (the tab and "Alt+F4" of Exit)
    };

    QAction* Add(QMenu* menu, const QString& name, int text, const QString& design,
                 const QString& shortcut = {}, bool enabled = false);
    QMenu* AddMenu(QMenuBar* bar, const QString& name, int text, const QString& design);
    QMenu* AddSubMenu(QMenu* menu, const QString& name, int text, const QString& design);

    QHash<QString, QAction*> m_actions;
    std::vector<Caption> m_captions;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
};

}  // namespace glora
