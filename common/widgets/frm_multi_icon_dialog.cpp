/*
 * Shows a list of an icon file's images so the user can choose one. Each line can be re-worded in
 * the program's language, lines the program cannot take are greyed, and moving the selection
 * decodes that image through the preview source into a small framed preview. Enter, a double click
 * and the open link all go through Open, which asks the source to confirm before recording the row
 * and accepting. Texts are set and the window laid out again on construction and on every
 * activation.
 */
#include "common/widgets/frm_multi_icon_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QStyle>

#include "common/lang_text.h"
#include "common/widgets/image_line_words.h"
#include "common/widgets/link_label.h"
#include "common/widgets/surface_image.h"
#include "platform/raster/blit.h"

namespace glora {
namespace {

constexpr int kTextCaption = 181;
constexpr int kTextLbl = 182;
constexpr int kTextLabel2 = 184;

// The preview box: large enough for the biggest image a program takes from the list.
constexpr int kPictureSide = 64;

Color ColorOf(const QColor& c) {
    // The alpha channel is dropped; only red, green and blue are kept.
    return Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue()));
}

}  // namespace

FrmMultiIconDialog::FrmMultiIconDialog(const LanguageState& language, const IconImageList& list,
                                       ChooserPreviewSource& preview, QWidget* parent,
                                       ImageChooserTexts texts)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_language(language),
      m_source(preview),
      m_texts(texts) {
    setObjectName("FrmMultiIconDialog");

    m_lbl = new QLabel(this);
    m_lbl->setObjectName("Lbl");
    m_label1 = new QLabel(this);
    m_label1->setObjectName("Label1");

    m_list = new QListWidget(this);
    m_list->setObjectName("LstIcons");
    // A fixed-pitch font gives every character the same width in the list lines.
    QFont courier(QStringLiteral("Courier New"), 9);
    courier.setStyleHint(QFont::Monospace);
    m_list->setFont(courier);
    // Enter opens the selected line, as the open link does.
    m_list->installEventFilter(this);

    m_label2 = new QLabel(this);
    m_label2->setObjectName("Label2");
    m_picture1 = new QFrame(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picPreview = new QLabel(m_picture1);
    m_picPreview->setObjectName("picPreview");
    m_picPreview->hide();

    m_cmdOk = new LinkLabel(QString(), this);
    m_cmdOk->setObjectName("CmdOk");
    connect(m_cmdOk, &LinkLabel::Click, this, &FrmMultiIconDialog::Open);

    // Filling the list selects its first editable line, which shows the first preview. Lines
    // the program cannot take are shown greyed; moving onto them shows no preview and no message.
    connect(m_list, &QListWidget::currentRowChanged, this, &FrmMultiIconDialog::ShowPreview);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    const ImageLineWords words = LineWordsOf(m_language);
    for (int i = 0; i < static_cast<int>(list.Lines.size()); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A line the codec wrote from its image is said again in the program's language; any
        // other line is shown as given.
        std::string line = list.Lines[at];
        // A line is re-worded only when it matches, character for character, what ImageLine makes
        // from the image with no words given. A line without a matching image entry keeps its
        // text.
        if (at < list.Images.size() && line == ImageLine(i, list.Images[at]))
            line = ImageLine(i, list.Images[at], words);
        auto* item = new QListWidgetItem(QString::fromStdString(line));
        // An empty image list greys nothing.
        if (!list.Images.empty() && !list.IsEditable(i)) item->setForeground(grey);
        m_list->addItem(item);
    }
    // Texts and layout come after the lines are added, since Place sizes the list to its longest
    // line. The first selection comes next, so the preview is centred in a frame that already has
    // its place.
    Form_Activate();
    // A negative Selected starts on the first line.
    if (m_list->count() > 0) m_list->setCurrentRow(list.Selected >= 0 ? list.Selected : 0);
    // A double click opens the line, as a list of choices does.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &FrmMultiIconDialog::Open);
}

void FrmMultiIconDialog::Place() {
    // Every text whole in every language: the labels and the list take the width their texts
    // need, never less than the form's own design.
    constexpr int kMargin = 12;
    constexpr int kGap = 12;
    const int labelsWidth =
        std::max({m_lbl->sizeHint().width(), m_label1->sizeHint().width(), 306});
    const QFontMetrics lines(m_list->font());
    int linesWidth = 0;
    for (int i = 0; i < m_list->count(); ++i)
        linesWidth = std::max(linesWidth, lines.horizontalAdvance(m_list->item(i)->text()));
    const int listWidth =
        std::max(206, linesWidth + 2 * m_list->frameWidth() + 8 +
                          m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int sideWidth =
        std::max({m_label2->sizeHint().width(), m_cmdOk->sizeHint().width(), kPictureSide + 4, 88});
    // At the design minimums both rows give 330: 12 + 306 + 12 for the labels, and 12 + 206 + 12 +
    // 88 + 12 for the list and the side column.
    const int width =
        std::max(kMargin + labelsWidth + kMargin, kMargin + listWidth + kGap + sideWidth + kMargin);
    const int labelHeight = std::max(18, m_lbl->sizeHint().height());
    m_lbl->setGeometry(kMargin, 8, width - 2 * kMargin, labelHeight);
    m_label1->setGeometry(kMargin, 10 + labelHeight, width - 2 * kMargin, labelHeight);
    // The list starts under the two labels. With 18-pixel labels it starts at 14 + 36 = 50, making
    // the window 50 + 174 + 12 = 236 tall.
    const int top = 14 + 2 * labelHeight;
    m_list->setGeometry(kMargin, top, listWidth, 174);
    const int side = kMargin + listWidth + kGap;
    m_label2->setGeometry(side, top, sideWidth, labelHeight);
    m_picture1->setGeometry(side, top + labelHeight + 4, kPictureSide + 4, kPictureSide + 4);
    const int linkHeight = std::max(20, m_cmdOk->sizeHint().height());
    // The open link's bottom lines up with the list's bottom.
    m_cmdOk->setGeometry(side, top + 174 - linkHeight, sideWidth, linkHeight);
    setFixedSize(width, top + 174 + 12);
}

void FrmMultiIconDialog::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    m_lbl->setText(text(kTextLbl));
    m_label1->setText(text(m_texts.Prompt));
    m_label2->setText(text(kTextLabel2));
    m_cmdOk->setText(text(m_texts.Open));
    Place();
}

bool FrmMultiIconDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

bool FrmMultiIconDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Open();
            // Enter is consumed here, so neither the list nor the dialog handles it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmMultiIconDialog::ShowPreview(int row) {
    // The old preview is cleared first, so a line that fails to decode or has unmatched planes
    // shows nothing.
    m_preview = QImage();
    m_picPreview->clear();
    m_picPreview->hide();
    if (row < 0) return;
    ChooserPreviewPlanes planes;
    if (!m_source.DecodePreview(row, planes)) return;
    const int width = planes.Color.Width();
    const int imageHeight = planes.Color.Height();
    if (width <= 0 || imageHeight <= 0 || planes.Mask.Width() != width ||
        planes.Mask.Height() != imageHeight) {
        return;
    }
    Surface shown(width, imageHeight, ColorOf(m_picture1->palette().color(QPalette::Window)));
    // The usual icon compositing: AND with the mask keeps the background where the mask is white
    // and clears it where it is black. XOR with the colour plane then paints the image in.
    BitBlt(shown, 0, 0, width, imageHeight, planes.Mask, 0, 0, RasterOp::kSrcAnd);
    BitBlt(shown, 0, 0, width, imageHeight, planes.Color, 0, 0, RasterOp::kSrcInvert);
    m_preview = ToQImage(shown);
    // An image larger than the box is shown whole, scaled down smoothly.
    if (width > kPictureSide || imageHeight > kPictureSide) {
        // For example, a 128 x 64 image becomes 64 x 32.
        m_preview = m_preview.scaled(kPictureSide, kPictureSide, Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
    }
    const int side = m_preview.width();
    const int height = m_preview.height();
    const QRect inside = m_picture1->contentsRect();
    // Centred in the frame's contents: with contents 66 wide starting at 1, a 32-pixel image
    // starts at 1 + 33 - 16 = 18.
    m_picPreview->setGeometry(inside.x() + inside.width() / 2 - side / 2,
                              inside.y() + inside.height() / 2 - height / 2, side, height);
    m_picPreview->setPixmap(QPixmap::fromImage(m_preview));
    m_picPreview->show();
}

void FrmMultiIconDialog::Open() {
    const int row = m_list->currentRow();
    if (row < 0) return;
    // A line the program cannot take says why, and the chooser stays for another choice.
    if (!m_source.ConfirmOpen(row)) return;
    // Only a confirmed row is recorded; the accepted dialog then hands it to ChooseImage.
    m_chosen = row;
    accept();
}

int QtImageChooser::ChooseImage(const IconImageList& list, ChooserPreviewSource& preview) {
    FrmMultiIconDialog dialog(m_language, list, preview, m_parent, m_texts);
    // The dialog lives for one modal run on the stack, and its recorded row is returned.
    dialog.exec();
    return dialog.Chosen();
}

}  // namespace glora
