/*
 * Shows a print dialog for one icon image: a scale list, a size-unit list, portrait or landscape,
 * and an on-screen preview scaled by the chosen factor. The dialog owns one high-resolution
 * QPrinter that keeps its orientation and chosen device between prints. Print runs the injected
 * printer chooser and then PrintPage, and the print preview dialog calls PrintPage for each render
 * it asks for, so both paths share the same drawing and the same failure messages.
 */
#include "editor/ui/frm_print.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "common/lang_text.h"
#include "common/widgets/user_messages.h"

namespace glora {
namespace {

// Numbers of the captions in the language table, read through LangText.
constexpr int kTextCaption = 271;
constexpr int kTextScale = 272;
constexpr int kTextOrientation = 273;
constexpr int kTextPortrait = 274;
constexpr int kTextLandscape = 275;
constexpr int kTextPrint = 276;
constexpr int kTextPrintPreview = 314;
// The preview area and the point its preview is centred on.
constexpr QRect kPreviewArea(190, 8, 400, 400);
// Coordinate, inside the preview area, that the scaled preview label is centred on in both
// directions.
constexpr int kPreviewCentre = 198;

}  // namespace

// Runs Qt's modal print dialog on the given printer and answers true only when the user accepts,
// leaving the printer set up as chosen.
bool ChoosePrinterWithDialog(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

FrmPrint::FrmPrint(const LanguageState& language, UserMessages& messages, const QImage& composite,
                   ChoosePrinter choosePrinter, QWidget* parent)
    : QDialog(parent),
      m_language(language),
      m_messages(messages),
      m_picture(composite),
      m_choosePrinter(std::move(choosePrinter)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName("FrmPrint");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // QRect::right() and bottom() are inclusive, so the fixed size is 190 + 400 - 1 + 10 = 599 by
    // 8 + 400 - 1 + 10 = 417, a margin right of and below the preview area.
    setFixedSize(kPreviewArea.right() + 10, kPreviewArea.bottom() + 10);

    m_label1 = new QLabel(this);
    m_label1->setGeometry(8, 8, 170, 18);
    m_cboSize = new QComboBox(this);
    m_cboSize->setObjectName("cboSize");
    m_cboSize->setGeometry(8, 28, 100, 22);
    m_cboSize->addItems({"100%", "200%", "400%", "800%"});
    m_cboUnit = new QComboBox(this);
    m_cboUnit->setObjectName("cboUnit");
    m_cboUnit->setGeometry(8, 54, 170, 22);
    // The item order is the order PrintPage casts to PrintSizeUnit, so units must be added in step
    // with that enumeration.
    m_cboUnit->addItems({QString::fromStdString(LangText(m_language, 290)),
                         QString::fromStdString(LangText(m_language, 291))});
    m_label2 = new QLabel(this);
    m_label2->setGeometry(8, 90, 170, 18);
    m_option1 = new QRadioButton(this);
    m_option1->setObjectName("Option1");
    m_option1->setGeometry(8, 110, 170, 22);
    m_option1->setChecked(true);
    m_option2 = new QRadioButton(this);
    m_option2->setObjectName("Option2");
    m_option2->setGeometry(8, 134, 170, 22);
    m_cmdPreview = new QPushButton(this);
    m_cmdPreview->setObjectName("CmdPreview");
    m_cmdPreview->setGeometry(8, 340, 170, 26);
    m_command1 = new QPushButton(this);
    m_command1->setObjectName("Command1");
    m_command1->setGeometry(8, 372, 170, 30);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setGeometry(kPreviewArea);
    m_picture1->setAutoFillBackground(true);
    QPalette pal = m_picture1->palette();
    pal.setColor(QPalette::Window, QColor(0xD6, 0xDF, 0xF7));
    m_picture1->setPalette(pal);
    m_picPreview = new QLabel(m_picture1);
    m_picPreview->setObjectName("picPreview");

    connect(m_cboSize, &QComboBox::currentIndexChanged, this, [this] { ShowPreview(); });
    connect(m_option1, &QRadioButton::toggled, this, [this](bool portrait) {
        // Checking Option2 unchecks Option1, which fires this with false, so this one connection
        // covers both radio buttons.
        m_printer->setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    });
    connect(m_command1, &QPushButton::clicked, this, &FrmPrint::Print);
    connect(m_cmdPreview, &QPushButton::clicked, this, &FrmPrint::ShowPrintPreview);
    // Option1 was checked before this connection existed, so the printer's starting orientation is
    // set here directly.
    m_printer->setPageOrientation(QPageLayout::Portrait);
    // The scale list was filled before its signal was connected, so the first preview is drawn
    // here.
    ShowPreview();
    Form_Activate();
}

FrmPrint::~FrmPrint() = default;

void FrmPrint::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    m_label1->setText(text(kTextScale));
    m_label2->setText(text(kTextOrientation));
    m_option1->setText(text(kTextPortrait));
    m_option2->setText(text(kTextLandscape));
    m_command1->setText(text(kTextPrint));
    m_cmdPreview->setText(text(kTextPrintPreview));
}

bool FrmPrint::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

int FrmPrint::Scale() const {
    return PrintScaleOf(m_cboSize->currentText().toStdString());
}

void FrmPrint::ShowPreview() {
    // Side of the on-screen preview is the image width times the scale factor; for example, a
    // 32-pixel image with Scale() answering 2 gives 64, placed at (166, 166) so its centre falls
    // on 198.
    const int side = m_picture.width() * Scale();
    m_picPreview->setGeometry(kPreviewCentre - side / 2, kPreviewCentre - side / 2, side, side);
    m_picPreview->setPixmap(QPixmap::fromImage(m_picture.scaled(side, side)));
}

bool FrmPrint::PrintPage(QPrinter& printer) {
    // Name used in failure messages: the output file when printing to a file, otherwise the
    // printer's name.
    const QString where =
        printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    auto report = [&](PrintOutcome outcome) {
        if (const auto note = PrintFailureNote(outcome, where.toStdString())) {
            m_messages.Show(LangText(m_language, note->TextNumber) + note->Suffix,
                            windowTitle().toStdString(), MessageIcon::kWarning,
                            MessageButtons::kOk);
        }
        return outcome == PrintOutcome::kDone;
    };
    QPainter painter;
    if (!painter.begin(&printer)) {
        // With neither a file nor a printer name there was nothing to print to, and that is
        // reported apart from a device that refused to start.
        return report(where.isEmpty() ? PrintOutcome::kNoPrinter : PrintOutcome::kCannotStart);
    }
    // Printed side in device pixels, from the image width, the scale, the chosen unit and the
    // printer's resolution.
    const int side =
        PrintedPixels(m_picture.width(), Scale(),
                      static_cast<PrintSizeUnit>(m_cboUnit->currentIndex()), printer.resolution());
    // Whole pixels of the icon: enlarged here without smoothing, so that a printer or a PDF
    // viewer that smooths what it scales blurs only the last step.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Caps the intermediate image at 1024 pixels a side; any enlargement beyond that is left to
    // the painter when it fills the side-by-side rectangle.
    const int sharp = std::min(side, 1024);
    painter.drawImage(QRect(0, 0, side, side), m_picture.scaled(sharp, sharp, Qt::IgnoreAspectRatio,
                                                                Qt::FastTransformation));
    // A printer that refuses the job, or a file that cannot be finished, shows only here.
    const bool finished = painter.end() && printer.printerState() != QPrinter::Error &&
                          printer.printerState() != QPrinter::Aborted;
    return report(finished ? PrintOutcome::kDone : PrintOutcome::kNotFinished);
}

void FrmPrint::Print() {
    // With no chooser set, printing goes straight to the printer as it is already set up; a
    // cancelled choice prints nothing.
    if (m_choosePrinter && !m_choosePrinter(*m_printer, this)) return;
    PrintPage(*m_printer);
}

void FrmPrint::ShowPrintPreview() {
    QPrintPreviewDialog preview(m_printer.get(), this);
    // The preview dialog asks for pages whenever it renders, so each render runs PrintPage and may
    // show the same failure messages as a real print.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { PrintPage(*printer); });
    preview.exec();
}

}  // namespace glora
