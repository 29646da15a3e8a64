/*
 * Add-text dialog that draws typed text into an icon-sized preview and, on Ok, turns that preview
 * into selection planes. Every control change, the position bars and clicks into the preview all
 * lead to DrawTextPreview. DrawTextPreview rebuilds m_preview from scratch, so the preview always
 * matches the state Ok converts. Layout is done by LayoutText, with Qt's font metrics as the width
 * measure, and the colour is chosen through an injected chooser. QtTextDialog runs the dialog
 * modally and answers its result, which stays empty on Cancel or on blank text.
 */
#include "editor/ui/frm_txt.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "common/lang_text.h"
#include "common/widgets/link_label.h"
#include "editor/model/text_layout.h"
#include "editor/ui/image_pixels.h"

namespace glora {
namespace {

// Caption numbers in the language table; the four style captions follow kTextFirstStyle in order.
constexpr int kTextCaption = 162;
constexpr int kTextPreview = 163;
constexpr int kTextX = 164;
constexpr int kTextY = 165;
constexpr int kTextColor = 166;
constexpr int kTextCancel = 167;
constexpr int kTextFirstStyle = 199;  // regular, bold, italic, bold italic
// Frame around the preview, in dialog coordinates; the preview label is centred inside it.
constexpr QRect kFrameRect(200, 24, 60, 60);

// Builds a vertical position bar running from 0 to 50; inverting the controls too makes keys and
// the wheel follow the flipped direction.
QScrollBar* PositionBar(QWidget* parent, const char* name) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setRange(0, 50);
    bar->setInvertedAppearance(true);  // 50 at the top
    bar->setInvertedControls(true);
    return bar;
}

}  // namespace

