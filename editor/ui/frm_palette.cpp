/*
 * Implements the modeless palette editor on top of a PaletteEditor model that holds the colours,
 * the current index and whether they are saved. Each swatch is a QLabel bar inside a clipping
 * frame; the scroll bar shifts the bars, and an event filter turns a press on a bar into
 * SelectBar. Change edits the current colour through the injected chooser, Save writes to m_folder
 * and calls the reload callback, and every way of closing goes through reject, where the model
 * decides whether to ask about saving first.
 */
#include "editor/ui/frm_palette.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include "common/lang_text.h"
#include "common/widgets/link_label.h"
#include "common/widgets/surface_image.h"
#include "common/widgets/user_messages.h"
#include "editor/model/icon_document.h"
#include "editor/model/palette_panel.h"

namespace glora {
namespace {

// Numbers of the language-file texts for the caption, the current-colour label and the three
// links.
constexpr int kTextCaption = 260;
constexpr int kTextCurrent = 261;
constexpr int kTextChange = 262;
constexpr int kTextSave = 263;
constexpr int kTextClose = 264;
constexpr int kBarHeight = 21;
constexpr int kBarWidth = 153;
// Twenty bars of kBarHeight are visible at once; the scroll range covers the rest, e.g. 63
// swatches give 63 × 21 − 420 = 903 pixels.
constexpr int kVisibleHeight = 21 * 20;
// The frame's background.
const QColor kFrameBack(0xD6, 0xDF, 0xF7);

}  // namespace

FrmPalette::FrmPalette(const LanguageState& language, UserMessages& messages,
                       const SwatchColors& colors, std::filesystem::path folder,
                       ColorChooser chooseColor, std::function<void()> loadPalette, QWidget* parent)
    : QDialog(parent),
      m_language(language),
      m_messages(messages),
      m_questions(language, messages, std::string(kEditorTitle)),
      m_editor(colors),
      m_folder(std::move(folder)),
      m_chooseColor(std::move(chooseColor)),
      m_loadPalette(std::move(loadPalette)) {
    setObjectName("FrmPalette");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(false);
    setFixedSize(340, kVisibleHeight + 20);

    m_picture1 = new QWidget(this);
    m_picture1->setObjectName("Picture1");
    m_picture1->setGeometry(10, 10, kBarWidth, kVisibleHeight);
    m_picture1->setAutoFillBackground(true);
    QPalette pal = m_picture1->palette();
    pal.setColor(QPalette::Window, kFrameBack);
    m_picture1->setPalette(pal);
    // Bar 0 is framed from the start; SelectBar(0) at the end of the constructor also fills the
    // current-colour box.
    for (int i = 0; i < kSwatchCount; ++i) {
        auto* bar = new QLabel(m_picture1);
        bar->setObjectName(QStringLiteral("PicPal%1").arg(i));
        bar->setAutoFillBackground(true);
        // The dialog filters each bar's events, so a press on a bar selects it without a bar
        // subclass.
        bar->installEventFilter(this);
        m_bars[static_cast<std::size_t>(i)] = bar;
        PaintBar(i, i == 0);
    }
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName("VScroll1");
    m_vScroll->setGeometry(10 + kBarWidth, 10, 17, kVisibleHeight);
    m_vScroll->setRange(0, kSwatchCount * kBarHeight - kVisibleHeight);
    // Arrow clicks and page clicks move the bars by exactly one bar.
    m_vScroll->setSingleStep(kBarHeight);
    m_vScroll->setPageStep(kBarHeight);
    connect(m_vScroll, &QScrollBar::valueChanged, this, &FrmPalette::PlaceBars);
    PlaceBars(0);

    m_label1 = new QLabel(this);
    m_label1->setGeometry(200, 10, 130, 18);
    m_picCurColor = new QLabel(this);
    m_picCurColor->setObjectName("picCurColor");
    m_picCurColor->setGeometry(200, 32, 60, 40);
    m_picCurColor->setAutoFillBackground(true);
    m_picCurColor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_change = new LinkLabel(QString(), this);
    m_change->setObjectName("Label2");
    m_change->setGeometry(200, 80, 130, 18);
    m_save = new LinkLabel(QString(), this);
    m_save->setObjectName("Command2");
    m_save->setGeometry(200, kVisibleHeight - 40, 130, 18);
    m_close = new LinkLabel(QString(), this);
    m_close->setObjectName("Command3");
    m_close->setGeometry(200, kVisibleHeight - 16, 130, 18);
    connect(m_change, &LinkLabel::Click, this, &FrmPalette::Change);
    connect(m_save, &LinkLabel::Click, this, &FrmPalette::Save);
    connect(m_close, &LinkLabel::Click, this, &FrmPalette::reject);
    SelectBar(0);
    Form_Activate();
}

void FrmPalette::Form_Activate() {
    auto text = [this](int number) { return QString::fromStdString(LangText(m_language, number)); };
    setWindowTitle(text(kTextCaption));
    m_label1->setText(text(kTextCurrent));
    m_change->setText(text(kTextChange));
    m_save->setText(text(kTextSave));
    m_close->setText(text(kTextClose));
}

bool FrmPalette::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(event);
}

