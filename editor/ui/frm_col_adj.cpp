/*
 * Builds the colour adjustment dialog by hand: four inverted vertical scroll bars with titles and
 * value labels, a preview label showing the adjuster's rendering of a base surface, and three link
 * labels. Each bar change updates its value label and passes the value to the ColorAdjuster, and
 * the preview is rendered again when the adjuster reports a change. Ok and Close only set
 * m_adjustOk and end the dialog; QtColorAdjustDialog runs it modally and returns that flag. Texts
 * come from the language state and are reloaded on each activation.
 */
#include "editor/ui/frm_col_adj.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include "common/lang_text.h"
#include "common/widgets/link_label.h"
#include "common/widgets/surface_image.h"
#include "editor/model/color_adjust.h"

namespace glora {
namespace {

constexpr int kTextCaption = 144;
constexpr int kTextFirstBar = 145;  // brightness, red, green, blue
constexpr int kTextReset = 149;
constexpr int kTextClose = 150;
// The preview frame's background.
const QColor kFrameBack(0xB8, 0xB8, 0xFC);
// The preview frame, which lies inside the sunken outline that paintEvent draws from (123, 8) to
// (177, 62).
constexpr QRect kFrameRect(124, 9, 52, 52);

}  // namespace

FrmColAdj::FrmColAdj(const LanguageState& language, ColorAdjuster& adjuster, const Surface& preview,
                     QWidget* parent)
    : QDialog(parent), m_language(language), m_adjuster(adjuster), m_base(preview) {
    setObjectName("FrmColAdj");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(300, 236);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setGeometry(kFrameRect);
    m_picture1->setAutoFillBackground(true);
    QPalette framePal = m_picture1->palette();
    framePal.setColor(QPalette::Window, kFrameBack);
    m_picture1->setPalette(framePal);
    const int n = adjuster.Size();
    // The smaller the icon, the larger the top-left inset: 48 gets 2, 32 gets 10, 16 gets 18. Each
    // then sits centred in the 52-pixel frame, for example 18 + 16 + 18 = 52.
    const int inset = n >= 48 ? 2 : n >= 32 ? 10 : 18;
    m_shadeAt = QPoint(inset, inset);
    m_picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture1->setContentsMargins(inset, inset, 0, 0);

    const char* names[] = {"VsbBrightness", "VsbRed", "VsbGreen", "VsbBlue"};
    const char* labels[] = {"LblBrightness", "LblRed", "LblGreen", "LblBlue"};
    for (int i = 0; i < 4; ++i) {
        // Bars are 70 pixels apart from x = 24; the title, the bar and the value label share a
        // centre near x + 19.
        const int x = 24 + i * 70;
        auto* title = new QLabel(this);
        title->setObjectName(QStringLiteral("Label1_%1").arg(i));
        title->setGeometry(x - 14, 70, 66, 18);
        title->setAlignment(Qt::AlignCenter);
        auto* bar = new QScrollBar(Qt::Vertical, this);
        bar->setObjectName(QString::fromLatin1(names[i]));
        bar->setGeometry(x + 10, 90, 17, 100);
        bar->setRange(kAdjBarMin, kAdjBarMax);
        bar->setSingleStep(kAdjBarStep);
        bar->setPageStep(kAdjBarStep);
        // 255 at the top.
        bar->setInvertedAppearance(true);
        // Inverting the controls as well keeps the arrow keys and the wheel moving the thumb in
        // the direction it appears to go.
        bar->setInvertedControls(true);
        // Set before the valueChanged connection below, so this initial 0 never reaches
        // BarChanged.
        bar->setValue(0);
        auto* value = new QLabel(QStringLiteral("0"), this);
        value->setObjectName(QString::fromLatin1(labels[i]));
        value->setGeometry(x - 4, 192, 46, 16);
        value->setAlignment(Qt::AlignCenter);
        m_titles[static_cast<std::size_t>(i)] = title;
        m_bars[static_cast<std::size_t>(i)] = bar;
        m_values[static_cast<std::size_t>(i)] = value;
        connect(bar, &QScrollBar::valueChanged, this, [this, i](int v) { BarChanged(i, v); });
    }
    m_cmdReset = new LinkLabel(QString(), this);
    m_cmdReset->setObjectName("CmdReset");
    m_cmdReset->setGeometry(12, 212, 90, 18);
    m_cmdCancel = new LinkLabel(QString(), this);
    m_cmdCancel->setObjectName("CmdCancel");
    m_cmdCancel->setGeometry(150, 212, 80, 18);
    m_cmdOk = new LinkLabel(QString(), this);
    m_cmdOk->setObjectName("CmdOk");
    m_cmdOk->setGeometry(240, 212, 50, 18);
    connect(m_cmdReset, &LinkLabel::Click, this, [this] {
        m_adjuster.Reset();
        // The blocker keeps each reset from reaching BarChanged, which would feed the adjuster
        // four more changes; the adjuster is reset once, and the labels and preview are refreshed
        // by hand.
        for (QScrollBar* bar : m_bars) {
            const QSignalBlocker quiet(bar);
            bar->setValue(0);
        }
        for (QLabel* value : m_values) value->setText(QStringLiteral("0"));
        ShowPreview();
    });
    connect(m_cmdCancel, &LinkLabel::Click, this, [this] {
        m_adjustOk = false;
        reject();
    });
    connect(m_cmdOk, &LinkLabel::Click, this, [this] {
        m_adjustOk = true;
        accept();
    });
    ShowPreview();
    Form_Activate();
}

void FrmColAdj::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    for (int i = 0; i < 4; ++i)
        m_titles[static_cast<std::size_t>(i)]->setText(text(kTextFirstBar + i));
    m_cmdReset->setText(text(kTextReset));
    m_cmdCancel->setText(text(kTextClose));
    m_cmdOk->setText(text(kTextOk));
}

bool FrmColAdj::event(QEvent* event) {
    // Texts are reloaded on every activation, so a language change shows the next time the dialog
    // is activated.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

void FrmColAdj::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    qDrawShadeRect(&p, QRect(QPoint(123, 8), QPoint(177, 62)), palette(), /*sunken=*/true, 1);
}

void FrmColAdj::BarChanged(int i, int value) {
    m_values[static_cast<std::size_t>(i)]->setText(QString::number(value));
    // The preview is rendered again only when the adjuster reports that the value changed
    // something.
    if (m_adjuster.Change(static_cast<AdjBar>(i), value)) ShowPreview();
}

void FrmColAdj::ShowPreview() {
    m_shade = ToQImage(m_adjuster.Preview(m_base));
    m_picture1->setPixmap(QPixmap::fromImage(m_shade));
}

bool QtColorAdjustDialog::AdjustColors(ColorAdjuster& adjuster, const Surface& preview) {
    FrmColAdj dialog(m_language, adjuster, preview, m_parent);
    dialog.exec();
    // Close leaves the adjuster with whatever bar values were set; only the returned flag differs.
    return dialog.AdjustOk();
}

}  // namespace glora
