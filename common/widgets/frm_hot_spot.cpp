#include "common/widgets/frm_hot_spot.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "common/lang_text.h"
#include "common/widgets/link_label.h"
#include "common/widgets/mouse_buttons.h"
#include "common/widgets/surface_image.h"

namespace glora {
namespace {

constexpr int kTextCaption = 107;
constexpr int kTextHeading = 101;
constexpr int kTextCancel = 104;

constexpr int kViewLeft = 12;
constexpr int kViewTop = 36;

}  // namespace

// `PicCursor`: paints the picker's view and the red outline of the chosen cell, and passes the
// mouse on in view pixels.
class FrmHotSpot::View : public QWidget {
  public:
    View(FrmHotSpot& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog) {
        const Surface& view = dialog.m_picker.View();
        setFixedSize(view.Width(), view.Height());
        setMouseTracking(true);
        m_image = ToQImage(view);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
        const HotSpotPicker& picker = m_dialog.m_picker;
        const int s = picker.CellSize();
        painter.setPen(ToQColor(HotSpotPicker::kOutlineColor));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(picker.OutlineX(), picker.OutlineY(), s - 1, s - 1);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        m_dialog.m_lblCoord->setText(
            QString::fromStdString(m_dialog.m_picker.MouseMove(at.x(), at.y())));
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        m_dialog.m_picker.MouseDown(MouseButtonNumber(event->button()), at.x(), at.y());
        m_dialog.ShowHotSpot();
        update();
    }

  private:
    FrmHotSpot& m_dialog;
    QImage m_image;
};

FrmHotSpot::FrmHotSpot(const LanguageState& language, const Surface& mask, const Surface& image,
                       int maxCoord, QWidget* parent)
    : QDialog(parent), m_language(language), m_picker(mask, image, maxCoord) {
    setObjectName("FrmHotSpot");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");
    m_label1->setGeometry(kViewLeft, 10, 500, 20);
    m_picCursor = new View(*this, this);
    m_picCursor->setObjectName("PicCursor");
    m_picCursor->move(kViewLeft, kViewTop);

    const int right = kViewLeft + m_picCursor->width() + 16;
    auto* label2 = new QLabel(QStringLiteral("Hot X:"), this);
    label2->setObjectName("Label2");
    label2->setGeometry(right, kViewTop, 50, 20);
    m_lblHotX = new QLabel(this);
    m_lblHotX->setObjectName("LblHotX");
    m_lblHotX->setGeometry(right + 52, kViewTop, 40, 20);
    auto* label3 = new QLabel(QStringLiteral("Hot Y:"), this);
    label3->setObjectName("Label3");
    label3->setGeometry(right, kViewTop + 24, 50, 20);
    m_lblHotY = new QLabel(this);
    m_lblHotY->setObjectName("LblHotY");
    m_lblHotY->setGeometry(right + 52, kViewTop + 24, 40, 20);

    auto* picture1 = new QFrame(this);
    picture1->setObjectName("Picture1");
    picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture1->setGeometry(right, kViewTop + 60, 92, 28);
    m_lblCoord = new QLabel(picture1);
    m_lblCoord->setObjectName("lblCoord");
    m_lblCoord->setGeometry(6, 4, 80, 20);

    const int bottom = kViewTop + m_picCursor->height();
    m_cmdOk = new LinkLabel(QStringLiteral("Ok"), this);
    m_cmdOk->setObjectName("CmdOk");
    m_cmdOk->setGeometry(right, bottom - 48, 92, 20);
    m_cmdCancel = new LinkLabel(QString(), this);
    m_cmdCancel->setObjectName("CmdCancel");
    m_cmdCancel->setGeometry(right, bottom - 22, 92, 20);
    connect(m_cmdOk, &LinkLabel::Click, this, [this] {
        m_picker.Ok(m_hotSpotX, m_hotSpotY);
        accept();
    });
    connect(m_cmdCancel, &LinkLabel::Click, this, &QDialog::reject);

    setFixedSize(right + 92 + 12, bottom + 12);
    ShowHotSpot();
    Form_Activate();
}

void FrmHotSpot::Form_Activate() {
    setWindowTitle(QString::fromStdString(LangText(m_language, kTextCaption)));
    m_label1->setText(QString::fromStdString(LangText(m_language, kTextHeading)));
    m_cmdCancel->setText(QString::fromStdString(LangText(m_language, kTextCancel)));
}

bool FrmHotSpot::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

void FrmHotSpot::ShowHotSpot() {
    m_lblHotX->setText(QString::fromStdString(m_picker.LblHotX()));
    m_lblHotY->setText(QString::fromStdString(m_picker.LblHotY()));
}

bool FrmHotSpot::Chosen(std::int16_t& x, std::int16_t& y) const {
    if (m_picker.bDialogCancelled) return false;
    x = m_hotSpotX;
    y = m_hotSpotY;
    return true;
}

bool QtHotSpotDialog::ChooseHotSpot(const Surface& mask, const Surface& image, int maxCoord,
                                    std::int16_t& x, std::int16_t& y) {
    FrmHotSpot dialog(m_language, mask, image, maxCoord, m_parent);
    dialog.exec();
    return dialog.Chosen(x, y);
}

}  // namespace glora
