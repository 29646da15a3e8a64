#pragma once

#include <optional>

#include <QImage>
#include <QWidget>

#include "common/lang_text.h"
#include "editor/model/effect_dialogs.h"

class QEventLoop;

namespace glora {

class UserMessages;

// The screen capture's full-screen window: a frozen picture of the screen with a dotted square
// of the icon's size that follows the mouse (kept on the screen); a left click takes the pixels
// inside the square. Escape or a right click cancels. The pointer is grabbed while it shows and
// always released.
class FrmSnap : public QWidget {
    Q_OBJECT
  public:
    FrmSnap(const QImage& screen, int n, QWidget* parent = nullptr);
    ~FrmSnap() override;

    // Shows the window and waits for the click; nothing when cancelled.
    std::optional<Surface> Run();
    // The square's top-left corner (its outline) as it is now.
    QPoint SquarePosition() const { return m_square; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MoveSquare(QPoint pointer);
    void Finish(std::optional<Surface> result);

    QImage m_screen;
    int m_n;
    QPoint m_square;
    std::optional<Surface> m_result;
    QEventLoop* m_loop = nullptr;
};

// Screen Capture: hides `window`, reads the primary screen, lets the user choose the square and
// shows `window` again. Where the screen cannot be read (a session that does not allow it) the
// user is told so and nothing changes.
class QtScreenGrabber : public ScreenGrabber {
  public:
    QtScreenGrabber(const LanguageState& language, UserMessages& messages, QWidget* window)
        : m_language(language), m_messages(messages), m_window(window) {}
    std::optional<Surface> GrabSquare(int n) override;

  private:
    const LanguageState& m_language;
    UserMessages& m_messages;
    QWidget* m_window;
};

}  // namespace glora
