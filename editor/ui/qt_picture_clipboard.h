#pragma once

#include "editor/model/picture_clipboard.h"

class QClipboard;
class QImage;
class QWidget;

namespace glora {

struct LanguageState;

// The system clipboard through Qt: a picture goes out as an image (which Qt offers to other
// programs as image/png and the like) together with the editor's own two-plane type; coming in,
// the own type is read first, then any image.
class QtPictureClipboard : public PictureClipboard {
  public:
    QtPictureClipboard();

    bool HasPicture() const override;
    std::optional<ClipboardPicture> ReadPicture() override;
    void WritePicture(const Surface& mask, const Surface& image) override;

    // A picture from another program: white-keyed without alpha, else masked by its alpha.
    static ClipboardPicture FromImage(const QImage& image);

  private:
    QClipboard* m_clipboard;
};

// The paste options dialog `FrmPaste`, modal over `parent`.
class FrmPasteOptions : public PasteOptions {
  public:
    FrmPasteOptions(const LanguageState& language, QWidget* parent)
        : m_language(language), m_parent(parent) {}
    PasteFit AskPasteFit() override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
