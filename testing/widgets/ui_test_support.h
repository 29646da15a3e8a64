#pragma once

#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"

namespace glora::test {

// A language file of its own in a fresh folder.
class TestLanguage {
  public:
    explicit TestLanguage(const std::string& body) {
        // A unique name, not one made from an address: test programs run side by side, and
        // under a sanitizer their heaps hand out the same addresses.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "glora-ui-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        m_folder = pattern;
        Write(body);
        m_state.LangFile = "test.lng";
        m_state.Folders = {m_folder};
    }
    ~TestLanguage() {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    void Write(const std::string& body) {
        std::ofstream(m_folder / "test.lng", std::ios::trunc) << "[main]\n" << body;
    }
    const LanguageState& State() const { return m_state; }
    LanguageState& State() { return m_state; }
    const std::filesystem::path& Folder() const { return m_folder; }

  private:
    std::filesystem::path m_folder;
    LanguageState m_state;
};

// Message boxes answered by the test; every question is recorded.
class ScriptedMessages : public UserMessages {
  public:
    struct Shown {
        std::string text;
        std::string title;
        MessageIcon icon;
        MessageButtons buttons = MessageButtons::kOk;
    };
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) override {
        shown.push_back({text, title, icon, buttons});
        return answer;
    }
    MessageAnswer answer = MessageAnswer::kCancel;
    std::vector<Shown> shown;
};

// Mouse events delivered straight to a widget (pos in its pixels).
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
inline void Press(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseButtonPress, pos, b, b);
}
inline void Release(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}
inline void Drag(QWidget* w, QPoint pos, Qt::MouseButton held = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
inline void Click(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    Press(w, pos, b);
    Release(w, pos, b);
}

// Answers the modal dialogs a command opens, in order: each step runs once a modal window of its
// type shows, and must close it. A modal window that no step expects is rejected and counted
// (with its title, and a message box's text, in `unexpectedSeen`), so a wrong dialog fails the
// test instead of hanging it.
class ModalScript {
  public:
    ModalScript() {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    // Steps given whole: each gets the modal window and answers true once it has dealt with it.
    explicit ModalScript(std::deque<std::function<bool(QWidget*)>> steps) : ModalScript() {
        m_steps = std::move(steps);
    }
    template <typename Dialog>
    void Then(std::function<void(Dialog*)> step) {
        m_steps.push_back([step](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog == nullptr) return false;
            step(dialog);
            return true;
        });
    }
    bool Done() const { return m_steps.empty(); }
    int unexpected = 0;
    QStringList unexpectedSeen;

  private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (!m_steps.empty() && m_steps.front()(modal)) {
            m_steps.pop_front();
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            ++unexpected;
            auto* box = qobject_cast<QMessageBox*>(modal);
            unexpectedSeen.push_back(dialog->windowTitle() + QLatin1Char(' ') +
                                     (box != nullptr ? box->text() : QString()));
            dialog->reject();
        }
    }
    std::deque<std::function<bool(QWidget*)>> m_steps;
    QTimer m_timer;
};

// Types `path` into a Qt file dialog and confirms it, as a user does. (selectFile leaves the name
// box alone while it has the focus.)
inline void AnswerFileDialog(QFileDialog* dialog, const std::filesystem::path& path) {
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (name != nullptr) name->setText(QString::fromStdString(path.string()));
    static_cast<QDialog*>(dialog)->accept();
}

// Lets events run for `ms` milliseconds or until `done` answers true.
inline bool WaitFor(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

}  // namespace glora::test
