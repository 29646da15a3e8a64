#include "common/widgets/open_image_dialog.h"

#include <qdrawutil.h>
#include <QAbstractItemView>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>

#include <utility>
#include <vector>

#include "common/widgets/file_columns_in_language.h"
#include "common/widgets/icon_picture.h"
#include "common/widgets/shown_path.h"
#include "platform/icons/picture_loader.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

constexpr int kPanelWidth = 180;
constexpr int kPictureBox = 150;
// An icon or cursor worth previewing is far smaller; anything bigger is not read at all.
constexpr std::uint64_t kMaxPreviewBytes = 4ull << 20;

}  // namespace

ImagePreviewPanel::ImagePreviewPanel(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kPanelWidth);
    setMinimumHeight(240);
    m_lines = PreviewLines(std::nullopt);
}

void ImagePreviewPanel::SetWords(PreviewWords words) {
    m_words = std::move(words);
    m_lines = PreviewLines(std::nullopt, m_words);
    update();
}

void ImagePreviewPanel::ShowFile(const QString& path) {
    m_picture = QImage();
    m_lines = PreviewLines(std::nullopt, m_words);
    std::vector<std::uint8_t> bytes;
    LoadedIcon icon;
    if (!path.isEmpty() && ReadFileBytes(FindRealPath(path).path, bytes, kMaxPreviewBytes) &&
        LoadPictureBytes(ByteView(bytes), icon) && !icon.IsEmpty()) {
        // Drawn over the panel's own background, as the icon would be drawn on a window.
        m_picture = IconPicture(icon, palette().color(QPalette::Window));
        m_lines = PreviewLines(PreviewFacts{bytes.size(), icon.Width(), icon.Height()}, m_words);
    }
    update();
}

void ImagePreviewPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The etched edge: a sunken line with a raised one inside it.
    qDrawShadeRect(&painter, QRect(0, 10, 165, 220), palette(), true, 1, 0);
    if (!m_picture.isNull()) {
        const PreviewSize size = FitPreview(m_picture.width(), m_picture.height(), kPictureBox);
        painter.drawImage(QRect(10, 20, size.Width, size.Height), m_picture);
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(12);
    painter.setFont(font);
    for (int i = 0; i < 3; ++i) {
        painter.drawText(QPoint(10, 175 + 15 * i + 11), QString::fromStdString(m_lines[i]));
    }
}

OpenImageDialog::OpenImageDialog(QWidget* parent, const QString& title, const QString& filter)
    : QFileDialog(parent, title, QString(), filter), m_preview(new ImagePreviewPanel(this)) {
    setOption(QFileDialog::DontUseNativeDialog, true);
    ShowFileColumnsInLanguage(*this);
    setOption(QFileDialog::ReadOnly, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog lays itself out on a grid; the preview takes a column of its own.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(m_preview, 0, grid->columnCount(), grid->rowCount(), 1);
    }
    resize(width() + kPanelWidth, height());
    connect(this, &QFileDialog::currentChanged, this, &OpenImageDialog::PreviewPath);
    // The name typed or picked in the file-name field, and the file the pointer rests on in
    // either view of the folder, are previewed as well.
    if (auto* name = findChild<QLineEdit*>("fileNameEdit")) {
        connect(name, &QLineEdit::textChanged, this, [this](const QString& text) {
            PreviewPath(text.trimmed().isEmpty() ? QString()
                                                 : directory().filePath(text.trimmed()));
        });
    }
    for (QAbstractItemView* view : findChildren<QAbstractItemView*>()) {
        if (view->objectName() != "listView" && view->objectName() != "treeView") continue;
        view->setMouseTracking(true);
        connect(view, &QAbstractItemView::entered, this, [this](const QModelIndex& index) {
            PreviewPath(index.data(QFileSystemModel::FilePathRole).toString());
        });
    }
}

void OpenImageDialog::PreviewPath(const QString& path) {
    // A folder leaves the preview as it was; an empty name clears it.
    if (!path.isEmpty() && QFileInfo(path).isDir()) return;
    m_preview->ShowFile(path);
}

}  // namespace glora
