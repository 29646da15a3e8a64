/*
 * Lets the user pick an n-by-n square from a frozen picture of the primary screen. QtScreenGrabber
 * hides the main window, grabs the screen and runs a FrmSnap held on the stack. FrmSnap's Run
 * spins a local event loop until Finish stores a result and quits it. The mouse and keyboard are
 * grabbed for that time so that clicks and Escape reach only this window.
 */
#include "editor/ui/frm_snap.h"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "common/widgets/user_messages.h"
#include "editor/model/screen_capture.h"
#include "editor/ui/image_pixels.h"

namespace glora {

FrmSnap::FrmSnap(const QImage& screen, int n, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      m_screen(screen.convertToFormat(QImage::Format_RGB32)),
      m_n(n) {
    setObjectName("FrmSnap");
    // The window lives on the stack in GrabSquare, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(0, 0, m_screen.width(), m_screen.height());
}

FrmSnap::~FrmSnap() {
    // Releases any grab still held, for a window destroyed without Run finishing.
    if (QWidget::mouseGrabber() == this) releaseMouse();
    if (QWidget::keyboardGrabber() == this) releaseKeyboard();
}

std::optional<Surface> FrmSnap::Run() {
    show();
    raise();
    activateWindow();
    grabMouse();
    grabKeyboard();
    QEventLoop loop;
    // Finish quits this loop through m_loop; the pointer is cleared again once the loop returns.
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    releaseMouse();
    releaseKeyboard();
    hide();
    return m_result;
}

void FrmSnap::Finish(std::optional<Surface> result) {
    m_result = std::move(result);
    if (m_loop != nullptr) m_loop->quit();
}

void FrmSnap::MoveSquare(QPoint pointer) {
    // The square's corner is clamped to the limits CaptureCursorLimits gives for this screen and
    // size, which keeps the square on the picture.
    const CaptureLimits limits = CaptureCursorLimits(m_screen.width(), m_screen.height(), m_n);
    m_square = QPoint(std::clamp(pointer.x(), limits.left, limits.right),
                      std::clamp(pointer.y(), limits.top, limits.bottom));
    update();
}

void FrmSnap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, m_screen);
    // Dotted in inverting mode so it shows on any picture.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    // The outline is n + 1 wide, so n pixels lie inside it.
    p.drawRect(m_square.x(), m_square.y(), m_n + 1, m_n + 1);
}

void FrmSnap::mouseMoveEvent(QMouseEvent* event) {
    MoveSquare(event->position().toPoint());
}

void FrmSnap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        Finish(std::nullopt);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // Moves the square to the release point first, so the copy matches where the button was let
    // go.
    MoveSquare(event->position().toPoint());
    const auto [x, y] = CaptureOrigin(m_square.x(), m_square.y());
    Finish(SurfaceFromImage(m_screen.copy(x, y, m_n, m_n)));
}

void FrmSnap::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Finish(std::nullopt);
        return;
    }
    QWidget::keyPressEvent(event);
}

std::optional<Surface> QtScreenGrabber::GrabSquare(int n) {
    const bool wasVisible = m_window != nullptr && m_window->isVisible();
    if (wasVisible) m_window->hide();
    // Lets the hide take effect before the screen is read.
    QApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap shot = screen != nullptr ? screen->grabWindow(0) : QPixmap();
    std::optional<Surface> result;
    // The shot must be at least n + 2 a side, room for the square and its outline.
    if (shot.isNull() || shot.width() < n + 2 || shot.height() < n + 2) {
        if (wasVisible) m_window->show();
        m_messages.Show(LangText(m_language, 294), m_window->windowTitle().toStdString(),
                        MessageIcon::kWarning, MessageButtons::kOk);
        return std::nullopt;
    }
    {
        FrmSnap snap(shot.toImage(), n);
        result = snap.Run();
    }
    if (wasVisible) m_window->show();
    return result;
}

}  // namespace glora
