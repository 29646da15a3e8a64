/*
 * A foldable box for the side panel. Its header button shows and hides a body widget, which
 * callers fill through the layout returned by Body(). NeededWidth and SetBoxWidth let a caller
 * measure several boxes and give them all the same, wider width.
 */
#include "explorer/ui/folding_box.h"

#include <algorithm>

#include <QFontMetrics>
#include <QFrame>
#include <QVBoxLayout>

#include "common/widgets/tavel_cool_button.h"

namespace glora {

FoldingBox::FoldingBox(bool unfolded, QWidget* parent) : QWidget(parent) {
    // Auto-fill paints the whole box with the palette's window colour set just below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xD6, 0xDF, 0xF7));
    setPalette(pal);
    setFixedWidth(kWidth);
    m_header = new TavelCoolButton(this);
    m_header->SetUseBorders(false);
    m_header->SetButtonBackColor(0xF7DFD6);
    m_header->SetButtonTextColor(0xD97D67);
    QFont bold(QStringLiteral("Tahoma"), 8);
    bold.setBold(true);
    m_header->SetFONT(bold);
    // The header gets its own fixed width, so SetBoxWidth has to change it together with the box.
    m_header->setFixedSize(kWidth, 23);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet(QStringLiteral("color: #677DD9;"));
    m_body = new QWidget;
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(8, 4, 4, 6);
    m_bodyLayout->setSpacing(4);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(line);
    layout->addWidget(m_body);
    m_body->setVisible(unfolded);
    connect(m_header, &TavelCoolButton::CLICKED, this, &FoldingBox::Toggle);
}

bool FoldingBox::Unfolded() const {
    // Uses isHidden rather than isVisible, so the body still counts as unfolded while the box
    // itself is not on screen.
    return !m_body->isHidden();
}

void FoldingBox::Toggle() {
    m_body->setVisible(!Unfolded());
}

int FoldingBox::NeededWidth() const {
    // The layout measures the contents even while the box is folded.
    const int caption =
        QFontMetrics(m_header->FONT()).horizontalAdvance(m_header->CaptionTitle()) + 16;
    // Example: a caption of 90 pixels gives 106; against a body size hint of 140, the answer is
    // 140.
    return std::max(m_bodyLayout->sizeHint().width(), caption);
}

void FoldingBox::SetBoxWidth(int width) {
    setFixedWidth(width);
    // Setting only the box would leave the header at its old fixed width.
    m_header->setFixedWidth(width);
}

}  // namespace glora
