/*
 * Shows the hot-spot picker in a dialog. The View child paints the picker's enlarged image with
 * the chosen cell outlined, and forwards mouse moves and presses to the picker, whose returned
 * texts fill the coordinate and hot-spot labels. Captions come from the language on each window
 * activation, and each time Place lays the widgets out again to fit them. The Ok link hands the
 * stored hot-spot fields to the picker's Ok and accepts, and Chosen reports those fields
 * afterwards unless the picker marks the dialog cancelled.
 */
#include "common/widgets/frm_hot_spot.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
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
        // The view's pixels are converted once here. Each paint reuses this image, and only the
        // outline follows the picker.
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
        // The outline's size is one less than the cell because a stroked rect covers one pixel
        // more: with 8-pixel cells it spans exactly 8.
        painter.drawRect(picker.OutlineX(), picker.OutlineY(), s - 1, s - 1);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        m_dialog.m_lblCoord->setText(
            QString::fromStdString(m_dialog.m_picker.MouseMove(at.x(), at.y())));
    }
    void mousePressEvent(QMouseEvent* event) override {
        const QPointF at = event->position();
        // Qt's button is turned into a button number for the picker. The labels are then refreshed
        // and the view repainted so the new outline shows.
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
    // Auto-fill makes the dialog paint its background in that white.
    setAutoFillBackground(true);

    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");
    m_picCursor = new View(*this, this);
    m_picCursor->setObjectName("PicCursor");
    m_picCursor->move(kViewLeft, kViewTop);

    m_label2 = new QLabel(this);
    m_label2->setObjectName("Label2");
    m_lblHotX = new QLabel(this);
    m_lblHotX->setObjectName("LblHotX");
    m_label3 = new QLabel(this);
    m_label3->setObjectName("Label3");
    m_lblHotY = new QLabel(this);
    m_lblHotY->setObjectName("LblHotY");

    m_picture1 = new QFrame(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_lblCoord = new QLabel(m_picture1);
    m_lblCoord->setObjectName("lblCoord");

    m_cmdOk = new LinkLabel(QString(), this);
    m_cmdOk->setObjectName("CmdOk");
    m_cmdCancel = new LinkLabel(QString(), this);
    m_cmdCancel->setObjectName("CmdCancel");
    connect(m_cmdOk, &LinkLabel::Click, this, [this] {
        m_picker.Ok(m_hotSpotX, m_hotSpotY);
        accept();
    });
    connect(m_cmdCancel, &LinkLabel::Click, this, &QDialog::reject);

    // The hot-spot labels get their values first; Form_Activate then fills the captions and lays
    // everything out.
    ShowHotSpot();
    Form_Activate();
}

void FrmHotSpot::Place() {
    // Every text whole in every language and font: the side column, the coordinate box and the
    // heading take the room their texts need, never less than the design's.
    const int right = kViewLeft + m_picCursor->width() + 16;
    // Each size is the larger of its text's measured need and the design's minimum: a label pair
    // wider than 50 pixels widens the column, and a shorter one keeps 50.
    const int line = std::max(20, m_label2->sizeHint().height());
    const int labelWidth =
        std::max({50, m_label2->sizeHint().width(), m_label3->sizeHint().width()});
    const int valueWidth =
        std::max(40, QFontMetrics(m_lblHotX->font()).horizontalAdvance("00") + 8);
    const QFontMetrics coordMetrics(m_lblCoord->font());
    const int coordWidth =
        std::max(80, coordMetrics.horizontalAdvance(QStringLiteral("00, 00")) + 8);
    const int coordHeight = std::max(20, coordMetrics.height() + 4);
    const int side = std::max({92, labelWidth + 2 + valueWidth, coordWidth + 12,
                               m_cmdOk->sizeHint().width(), m_cmdCancel->sizeHint().width()});

    m_label2->setGeometry(right, kViewTop, labelWidth, line);
    m_lblHotX->setGeometry(right + labelWidth + 2, kViewTop, valueWidth, line);
    m_label3->setGeometry(right, kViewTop + line + 4, labelWidth, line);
    m_lblHotY->setGeometry(right + labelWidth + 2, kViewTop + line + 4, valueWidth, line);
    m_picture1->setGeometry(right, kViewTop + 2 * line + 20, side, coordHeight + 8);
    m_lblCoord->setGeometry(6, 4, side - 12, coordHeight);

    // The links end level with the bottom of whichever is lower, the view or the column. With
    // 20-pixel lines and a 20-pixel coordinate box, the column ends at 36 + 40 + 20 + 20 + 8 + 60
    // + 12 = 196.
    const int bottom = std::max(kViewTop + m_picCursor->height(),
                                kViewTop + 2 * line + 20 + coordHeight + 8 + 3 * line + 12);
    const int link = std::max({20, m_cmdOk->sizeHint().height(), m_cmdCancel->sizeHint().height()});
    // Cancel sits on the bottom line, and Ok one link height plus 8 pixels above it.
    m_cmdOk->setGeometry(right, bottom - 2 * link - 8, side, link);
    m_cmdCancel->setGeometry(right, bottom - link, side, link);
    const int heading = m_label1->sizeHint().width();
    m_label1->setGeometry(kViewLeft, 10, heading, std::max(20, m_label1->sizeHint().height()));
    // The window is wide enough for both the side column and the heading, with a 12-pixel margin
    // past either.
    setFixedSize(std::max(right + side + 12, kViewLeft + heading + 12), bottom + 12);
}

void FrmHotSpot::Form_Activate() {
    setWindowTitle(QString::fromStdString(LangText(m_language, kTextCaption)));
    m_label1->setText(QString::fromStdString(LangText(m_language, kTextHeading)));
    m_cmdCancel->setText(QString::fromStdString(LangText(m_language, kTextCancel)));
    m_label2->setText(QString::fromStdString(LangText(m_language, kTextHotSpotX)));
    m_label3->setText(QString::fromStdString(LangText(m_language, kTextHotSpotY)));
    m_cmdOk->setText(QString::fromStdString(LangText(m_language, kTextHotSpotOk)));
    Place();
}

bool FrmHotSpot::event(QEvent* event) {
    // Re-reading the texts on every activation lets a language changed while the dialog was in the
    // background show when it comes forward.
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

void FrmHotSpot::ShowHotSpot() {
    m_lblHotX->setText(QString::fromStdString(m_picker.LblHotX()));
    m_lblHotY->setText(QString::fromStdString(m_picker.LblHotY()));
}

bool FrmHotSpot::Chosen(std::int16_t& x, std::int16_t& y) const {
    // When cancelled, x and y are left untouched.
    if (m_picker.bDialogCancelled) return false;
    x = m_hotSpotX;
    y = m_hotSpotY;
    return true;
}

bool QtHotSpotDialog::ChooseHotSpot(const Surface& mask, const Surface& image, int maxCoord,
                                    std::int16_t& x, std::int16_t& y) {
    // The dialog lives on the stack for one modal run, and its result is read before it goes out
    // of scope.
    FrmHotSpot dialog(m_language, mask, image, maxCoord, m_parent);
    dialog.exec();
    return dialog.Chosen(x, y);
}

}  // namespace glora
