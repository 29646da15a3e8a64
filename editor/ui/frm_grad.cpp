/*
 * Builds the gradient dialog: a linear or radial choice, an angle bar, start and end colour boxes,
 * a whole-image or selection target, and two previews sized to that target. The previews are
 * rendered into m_linear and m_radial whenever the angle, the colours, the radial centre or the
 * target change. Ok turns the checked kind's current preview into the GradientChoice, so the
 * result is the image that was shown. Colours are picked through the injected ColorChooser;
 * QtGradientDialog passes Qt's dialog and returns Choice() after the modal run.
 */
#include "editor/ui/frm_grad.h"

#include <qdrawutil.h>
#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "common/lang_text.h"
#include "common/widgets/link_label.h"
#include "common/widgets/surface_image.h"
#include "editor/ui/image_pixels.h"

namespace glora {
namespace {

constexpr int kTextCaption = 151;
constexpr int kTextHeading = 152;
constexpr int kTextLinear = 153;
constexpr int kTextRadial = 154;
constexpr int kTextAngle = 259;
constexpr int kTextBlend = 155;
constexpr int kTextStart = 156;
constexpr int kTextEnd = 157;
constexpr int kTextApplyTo = 158;
constexpr int kTextWholeImage = 159;
constexpr int kTextSelectionOnly = 160;
constexpr int kTextCancel = 161;
// The previews keep their centres whatever their size.
constexpr QPoint kLinearCentre(112, 58);
// SetTargetSize subtracts half the width and height from these points. For a 32 x 32 icon the
// linear preview covers (96, 42) to (127, 73).
constexpr QPoint kRadialCentre(112, 120);

// A named label that fills its background with the palette's Window colour, which Paint sets.
QLabel* Box(QWidget* parent, const char* name) {
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setAutoFillBackground(true);
    return box;
}

void Paint(QLabel* box, Color c) {
    QPalette pal = box->palette();
    pal.setColor(QPalette::Window, ToQColor(c));
    box->setPalette(pal);
}

}  // namespace

FrmGrad::FrmGrad(const LanguageState& language, const GradientRequest& request,
                 ColorChooser chooseColor, QWidget* parent)
    : QDialog(parent),
      m_language(language),
      m_request(request),
      m_chooseColor(std::move(chooseColor)) {
    setObjectName("FrmGrad");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(330, 190);

    m_label1 = new QLabel(this);
    m_label1->setGeometry(8, 6, 140, 16);
    m_optLinear = new QRadioButton(this);
    m_optLinear->setObjectName("OptGradType0");
    m_optLinear->setGeometry(8, 24, 78, 20);
    m_optRadial = new QRadioButton(this);
    m_optRadial->setObjectName("OptGradType1");
    m_optRadial->setGeometry(8, 44, 78, 20);
    auto* types = new QButtonGroup(this);
    types->addButton(m_optLinear);
    types->addButton(m_optRadial);
    m_label2 = new QLabel(this);
    m_label2->setGeometry(8, 72, 78, 16);
    m_vsbAngle = new QScrollBar(Qt::Vertical, this);
    m_vsbAngle->setObjectName("VsbAngle");
    m_vsbAngle->setGeometry(12, 92, 17, 60);
    m_vsbAngle->setRange(0, 360);
    m_vsbAngle->setSingleStep(45);
    m_vsbAngle->setPageStep(45);
    m_vsbAngle->setInvertedAppearance(true);  // 360 at the top
    m_vsbAngle->setInvertedControls(true);
    m_lblAngle = new QLabel(QStringLiteral("000"), this);
    m_lblAngle->setObjectName("LblAngle");
    m_lblAngle->setGeometry(36, 112, 40, 16);

    m_picLinear = Box(this, "PicLinear");
    m_picSpherical = Box(this, "PicSpherical");
    m_picSpherical->setCursor(Qt::CrossCursor);
    m_picLinear->installEventFilter(this);
    m_picSpherical->installEventFilter(this);

    m_label3 = new QLabel(this);
    m_label3->setGeometry(150, 6, 170, 16);
    m_lblStart = new QLabel(this);
    m_lblStart->setGeometry(150, 26, 100, 18);
    m_picStart = Box(this, "PicStartColor");
    m_picStart->setGeometry(256, 26, 36, 18);
    m_picStart->installEventFilter(this);
    m_lblEnd = new QLabel(this);
    m_lblEnd->setGeometry(150, 50, 100, 18);
    m_picEnd = Box(this, "PicEndColor");
    m_picEnd->setGeometry(256, 50, 36, 18);
    m_picEnd->installEventFilter(this);
    // The arrow buttons beside the colour boxes open the colour dialog too.
    m_command1 = new QToolButton(this);
    m_command1->setObjectName("Command1");
    m_command1->setArrowType(Qt::DownArrow);
    m_command1->setGeometry(294, 26, 18, 18);
    m_command2 = new QToolButton(this);
    m_command2->setObjectName("Command2");
    m_command2->setArrowType(Qt::DownArrow);
    m_command2->setGeometry(294, 50, 18, 18);
    connect(m_command1, &QToolButton::clicked, this, [this] { ChooseColor(false); });
    connect(m_command2, &QToolButton::clicked, this, [this] { ChooseColor(true); });
    m_label4 = new QLabel(this);
    m_label4->setGeometry(150, 82, 170, 16);
    m_option1 = new QRadioButton(this);
    m_option1->setObjectName("Option1");
    m_option1->setGeometry(150, 100, 170, 20);
    m_option2 = new QRadioButton(this);
    m_option2->setObjectName("Option2");
    m_option2->setGeometry(150, 120, 170, 20);
    auto* targets = new QButtonGroup(this);
    targets->addButton(m_option1);
    targets->addButton(m_option2);
    m_option1->setChecked(true);
    // The selection target can be chosen only when the request says a selection exists.
    m_option2->setEnabled(request.selectionAvailable);

    m_cmdOk = new LinkLabel(QString(), this);
    m_cmdOk->setObjectName("CmdOk");
    m_cmdOk->setGeometry(180, 162, 50, 18);
    m_cmdCancel = new LinkLabel(QString(), this);
    m_cmdCancel->setObjectName("CmdCancel");
    m_cmdCancel->setGeometry(240, 162, 80, 18);

    connect(m_vsbAngle, &QScrollBar::valueChanged, this, [this](int v) {
        // Zero-padded to three digits, so 45 shows as 045.
        m_lblAngle->setText(QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0')));
        DrawLinear();
        // Turning the angle also selects the linear kind, the only preview that uses it.
        m_optLinear->setChecked(true);
    });
    connect(m_optLinear, &QRadioButton::toggled, this, [this](bool linear) {
        // The angle controls follow the linear button; checking radial unchecks linear through the
        // button group, which disables them.
        m_vsbAngle->setEnabled(linear);
        m_label2->setEnabled(linear);
        m_lblAngle->setEnabled(linear);
    });
    connect(m_option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetTargetSize(false);
    });
    connect(m_option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) SetTargetSize(true);
    });
    connect(m_cmdOk, &LinkLabel::Click, this, [this] {
        const bool linear = m_optLinear->isChecked();
        // Converts back the image stored by the last render, so the result matches the preview
        // pixel for pixel at the target's width and height.
        m_choice = GradientChoice{
            SurfaceFromImage(linear ? m_linear : m_radial),
            m_option2->isChecked() ? GradientTarget::kSelection : GradientTarget::kWholeImage};
        accept();
    });
    connect(m_cmdCancel, &LinkLabel::Click, this, &QDialog::reject);

    ShowColors();
    // Option1 was checked before its connection was made, so this call sizes and renders the
    // previews by hand. Its DrawRadial also checks the radial option, so the dialog opens with
    // radial chosen.
    SetTargetSize(false);
    Form_Activate();
}

