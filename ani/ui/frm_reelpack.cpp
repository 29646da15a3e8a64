/*
 * Builds the ANI builder window around a Reelpack model: each user action (move buttons, picking a
 * row, dropped files, typing an interval) calls the model and then Refresh, and RefreshOwnControls
 * rebuilds the list, the count and the preview from the model's state. The interval scroll bar
 * feeds the box and the box feeds the model; nothing feeds back the other way. A QTimer steps
 * m_playing through the frames, and ShowSelectedFrame reads each frame's picture once into
 * m_pictures, which every refresh empties. m_refreshing keeps the list's own row signals from
 * reaching the model while RefreshOwnControls rewrites the list.
 */
#include "ani/ui/frm_reelpack.h"

#include <algorithm>

#include <qdrawutil.h>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include "ani/ui/frame_list_view.h"
#include "codec/ani_writer.h"
#include "common/linux_cursor_dialog.h"
#include "common/widgets/icon_picture.h"
#include "common/widgets/tavel_cool_button.h"
#include "platform/icons/picture_loader.h"

namespace glora {
namespace {

constexpr int kMargin = 8;
constexpr int kPanelOpenHeight = 175;
constexpr int kListWidth = 270;
constexpr int kListHeight = 170;
// The preview square's side, and also the size IconPicture renders each frame to, so the picture
// fills m_previewRect without scaling.
constexpr int kPreviewSize = 48;

constexpr BuilderPanelTexts kPanelTexts{
    kTextReelpackCaption, kTextReelpackHeading, kTextAddFrame,     kTextDeleteFrame,
    kTextSaveCursor,      kTextReelpackHelp,    kTextReelpackExit, kTextExportLinuxCursor};

}  // namespace

// Every control is created with this window as its parent, so Qt's object tree deletes them with
// it.
FrmReelpack::FrmReelpack(const LanguageState& language, BuilderDialogs dialogs,
                         MessageSink& messages, QWidget* parent)
    : BuilderWindow(language, kPanelTexts, kPanelOpenHeight, parent),
      m_model(dialogs, messages),
      m_list(new FrameListView(this)),
      m_up(new TavelCoolButton(this)),
      m_down(new TavelCoolButton(this)),
      m_previewHeading(new QLabel(this)),
      m_intervalLabel(new QLabel(this)),
      m_interval(new QLineEdit(this)),
      m_scroll(new QScrollBar(Qt::Vertical, this)),
      m_msec(new QLabel(this)),
      m_count(new QLabel(this)) {
    QStyle* s = style();
    m_up->SetCaptionTitle(QString());
    m_down->SetCaptionTitle(QString());
    m_up->SetButtonIcon(s->standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16));
    m_down->SetButtonIcon(s->standardIcon(QStyle::SP_ArrowDown).pixmap(16, 16));
    m_previewHeading->setAlignment(Qt::AlignHCenter);
    // Filled before the textChanged connection below, so this first text does not go back into the
    // model.
    m_interval->setText(QString::fromStdString(m_model.IntervalText()));
    // The bar runs from 32767 at its top to 1 at its bottom, so that the upper arrow adds one:
    // its value is the interval negated (a scroll bar's upper arrow always steps down).
    m_scroll->setRange(-kMaxIntervalMs, -kMinIntervalMs);
    // One millisecond per arrow click, ten per click in the trough.
    m_scroll->setSingleStep(1);
    m_scroll->setPageStep(10);
    // Set before valueChanged is connected, so it does not overwrite the box; the bar is not
    // synced from the box afterwards, so typed values leave it where it was.
    m_scroll->setValue(-100);

    connect(m_up, &TavelCoolButton::CLICKED, this, [this] {
        m_model.MoveUp();
        Refresh();
    });
    connect(m_down, &TavelCoolButton::CLICKED, this, [this] {
        m_model.MoveDown();
        Refresh();
    });
    // RefreshOwnControls clears and refills the list, which emits this signal (a cleared list
    // reports row -1); without the guard the model would be told to select nothing.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_refreshing) return;
        m_model.Select(row);
        Refresh();
    });
    connect(m_list, &FrameListView::FilesDropped, this, &FrmReelpack::DropFiles);
    // Negates back to milliseconds: a bar value of -101 writes "101", and the box's textChanged
    // then carries it to the model.
    connect(m_scroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_interval->setText(QString::number(-value)); });
    // The raw text goes to the model whether or not it parses; RefreshOwnControls parses it and
    // stops the player when it does not.
    connect(m_interval, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_model.SetIntervalText(text.toStdString());
        Refresh();
    });
    connect(&m_player, &QTimer::timeout, this, &FrmReelpack::PlayNextFrame);

    // Texts first, so the labels have their size hints before the refresh shows the model's state.
    ApplyTexts();
    Refresh();
}

void FrmReelpack::ApplyOwnTexts() {
    m_intervalLabel->setText(Text(kTextInterval));
    m_msec->setText(Text(kTextMsec));
    m_previewHeading->setText(Text(kTextReelpackPreview));
    m_up->setToolTip(Text(kTextMoveUp));
    m_down->setToolTip(Text(kTextMoveDown));
    // Also set here so that a change of language relabels the count.
    m_count->setText(Text(kTextFrameCount) + " " + QString::number(m_model.Frames().size()));
}

