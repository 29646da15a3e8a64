/*
 * Shows a list of an icon file's images with a preview of the highlighted one, and answers the row
 * the user opens. The constructor builds fixed widgets, reads the texts, then fills the list. Each
 * change of current row calls ShowPreview, which asks the ChooserPreviewSource to decode that row
 * into colour and mask planes and composes them over the frame's background. Open, from the link
 * or a double click, records the current row and accepts; QtImageChooser runs the dialog modally
 * and returns that row.
 */
#include "editor/ui/frm_multi_icon_dialog.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include "common/lang_text.h"
#include "common/widgets/link_label.h"
#include "common/widgets/surface_image.h"
#include "platform/raster/blit.h"

namespace glora {
namespace {

// Numbers of the language-file texts for the caption, the labels and the Open link; Form_Activate
// reads them.
constexpr int kTextCaption = 181;
constexpr int kTextLbl = 182;
constexpr int kTextLabel1 = 183;
constexpr int kTextLabel2 = 184;
constexpr int kTextOpen = 185;

// The preview box: large enough for the biggest image the editor opens.
constexpr int kPictureSide = 64;

// The alpha channel is dropped: only red, green and blue reach the raster colour.
Color ColorOf(const QColor& c) {
    return Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue()));
}

}  // namespace

// The customize hint with only the title hint gives a title bar without a close button; Escape
// still rejects, as in any QDialog.
FrmMultiIconDialog::FrmMultiIconDialog(const LanguageState& language, const IconImageList& list,
                                       ChooserPreviewSource& preview, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_language(language),
      m_source(preview) {
    setObjectName("FrmMultiIconDialog");
    setFixedSize(330, 236);

    m_lbl = new QLabel(this);
    m_lbl->setObjectName("Lbl");
    m_lbl->setGeometry(12, 8, 306, 18);
    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");
    m_label1->setGeometry(12, 28, 306, 18);

    m_list = new QListWidget(this);
    m_list->setObjectName("LstIcons");
    m_list->setGeometry(12, 50, 206, 174);
    QFont courier(QStringLiteral("Courier New"), 9);
    courier.setStyleHint(QFont::Monospace);
    m_list->setFont(courier);

    m_label2 = new QLabel(this);
    m_label2->setObjectName("Label2");
    m_label2->setGeometry(230, 50, 88, 18);
    m_picture1 = new QFrame(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Four pixels more than the preview side leave room for the sunken panel's border around the
    // largest image.
    m_picture1->setGeometry(230, 72, kPictureSide + 4, kPictureSide + 4);
    m_picPreview = new QLabel(m_picture1);
    m_picPreview->setObjectName("picPreview");
    // Hidden until ShowPreview has a valid image to place.
    m_picPreview->hide();

    m_cmdOk = new LinkLabel(QString(), this);
    m_cmdOk->setObjectName("CmdOk");
    m_cmdOk->setGeometry(230, 200, 88, 20);
    connect(m_cmdOk, &LinkLabel::Click, this, &FrmMultiIconDialog::Open);

    Form_Activate();
    // Filling the list selects its first line, which shows the first preview.
    connect(m_list, &QListWidget::currentRowChanged, this, &FrmMultiIconDialog::ShowPreview);
    for (const std::string& line : list.Lines) m_list->addItem(QString::fromStdString(line));
    // A negative Selected means none was given, so the first row is taken; an empty list sets no
    // row and shows no preview.
    if (m_list->count() > 0) m_list->setCurrentRow(list.Selected >= 0 ? list.Selected : 0);
    // A double click opens the line, as a list of choices does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &FrmMultiIconDialog::Open);
}

void FrmMultiIconDialog::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    m_lbl->setText(text(kTextLbl));
    m_label1->setText(text(kTextLabel1));
    m_label2->setText(text(kTextLabel2));
    m_cmdOk->setText(text(kTextOpen));
}

bool FrmMultiIconDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

void FrmMultiIconDialog::ShowPreview(int row) {
    // The old preview is cleared first, so every early return below leaves the box empty.
    m_preview = QImage();
    m_picPreview->clear();
    m_picPreview->hide();
    if (row < 0) return;
    ChooserPreviewPlanes planes;
    if (!m_source.DecodePreview(row, planes)) return;
    const int side = planes.Color.Width();
    // Rejects an empty colour plane, one wider than the box, and a mask whose size differs from
    // the colour plane.
    if (side <= 0 || side > kPictureSide || planes.Mask.Width() != side ||
        planes.Mask.Height() != planes.Color.Height()) {
        return;
    }
    const int height = planes.Color.Height();
    Surface shown(side, height, ColorOf(m_picture1->palette().color(QPalette::Window)));
    // AND with the mask keeps the background where the mask is set and clears it elsewhere; XOR
    // with the colour plane then draws the colours, so transparent pixels show the frame's own
    // colour.
    BitBlt(shown, 0, 0, side, height, planes.Mask, 0, 0, RasterOp::kSrcAnd);
    BitBlt(shown, 0, 0, side, height, planes.Color, 0, 0, RasterOp::kSrcInvert);
    m_preview = ToQImage(shown);
    const QRect inside = m_picture1->contentsRect();
    // Centres the image in the frame's contents: with contents at (2,2) and 64 wide, a 32-pixel
    // image gets x = 2 + 32 - 16 = 18.
    m_picPreview->setGeometry(inside.x() + inside.width() / 2 - side / 2,
                              inside.y() + inside.height() / 2 - height / 2, side, height);
    m_picPreview->setPixmap(QPixmap::fromImage(m_preview));
    m_picPreview->show();
}

void FrmMultiIconDialog::Open() {
    // currentRow is -1 when no line is selected, and that becomes the chosen value.
    m_chosen = m_list->currentRow();
    accept();
}

int QtImageChooser::ChooseImage(const IconImageList& list, ChooserPreviewSource& preview) {
    FrmMultiIconDialog dialog(m_language, list, preview, m_parent);
    dialog.exec();
    return dialog.Chosen();
}

}  // namespace glora
