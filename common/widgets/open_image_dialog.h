#pragma once

#include <array>
#include <optional>
#include <string>

#include <QFileDialog>
#include <QImage>
#include <QWidget>

#include "common/preview_texts.h"

namespace glora {

// The panel beside the open dialog: an etched frame with the picture of the current file fitted
// into 150 pixels and three lines (size, height, width) in a fixed-pitch font.
class ImagePreviewPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ImagePreviewPanel(QWidget* parent = nullptr);

    // Shows the first image of an icon or cursor file. Only regular files up to a small size are
    // read; anything that cannot be shown gives an empty picture and the N/A lines.
    void ShowFile(const QString& path);
    // The words of the three lines (English until set); shown from the next file on.
    void SetWords(PreviewWords words);

    const std::array<std::string, 3>& Lines() const { return m_lines; }
    // The picture at its own size; null when there is none.
    const QImage& Picture() const { return m_picture; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_picture;
    PreviewWords m_words;
    std::array<std::string, 3> m_lines;
};

// The platform's open dialog as the builders use it: Qt's own dialog (so the panel can sit in
// it), one filter, the preview updated as the current file changes.
class OpenImageDialog : public QFileDialog {
    Q_OBJECT
  public:
    // `filter` such as "Windows Icon (*.ico)".
    OpenImageDialog(QWidget* parent, const QString& title, const QString& filter);
    ImagePreviewPanel* Preview() const { return m_preview; }
    // Previews a file; a folder changes nothing, an empty path shows the N/A lines.
    void PreviewPath(const QString& path);

  private:
    ImagePreviewPanel* m_preview;
};

}  // namespace glora
