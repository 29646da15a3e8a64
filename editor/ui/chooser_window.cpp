/*
 * A pop-up chooser that lists rows and reports the one chosen. It sizes itself from the chooser
 * shape's twips, widened when the widest row would not fit. m_mouseY, the mouse's client y, is its
 * only changing state and drives both the frame it paints and the row the keys choose:
 * HighlightTop turns it into the frame's top, and the arrow keys set it to a row's top so both
 * paths agree. A mouse release maps its own position to a row directly and closes the window after
 * a choice.
 */
#include "editor/ui/chooser_window.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "common/widgets/image_list.h"
#include "common/widgets/system_colors.h"

namespace glora {

namespace {
constexpr int kTextLeft = 20;   // 300 twips
constexpr int kTextTop = 4;     // 60 twips
constexpr int kFrameInset = 7;  // the frame ends 110 twips before the form's right edge
constexpr int kFirstTop = 2;    // 30 twips
}  // namespace

ChooserWindow::ChooserWindow(ChooserId id, QStringList rows, const cVBALImageList* images,
                             QWidget* owner)
    : QWidget(owner, Qt::Popup | Qt::FramelessWindowHint),
      m_id(id),
      m_rows(std::move(rows)),
      m_images(images) {
    // The shape supplies the object name, the design size in twips, the row count and the first
    // picture number.
    const ChooserShape& shape = Chooser(id);
    setObjectName(QString::fromLatin1(shape.name));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // Tahoma 8.25; the shape chooser keeps the form font at the same size.
    QFont chooserFont = id == ChooserId::kFrmRectMenu ? font() : QFont(QStringLiteral("Tahoma"));
    chooserFont.setPointSizeF(8.25);
    setFont(chooserFont);
    // The design width, or wider where a language's row would not fit whole.
    const QFontMetrics metrics(chooserFont);
    int widest = 0;
    for (const QString& row : m_rows) widest = std::max(widest, metrics.horizontalAdvance(row));
    // For a widest row of 100 pixels this needs 6 + 20 + 100 + 7 + 4 = 137 pixels.
    const int needed = 2 * kFrame + kTextLeft + widest + kFrameInset + 4;
    setFixedSize(std::max(shape.widthTwips / kTwipsPerPixel, needed),
                 shape.heightTwips / kTwipsPerPixel);
}

int ChooserWindow::HighlightTop(int y) const {
    // The limit uses the shape's row count, not the number of rows passed in.
    const int limit = kFirstTop + kRowHeight * (Chooser(m_id).rowCount - 1);
    if (y < 0) return kFirstTop;
    // y 40 gives 17 * 2 + 2 = 36; with 5 rows the frame stops at 2 + 17 * 4 = 70; y -1 gives the
    // first row's 2.
    return std::min(kRowHeight * (y / kRowHeight) + kFirstTop, limit);
}

void ChooserWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect outer = rect();
    p.fillRect(outer, SuiteColor(0xF7DFD6));
    // The fixed dialog border.
    p.setPen(Qt::white);
    p.drawLine(0, 0, outer.right(), 0);
    p.drawLine(0, 0, 0, outer.bottom());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawLine(outer.right(), 0, outer.right(), outer.bottom());
    p.drawLine(0, outer.bottom(), outer.right(), outer.bottom());
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(outer.right() - 1, 1, outer.right() - 1, outer.bottom() - 1);
    p.drawLine(1, outer.bottom() - 1, outer.right() - 1, outer.bottom() - 1);

    // Everything below is drawn in client coordinates, inside the 3-pixel border.
    p.translate(ClientOrigin());
    const int top = HighlightTop(m_mouseY);
    p.setPen(Qt::black);
    // The frame is 16 pixels tall inside each 17-pixel row.
    p.drawRect(0, top, width() - kFrameInset - 1, 15);
    const ChooserShape& shape = Chooser(m_id);
    for (int i = 0; i < m_rows.size(); ++i) {
        // Row i shows picture firstPicture + i, and only when the shape names a first picture and
        // a list was given.
        if (shape.firstPicture != 0 && m_images != nullptr) {
            m_images->DrawImage(p, shape.firstPicture + i, 2, kRowHeight * i + 2);
        }
        p.drawText(QRect(kTextLeft, kRowHeight * i + kTextTop - 2, width() - kTextLeft, kRowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, m_rows[i]);
    }
}

void ChooserWindow::mouseMoveEvent(QMouseEvent* event) {
    // Event positions are in window coordinates; taking off the border gives client y.
    const int y = static_cast<int>(std::nearbyint(event->position().y())) - kFrame;
    if (y == m_mouseY) return;
    // A mouse over the top border counts as the first row.
    m_mouseY = std::max(y, 0);
    update();
}

void ChooserWindow::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint() - ClientOrigin();
    // A release dragged in from outside, or beyond the rows, chooses nothing.
    if (!rect().contains(event->position().toPoint()) || pos.y() < 0) return;
    const int row = pos.y() / kRowHeight;
    if (row >= Chooser(m_id).rowCount) return;
    emit RowChosen(row);
    close();
}

void ChooserWindow::keyPressEvent(QKeyEvent* event) {
    const int rows = Chooser(m_id).rowCount;
    // The framed row comes from the frame itself, so with the mouse never seen (y -1) it is row 0.
    const int row = (HighlightTop(m_mouseY) - kFirstTop) / kRowHeight;
    switch (event->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const int step = event->key() == Qt::Key_Up ? -1 : 1;
            // The frame stands where the mouse would at the top of that row.
            m_mouseY = std::clamp(row + step, 0, rows - 1) * kRowHeight;
            update();
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter with the frame never moved chooses row 0.
            emit RowChosen(row);
            close();
            return;
        case Qt::Key_Escape:
            close();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

}  // namespace glora
