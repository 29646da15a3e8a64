/*
 * Helpers for UI tests. TestLanguage writes a language file into its own temporary folder and
 * keeps a LanguageState that points at that file. ScriptedMessages records every message box it is
 * asked to show and returns a preset answer. The mouse functions build mouse events and send them
 * straight to a widget, so the widget has handled each one before the call returns.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "common/lang_text.h"
#include "editor/ui/user_messages.h"

namespace glora::testing {

// A language file of its own in a fresh folder.
class TestLanguage {
  public:
    explicit TestLanguage(const std::string& body) {
        // The folder name uses this object's address, so two TestLanguage objects alive at the
        // same time get different folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("pixwright-ui-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(m_folder);
        // Write runs before m_state is filled, but it only needs m_folder, which is already set.
        Write(body);
        m_state.LangFile = "test.lng";
        m_state.Folders = {m_folder};
    }
    ~TestLanguage() {
        // The error_code overload of remove_all keeps a failed cleanup from throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    void Write(const std::string& body) {
        // The file is truncated and begins with "[main]\n", so each call replaces the whole body.
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(m_folder / "test.lng", std::ios::trunc) << "[main]\n" << body;
    }
    const LanguageState& State() const { return m_state; }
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
    };
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons) override {
        // Every call is recorded in order, and the buttons argument is ignored. The reply is
        // whatever `answer` holds, which is kCancel unless the test changes it.
        shown.push_back({text, title, icon});
        return answer;
    }
    MessageAnswer answer = MessageAnswer::kCancel;
    std::vector<Shown> shown;
};

// Mouse events delivered straight to a widget (pos in its pixels).
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    // The event carries the local position and the matching global position from mapToGlobal.
    // sendEvent delivers it synchronously, without going through the event queue.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
inline void Press(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    SendMouse(w, QEvent::MouseButtonPress, pos, b, b);
}
inline void Release(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    // A release reports no buttons still held, which is what a real button release reports.
    SendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}
inline void Drag(QWidget* w, QPoint pos, Qt::MouseButton held = Qt::LeftButton) {
    // A move names no button of its own; `held` lists the buttons that are down during the drag.
    SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
inline void Click(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    Press(w, pos, b);
    Release(w, pos, b);
}

}  // namespace glora::testing
