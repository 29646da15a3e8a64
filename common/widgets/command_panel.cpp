/*
 * Draws the side panel as a white widget with a heading button over a column of rows, each a
 * picture beside a link label. AddCommand inserts a row, lays out every row again and grows the
 * open height. FitTexts widens the panel and its labels to fit the current texts, and ToggleFold
 * switches between the open height and the heading alone. The event filter catches a click on a
 * row's picture and emits the label's Click, so both parts run the same command.
 */
#include "common/widgets/command_panel.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>

namespace glora {
namespace {

constexpr int kPanelWidth = 150;
constexpr int kHeadingHeight = 25;
constexpr int kRowHeight = 22;
constexpr int kPictureSize = 16;
// Label text starts after an 8-pixel gap, the 16-pixel picture and a 6-pixel gap, at x = 30.
constexpr int kLabelLeft = 8 + kPictureSize + 6;
constexpr int kLabelRightMargin = 4;
// The heading's text colour, &H00BBGGRR.
constexpr std::int32_t kHeadingTextColor = 14253415;

}  // namespace

CommandPanel::CommandPanel(int openHeight, QWidget* parent)
    : QWidget(parent), m_openHeight(openHeight), m_heading(new TavelCoolButton(this)) {
    // The panel starts open at the requested height; PlaceRows may raise it.
    setFixedSize(kPanelWidth, openHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    setPalette(p);
    m_heading->setGeometry(0, 0, kPanelWidth, kHeadingHeight);
    m_heading->SetButtonTextColor(kHeadingTextColor);
    QFont bold = m_heading->FONT();
    bold.setBold(true);
    m_heading->SetFONT(bold);
    connect(m_heading, &TavelCoolButton::CLICKED, this, &CommandPanel::ToggleFold);
    ShowFoldPicture();
}

void CommandPanel::ShowFoldPicture() {
    // Open, the heading offers to hide the commands; folded, to show them.
    const auto arrow =
        IsFolded() ? QStyle::SP_TitleBarUnshadeButton : QStyle::SP_TitleBarShadeButton;
    m_heading->SetButtonIcon(style()->standardIcon(arrow).pixmap(12, 12));
}

LinkLabel* CommandPanel::AddCommand(const QIcon& picture, bool exitCommand,
                                    const LinkLabel* before) {
    auto* icon = new QLabel(this);
    icon->setPixmap(picture.pixmap(kPictureSize, kPictureSize));
    icon->setCursor(Qt::PointingHandCursor);
    // The panel watches each picture's mouse events so that a click on the picture acts as a click
    // on its label.
    icon->installEventFilter(this);
    auto* label = new LinkLabel(QString(), this);
    QPalette p = label->palette();
    if (exitCommand) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        p.setColor(QPalette::WindowText, QColor(0, 0x80, 0));
    }
    // A command that cannot be used now is grey, as a disabled label is.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    label->setPalette(p);
    // With before null, or naming no row, find_if gives end and the row goes last.
    auto at = std::find_if(m_rows.begin(), m_rows.end(),
                           [before](const Row& row) { return row.label == before; });
    m_rows.insert(at, {label, icon});
    PlaceRows();
    return label;
}

void CommandPanel::PlaceRows() {
    const bool folded = IsFolded();
    // Rows start 6 pixels below the heading and sit 22 pixels apart, so the third row is at 31 + 2
    // * 22 = 75.
    int y = kHeadingHeight + 6;
    for (const Row& row : m_rows) {
        row.picture->setGeometry(8, y, kPictureSize, kPictureSize);
        row.label->setGeometry(kLabelLeft, y, width() - kLabelLeft - kLabelRightMargin,
                               kPictureSize);
        y += kRowHeight;
    }
    // The open height never shrinks and leaves 4 pixels below the last row: six rows end at 31 + 6
    // * 22 = 163, which calls for 167.
    m_openHeight = std::max(m_openHeight, y + 4);
    // A folded panel keeps the heading height; the new open height takes effect when it next
    // opens.
    if (!folded) setFixedHeight(m_openHeight);
}

void CommandPanel::FitTexts() {
    // The search starts from the design width, so the panel never becomes narrower than that.
    int width = kPanelWidth;
    for (const Row& row : m_rows) {
        width = std::max(width, kLabelLeft + row.label->sizeHint().width() + kLabelRightMargin);
    }
    // The heading's caption starts near its left edge and leaves room for the fold picture.
    const QFontMetrics heading(m_heading->FONT());
    width = std::max(width, heading.horizontalAdvance(m_heading->CaptionTitle()) + 48);
    setFixedWidth(width);
    m_heading->setGeometry(0, 0, width, kHeadingHeight);
    for (const Row& row : m_rows) {
        // Labels keep their y; only their width follows the panel.
        row.label->setGeometry(kLabelLeft, row.label->y(), width - kLabelLeft - kLabelRightMargin,
                               kPictureSize);
    }
}

// Every row with that label is changed; a label that is not in the panel changes nothing.
void CommandPanel::SetCommandEnabled(LinkLabel* command, bool enabled) {
    for (const Row& row : m_rows) {
        if (row.label == command) {
            row.label->setEnabled(enabled);
            row.picture->setEnabled(enabled);
        }
    }
}

void CommandPanel::ToggleFold() {
    // IsFolded compares the current height with the open height, so the fold state needs no flag
    // of its own.
    setFixedHeight(IsFolded() ? m_openHeight : kHeadingHeight);
    ShowFoldPicture();
}

bool CommandPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const Row& row : m_rows) {
            // Only an enabled picture emits, so a greyed command does nothing when its picture is
            // clicked either.
            if (row.picture == watched && row.picture->isEnabled()) emit row.label->Click();
        }
    }
    // The base result lets the event carry on to the picture itself.
    return QWidget::eventFilter(watched, event);
}

}  // namespace glora