bool FrmPalette::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < kSwatchCount; ++i) {
            if (watched == m_bars[static_cast<std::size_t>(i)]) {
                SelectBar(i);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmPalette::PlaceBars(int scroll) {
    for (int i = 0; i < kSwatchCount; ++i) {
        // A bar's top is its slot minus the scroll value, and bars outside the frame are clipped
        // by it: with scroll 42, bar 2 sits at 0 and bars 0 and 1 are above the frame.
        m_bars[static_cast<std::size_t>(i)]->setGeometry(0, i * kBarHeight - scroll, kBarWidth,
                                                         kBarHeight);
    }
}

void FrmPalette::PaintBar(int i, bool current) {
    QLabel* bar = m_bars[static_cast<std::size_t>(i)];
    QPalette pal = bar->palette();
    // The stored value is shown through PaintableColor, here and in the current-colour box alike.
    const std::int32_t v = m_editor.Colors()[static_cast<std::size_t>(i)];
    pal.setColor(QPalette::Window, ToQColor(static_cast<Color>(PaintableColor(v))));
    bar->setPalette(pal);
    // Only the current bar has a raised two-pixel frame; the others have none.
    bar->setFrameStyle(current ? QFrame::Panel | QFrame::Raised : QFrame::NoFrame);
    bar->setLineWidth(current ? 2 : 0);
}

void FrmPalette::SelectBar(int i) {
    // Out-of-range indexes are ignored.
    if (i < 0 || i >= kSwatchCount) return;
    // The old current bar is unframed before Select changes Current, after which Current would
    // name the new bar.
    PaintBar(m_editor.Current(), false);
    m_editor.Select(i);
    PaintBar(i, true);
    QPalette pal = m_picCurColor->palette();
    pal.setColor(QPalette::Window, ToQColor(static_cast<Color>(PaintableColor(
                                       m_editor.Colors()[static_cast<std::size_t>(i)]))));
    m_picCurColor->setPalette(pal);
}

void FrmPalette::Change() {
    // Without a chooser, or when the chooser returns nothing, the colours are left untouched.
    if (!m_chooseColor) return;
    const std::int32_t now = m_editor.Colors()[static_cast<std::size_t>(m_editor.Current())];
    const std::optional<Color> chosen =
        m_chooseColor(static_cast<Color>(PaintableColor(now)), this);
    if (!chosen) return;
    m_editor.Change(static_cast<std::int32_t>(*chosen));
    // Reselecting the same bar repaints it and the current-colour box with the new colour.
    SelectBar(m_editor.Current());
    m_save->setEnabled(true);
}

void FrmPalette::Save() {
    const Status saved = m_editor.Save(m_folder);
    // A failed write is reported and the dialog stays open.
    if (!saved) {
        ReportSaveFailure(saved);
        return;
    }
    // The panel reloads what was just written before the dialog closes; accept does not pass
    // through reject, so no save question follows.
    if (m_loadPalette) m_loadPalette();
    accept();
}

void FrmPalette::ReportSaveFailure(const Status& failure) {
    // The message joins a language text, the palette file's path and the failure's reason, under
    // this dialog's title.
    m_messages.Show(LangText(m_language, 289) + " " + PaletteFilePath(m_folder).string() + ": " +
                        failure.reason,
                    windowTitle().toStdString(), MessageIcon::kWarning, MessageButtons::kOk);
}

bool FrmPalette::MayClose() {
    // The model asks the question and may save; its answer tells whether saving failed, whether it
    // saved and whether to close.
    const PaletteClose answer = m_editor.AskBeforeClosing(m_questions, m_folder);
    if (!answer.Failure) ReportSaveFailure(answer.Failure);
    // A save made from the question also refreshes the panel.
    if (answer.Saved && m_loadPalette) m_loadPalette();
    return answer.Close;
}

void FrmPalette::reject() {
    // When MayClose says no, the dialog simply stays open.
    if (MayClose()) QDialog::reject();
}

}  // namespace glora