GradientKind FrmGrad::Kind() const {
    return m_optLinear->isChecked() ? GradientKind::kLinear : GradientKind::kRadial;
}

int FrmGrad::Angle() const {
    return m_vsbAngle->value();
}

void FrmGrad::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    m_label1->setText(text(kTextHeading) + QStringLiteral(":"));
    m_optLinear->setText(text(kTextLinear));
    m_optRadial->setText(text(kTextRadial));
    m_label2->setText(text(kTextAngle));
    m_label3->setText(text(kTextBlend) + QStringLiteral(":"));
    m_lblStart->setText(text(kTextStart));
    m_lblEnd->setText(text(kTextEnd));
    m_label4->setText(text(kTextApplyTo));
    m_option1->setText(text(kTextWholeImage));
    m_option2->setText(text(kTextSelectionOnly));
    m_cmdCancel->setText(text(kTextCancel));
    m_cmdOk->setText(text(kTextOk));
}

bool FrmGrad::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

bool FrmGrad::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == m_picSpherical && mouse->button() == Qt::LeftButton) {
            // A left click moves the radial gradient's centre to the click point, in preview
            // pixels, and selects radial.
            DrawRadial(static_cast<float>(mouse->position().x()),
                       static_cast<float>(mouse->position().y()));
            return true;
        }
        // Any press here only selects linear; the preview is not rendered again.
        if (watched == m_picLinear) {
            m_optLinear->setChecked(true);
            return true;
        }
        if (watched == m_picStart || watched == m_picEnd) {
            // Either colour box opens the chooser for its own colour, on any mouse button.
            ChooseColor(watched == m_picEnd);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmGrad::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    for (const QRect& r :
         {QRect(QPoint(88, 34), QPoint(136, 82)), QRect(QPoint(88, 96), QPoint(136, 144))}) {
        qDrawShadeRect(&p, r, palette(), /*sunken=*/false, 1);
    }
}