FrmTxt::FrmTxt(const LanguageState& language, int iconSize, ColorChooser chooseColor,
               QWidget* parent)
    : QDialog(parent),
      m_language(language),
      m_iconSize(iconSize),
      m_chooseColor(std::move(chooseColor)) {
    setObjectName("FrmTxt");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(400, 220);

    m_cboFonts = new QComboBox(this);
    m_cboFonts->setObjectName("CboFonts");
    m_cboFonts->setGeometry(8, 8, 150, 22);
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    m_cboFonts->addItems(families);
    m_cboSize = new QComboBox(this);
    m_cboSize->setObjectName("CboSize");
    m_cboSize->setGeometry(8, 34, 60, 22);
    m_cboSize->addItems({"7", "8", "10", "12", "14", "16", "20", "24"});
    m_cboStyle = new QComboBox(this);
    m_cboStyle->setObjectName("CboStyle");
    m_cboStyle->setGeometry(74, 34, 84, 22);
    // Four empty items whose texts Form_Activate fills in; their indices are the style that
    // PreviewFont decodes.
    for (int i = 0; i < 4; ++i) m_cboStyle->addItem(QString());
    m_txt = new QPlainTextEdit(this);
    m_txt->setObjectName("Txt");
    m_txt->setGeometry(8, 60, 180, 120);
    m_txt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_label1 = new QLabel(this);
    m_label1->setGeometry(200, 6, 100, 16);
    m_picture1 = new QLabel(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setGeometry(kFrameRect);
    m_picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picPreview = new QLabel(m_picture1);
    m_picPreview->setObjectName("picPreview");
    // Centres the preview in the frame: with a 60-pixel frame and a 32-pixel icon, the corner is
    // at 30 - 16 - 1 = 13.
    m_picPreview->setGeometry(kFrameRect.width() / 2 - iconSize / 2 - 1,
                              kFrameRect.height() / 2 - iconSize / 2 - 1, iconSize, iconSize);
    // The filter turns a left click in the preview into bar positions.
    m_picPreview->installEventFilter(this);

    m_label3 = new QLabel(this);
    m_label3->setGeometry(272, 4, 58, 32);
    m_label3->setWordWrap(true);
    m_vsX = PositionBar(this, "vsX");
    m_vsX->setGeometry(284, 38, 17, 60);
    m_lblX = new QLabel(QStringLiteral("00"), this);
    m_lblX->setObjectName("lblX");
    m_lblX->setGeometry(284, 100, 30, 16);
    m_label4 = new QLabel(this);
    m_label4->setGeometry(334, 4, 58, 32);
    m_label4->setWordWrap(true);
    m_vsY = PositionBar(this, "vsY");
    m_vsY->setGeometry(346, 38, 17, 60);
    m_lblY = new QLabel(QStringLiteral("00"), this);
    m_lblY->setObjectName("lblY");
    m_lblY->setGeometry(346, 100, 30, 16);

    m_cmdColor = new LinkLabel(QString(), this);
    m_cmdColor->setObjectName("CmdColor");
    m_cmdColor->setGeometry(200, 130, 150, 18);
    m_cmdOk = new LinkLabel(QString(), this);
    m_cmdOk->setObjectName("CmdOk");
    m_cmdOk->setGeometry(200, 190, 50, 18);
    m_cmdCancel = new LinkLabel(QString(), this);
    m_cmdCancel->setObjectName("CmdCancel");
    m_cmdCancel->setGeometry(260, 190, 90, 18);

    // "arial" when there is one; on most systems the default sans family instead.
    int font = -1;
    // Case-insensitive match that stops at the first hit.
    for (int i = 0; i < m_cboFonts->count() && font < 0; ++i) {
        if (m_cboFonts->itemText(i).toLower() == QStringLiteral("arial")) font = i;
    }
    if (font < 0)
        font = m_cboFonts->findText(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    // findText answers -1 when the system family is not listed, and then the first family is
    // chosen.
    m_cboFonts->setCurrentIndex(std::max(font, 0));
    m_cboSize->setCurrentIndex(1);  // 8
    m_cboStyle->setCurrentIndex(0);

    auto redraw = [this] { DrawTextPreview(); };
    connect(m_cboFonts, &QComboBox::currentIndexChanged, this, redraw);
    connect(m_cboSize, &QComboBox::currentIndexChanged, this, redraw);
    connect(m_cboStyle, &QComboBox::currentIndexChanged, this, redraw);
    connect(m_txt, &QPlainTextEdit::textChanged, this, redraw);
    connect(m_vsX, &QScrollBar::valueChanged, this, [this](int v) {
        // Shown as two digits; for example, 5 appears as "05".
        m_lblX->setText(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
        DrawTextPreview();
    });
    connect(m_vsY, &QScrollBar::valueChanged, this, [this](int v) {
        m_lblY->setText(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
        DrawTextPreview();
    });
    connect(m_cmdColor, &LinkLabel::Click, this, [this] {
        if (!m_chooseColor) return;
        // The chooser starts from the current text colour and answers nothing when cancelled,
        // which leaves both colours as they were.
        const QColor now = m_textColor;
        const std::optional<Color> chosen = m_chooseColor(
            Rgb(static_cast<std::uint8_t>(now.red()), static_cast<std::uint8_t>(now.green()),
                static_cast<std::uint8_t>(now.blue())),
            this);
        if (!chosen) return;
        m_textColor = QColor(RedOf(*chosen), GreenOf(*chosen), BlueOf(*chosen));
        // White text is shown on black.
        m_background = *chosen == kWhite ? QColor(Qt::black) : QColor(Qt::white);
        DrawTextPreview();
    });
    connect(m_cmdOk, &LinkLabel::Click, this, [this] {
        // Blank text ends the dialog as a cancel, with no result.
        if (IsBlankText(m_txt->toPlainText().toStdString())) {
            reject();
            return;
        }
        // Redrawn so that the planes come from exactly the current controls.
        DrawTextPreview();
        TextPlanes planes;
        const QRgb back = m_background.rgb();
        // Splits the preview against its background colour into the mask and image planes.
        PlanesFromTextPreview(
            SurfaceFromImage(m_preview),
            Rgb(static_cast<std::uint8_t>(qRed(back)), static_cast<std::uint8_t>(qGreen(back)),
                static_cast<std::uint8_t>(qBlue(back))),
            planes.mask, planes.image);
        m_result = std::move(planes);
        accept();
    });
    connect(m_cmdCancel, &LinkLabel::Click, this, &QDialog::reject);
    Form_Activate();
    DrawTextPreview();
}

void FrmTxt::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    for (int i = 0; i < 4; ++i) m_cboStyle->setItemText(i, text(kTextFirstStyle + i));
    m_label1->setText(text(kTextPreview));
    m_label3->setText(text(kTextX));
    m_label4->setText(text(kTextY));
    m_cmdColor->setText(text(kTextColor));
    m_cmdCancel->setText(text(kTextCancel));
    m_cmdOk->setText(text(kTextOk));
}

bool FrmTxt::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

bool FrmTxt::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picPreview && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Click coordinates in the preview label are icon pixels; setValue clamps them to the
            // bars' range of 0 to 50, and each change redraws through the bars' signals.
            m_vsY->setValue(static_cast<int>(std::nearbyint(mouse->position().y())));
            m_vsX->setValue(static_cast<int>(std::nearbyint(mouse->position().x())));
            // The press is consumed so that the label does not handle it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QFont FrmTxt::PreviewFont() const {
    QFont font(m_cboFonts->currentText());
    font.setPointSize(m_cboSize->currentText().toInt());
    const int style = m_cboStyle->currentIndex();
    // Style index 0 is regular, 1 bold, 2 italic and 3 bold italic.
    font.setBold(style == 1 || style == 3);
    font.setItalic(style == 2 || style == 3);
    // Smoothed edges would add pixels of blended colours to the icon.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void FrmTxt::DrawTextPreview() {
    // A fresh image each time, so nothing from an earlier drawing survives.
    m_preview = QImage(m_iconSize, m_iconSize, QImage::Format_RGB32);
    m_preview.fill(m_background);
    const QFont font = PreviewFont();
    QPainter p(&m_preview);
    p.setFont(font);
    p.setPen(m_textColor);
    // Metrics use the image as the device, so measured widths match what the painter draws.
    const QFontMetrics metrics(font, &m_preview);
    const std::string text = m_txt->toPlainText().toStdString();
    // LayoutText places the lines from the bar positions and the point size, measuring widths with
    // horizontalAdvance.
    const std::vector<TextLine> lines =
        LayoutText(text, m_iconSize, m_vsX->value(), m_vsY->value(),
                   m_cboSize->currentText().toInt(), [&metrics](std::string_view s) {
                       return metrics.horizontalAdvance(
                           QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
                   });
    for (const TextLine& line : lines) {
        // drawText places text on its baseline, so the ascent is added to the line's y.
        p.drawText(line.x, line.y + metrics.ascent(), QString::fromStdString(line.text));
    }
    p.end();
    m_picPreview->setPixmap(QPixmap::fromImage(m_preview));
}

std::optional<TextPlanes> QtTextDialog::ChooseText(int iconSize) {
    FrmTxt dialog(m_language, iconSize, ChooseColorWithDialog, m_parent);
    // Modal; Result stays empty unless Ok was pressed with text that is not blank.
    dialog.exec();
    return dialog.Result();
}

}  // namespace glora
