/*
 * Builds the frameless about box: two clickable labels placed by hand, a painted background, and
 * mouse handling that closes the box. ClickLabel accepts both press and release, so the dialog's
 * own release handler, which closes on any button, never sees clicks on the labels. Only the
 * version label's callback closes the box, while the link calls the web-page function.
 */
#include "common/widgets/frm_about.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "common/lang_text.h"
#include "common/suite_links.h"
#include "common/version_option.h"
#include "common/widgets/suite_icons.h"

namespace glora {
namespace {

// A label that answers a click itself, so the click does not reach the box behind it.
class ClickLabel : public QLabel {
  public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> clicked)
        : QLabel(text, parent), m_clicked(std::move(clicked)) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        // The callback runs only when the release lands within the label, so a press dragged off
        // it does nothing.
        if (rect().contains(event->position().toPoint()) && m_clicked) m_clicked();
    }

  private:
    std::function<void()> m_clicked;
};

constexpr std::string_view kPrograms[] = {kPixwright, kGlyphtrawl, kTierpack, kReelpack};

}  // namespace

FrmAbout::FrmAbout(std::function<void()> openWebPage, QWidget* owner, QSize size,
                   const LanguageState* language)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), m_openWebPage(std::move(openWebPage)) {
    // Looks the word up when a language is given. A missing language or an empty result falls back
    // to the English text.
    auto text = [language](int number, const char* english) {
        const std::string word = language != nullptr ? LangText(*language, number) : std::string();
        return word.empty() ? QString::fromUtf8(english) : QString::fromStdString(word);
    };
    m_tagline = text(kTextAboutTagline, "Icons and cursors, made and collected");
    setFixedSize(size);
    // Closing does not delete the box.
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_lblVer = new ClickLabel(
        QString::fromUtf8(SuiteVersion().data(), static_cast<qsizetype>(SuiteVersion().size())),
        this, [this] { accept(); });
    m_lblVer->setObjectName("lblVer");
    QFont verFont("Arial");
    verFont.setPointSize(12);
    verFont.setBold(true);
    m_lblVer->setFont(verFont);
    m_lblVer->setStyleSheet("color: #ff0000; background: transparent;");
    m_lblVer->adjustSize();
    // Right-aligned 24 pixels in from the box's right edge, whatever the version text's width.
    m_lblVer->move(width() - m_lblVer->width() - 24, 72);

    m_label1 = new ClickLabel(text(kTextAboutWebLink, "Glyphoramont on WWW"), this, [this] {
        if (m_openWebPage) m_openWebPage();
    });
    m_label1->setObjectName("Label1");
    QFont linkFont("Tahoma");
    linkFont.setPointSizeF(8.25);
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    m_label1->setFont(linkFont);
    m_label1->setStyleSheet("color: #0000ff; background: transparent;");
    m_label1->setCursor(Qt::PointingHandCursor);
    m_label1->adjustSize();
    // Centred across the box, 18 pixels above its bottom edge.
    m_label1->move((width() - m_label1->width()) / 2, height() - m_label1->height() - 18);
}

void FrmAbout::ShowModal() {
    if (QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        // Centres on the owner's frame geometry, title bar included. Without an owner the box
        // keeps its position.
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    exec();
}

void FrmAbout::paintEvent(QPaintEvent*) {
    // The background picture: a light sky, the suite's name and its four programs.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(250, 252, 255));
    sky.setColorAt(1, QColor(214, 226, 246));
    p.fillRect(rect(), sky);
    p.setPen(QColor(120, 140, 180));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont title("Tahoma");
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(40, 60, 110));
    p.drawText(QRect(24, 22, width() - 48, 48), Qt::AlignLeft | Qt::AlignVCenter, "Glyphoramont");
    QFont small("Tahoma");
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(QColor(70, 80, 100));
    p.drawText(QRect(26, 70, width() - 52, 20), Qt::AlignLeft | Qt::AlignVCenter, m_tagline);

    const int count = static_cast<int>(std::size(kPrograms));
    // The four programs share the width inside 20-pixel margins: at 402 pixels each cell is (402 -
    // 40) / 4 = 90 wide, and its 48-pixel icon starts 21 pixels in.
    const int cell = (width() - 40) / count;
    for (int i = 0; i < count; ++i) {
        const QString name =
            QString::fromLatin1(kPrograms[i].data(), static_cast<qsizetype>(kPrograms[i].size()));
        const int x = 20 + i * cell;
        p.drawPixmap(x + (cell - 48) / 2, 112, SuiteIcon(name).pixmap(48, 48));
        p.drawText(QRect(x, 166, cell, 20), Qt::AlignCenter, name);
    }
}

void FrmAbout::mouseReleaseEvent(QMouseEvent* event) {
    // Any button released on the box, outside the labels, closes it.
    event->accept();
    accept();
}

}  // namespace glora