// Every position is relative to listLeft, the left edge the base window hands over. Example with
// listLeft 200: the preview spans x 520 to 567, the heading is 88 wide and centred at 543 (x 499
// to 586), so the window is max(567 + 40, 586 + 8) = 607 wide and 8 + 170 + 8 + 56 = 242 high.
void FrmReelpack::PlaceOwnControls(int listLeft) {
    m_list->setGeometry(listLeft, kMargin, kListWidth, kListHeight);
    const int buttonLeft = listLeft + kListWidth + 6;
    m_up->setGeometry(buttonLeft, kMargin, 28, 28);
    m_down->setGeometry(buttonLeft, kMargin + 32, 28, 28);
    // 50 px right of the list clears the 28 px arrow buttons that start 6 px right of it.
    m_previewRect = QRect(listLeft + kListWidth + 50, 34, kPreviewSize, kPreviewSize);
    // At least the preview plus 40 px, wider when the heading's text needs it, so a long
    // translation shows whole.
    const int headingWidth = std::max(kPreviewSize + 40, m_previewHeading->sizeHint().width());
    m_previewHeading->setGeometry(m_previewRect.center().x() - headingWidth / 2, kMargin,
                                  headingWidth, 20);

    const int belowList = kMargin + kListHeight + 8;
    m_intervalLabel->setGeometry(listLeft, belowList, kListWidth, 18);
    m_interval->setGeometry(listLeft, belowList + 22, 70, 24);
    m_scroll->setGeometry(listLeft + 72, belowList + 21, 17, 26);
    m_msec->setGeometry(listLeft + 94, belowList + 25, std::max(40, m_msec->sizeHint().width()),
                        18);
    m_count->setGeometry(listLeft + 150, belowList + 25, 150, 18);
    const int right =
        std::max(m_previewRect.right() + 40, m_previewHeading->geometry().right() + kMargin);
    // Fixed, so the window cannot be resized past the laid-out controls.
    setFixedSize(right, belowList + 56);
}

void FrmReelpack::DropFiles(const std::vector<std::string>& paths) {
    m_model.DropFiles(paths);
    Refresh();
}

void FrmReelpack::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A sunken one-pixel frame two pixels outside the preview, then the base colour so an empty
    // preview still shows as a box.
    qDrawShadeRect(&painter, m_previewRect.adjusted(-2, -2, 2, 2), palette(), true, 1, 0);
    painter.fillRect(m_previewRect, palette().color(QPalette::Base));
    if (!m_preview.isNull()) painter.drawImage(m_previewRect, m_preview);
}

void FrmReelpack::RefreshOwnControls() {
    m_refreshing = true;
    const auto& frames = m_model.Frames();
    // Items are rebuilt only when the count changes; a move keeps the same items and just rewrites
    // their texts below.
    if (m_list->count() != static_cast<int>(frames.size())) {
        m_list->clear();
        for (std::size_t i = 0; i < frames.size(); ++i) m_list->addItem(QString());
    }
    // Text and tooltip are both the whole path; the view's middle elide cuts only what is drawn.
    for (int i = 0; i < m_list->count(); ++i) {
        const QString path = QString::fromStdString(frames[static_cast<std::size_t>(i)]);
        m_list->item(i)->setText(path);
        m_list->item(i)->setToolTip(path);
    }
    m_list->setCurrentRow(m_model.Selected());
    // A selection of -1 also clears any highlighted row.
    if (m_model.Selected() < 0) m_list->clearSelection();
    m_refreshing = false;

    m_count->setText(Text(kTextFrameCount) + " " + QString::number(frames.size()));

    // The player starts from the selected frame and steps at the interval in force.
    const auto interval = ParseIntervalText(m_model.IntervalText());
    // Emptied on every refresh, so a frame file changed on disk is read again after the next
    // command.
    m_pictures.clear();
    m_playing = m_model.Selected();
    ShowSelectedFrame();
    // Plays only with two or more frames, an interval that parses and a selected frame; otherwise
    // the selected frame stays shown still. QTimer::start also restarts a running timer with the
    // new interval.
    if (frames.size() > 1 && interval && m_playing >= 0) {
        m_player.start(*interval);
    } else {
        m_player.stop();
    }
}

void FrmReelpack::ShowSelectedFrame() {
    const auto& frames = m_model.Frames();
    // Nothing selected, or an index past the end, leaves the preview unchanged.
    if (m_playing < 0 || m_playing >= static_cast<int>(frames.size())) return;
    const std::string& path = frames[static_cast<std::size_t>(m_playing)];
    if (const auto it = m_pictures.find(path); it != m_pictures.end()) {
        // A cached null image marks a frame that failed to load: the last picture stays.
        if (!it->second.isNull()) m_preview = it->second;
        update(m_previewRect);
        return;
    }
    LoadedIcon icon;
    // A frame that cannot be loaded leaves the preview as it was.
    if (!LoadPictureFile(path, icon) || icon.IsEmpty()) {
        // Recorded as null so an unreadable file is not read again on every tick until the next
        // refresh.
        m_pictures[path] = QImage();
        return;
    }
    m_preview = IconPicture(icon, palette().color(QPalette::Base), kPreviewSize, kPreviewSize);
    m_pictures[path] = m_preview;
    update(m_previewRect);
}

void FrmReelpack::PlayNextFrame() {
    const int n = static_cast<int>(m_model.Frames().size());
    if (n < 2) return;
    // Wraps to the first frame: with three frames, 2 steps to 0.
    m_playing = (m_playing + 1) % n;
    ShowSelectedFrame();
}

}  // namespace glora