void FrmGrad::SetTargetSize(bool selection) {
    // The icon is square, so both sides use iconSize; a selection supplies its own width and
    // height.
    m_width = selection ? m_request.selectionWidth : m_request.iconSize;
    m_height = selection ? m_request.selectionHeight : m_request.iconSize;
    m_picLinear->setGeometry(kLinearCentre.x() - m_width / 2, kLinearCentre.y() - m_height / 2,
                             m_width, m_height);
    m_picSpherical->setGeometry(kRadialCentre.x() - m_width / 2, kRadialCentre.y() - m_height / 2,
                                m_width, m_height);
    DrawLinear();
    // The radial centre goes back to the middle in whole pixels; a 15 x 9 selection gives (7, 4).
    DrawRadial(static_cast<float>(m_width / 2), static_cast<float>(m_height / 2));
}

void FrmGrad::DrawLinear() {
    m_linear =
        ToQImage(RenderLinearGradient(m_width, m_height, m_vsbAngle->value(), m_start, m_end));
    m_picLinear->setPixmap(QPixmap::fromImage(m_linear));
}

void FrmGrad::DrawRadial(float x, float y) {
    // The centre is kept so that a colour change can render again at the same point.
    m_radialX = x;
    m_radialY = y;
    m_radial = ToQImage(RenderRadialGradient(m_width, m_height, x, y, m_start, m_end));
    m_picSpherical->setPixmap(QPixmap::fromImage(m_radial));
    // Every radial render, whether from a click, a size change or a colour change, also selects
    // the radial kind.
    m_optRadial->setChecked(true);
}

void FrmGrad::ChooseColor(bool end) {
    // Without a chooser, the colour boxes and arrow buttons do nothing.
    if (!m_chooseColor) return;
    // The chooser starts at the box's current colour, with this dialog as its parent.
    const std::optional<Color> chosen = m_chooseColor(end ? m_end : m_start, this);
    if (!chosen) return;
    (end ? m_end : m_start) = *chosen;
    ShowColors();
    DrawLinear();
    // Both previews are rendered again with the new colours, the radial one at its last centre.
    DrawRadial(m_radialX, m_radialY);
}

void FrmGrad::ShowColors() {
    Paint(m_picStart, m_start);
    Paint(m_picEnd, m_end);
}

std::optional<GradientChoice> QtGradientDialog::ChooseGradient(const GradientRequest& request) {
    FrmGrad dialog(m_language, request, ChooseColorWithDialog, m_parent);
    // The exec result is not read; the answer comes from Choice(), which the Ok handler fills in.
    dialog.exec();
    return dialog.Choice();
}

}  // namespace glora
