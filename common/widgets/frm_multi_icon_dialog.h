#pragma once

#include <QDialog>
#include <QImage>

#include "codec/image_chooser.h"

class QLabel;
class QListWidget;
class QFrame;

namespace glora {

class LinkLabel;
struct LanguageState;

// The language texts that say what taking the chosen image does: the prompt above the list and
// the open link. The editor opens the image; a builder adds it.
struct ImageChooserTexts {
    int Prompt = 183;
    int Open = 185;
};

// The image chooser of a multi-image file: the list of its images (`LstIcons`, the first
// editable line selected, the others greyed), a preview of the selected line decoded through the
// caller, and the open link `CmdOk` (also Enter and a double click). It has no close button: Open
// is the way out; Escape picks nothing.
class FrmMultiIconDialog : public QDialog {
    Q_OBJECT
  public:
    FrmMultiIconDialog(const LanguageState& language, const IconImageList& list,
                       ChooserPreviewSource& preview, QWidget* parent = nullptr,
                       ImageChooserTexts texts = {});

    // Sets every caption from the current language.
    void Form_Activate();

    QListWidget* LstIcons() const { return m_list; }
    LinkLabel* CmdOk() const { return m_cmdOk; }
    // The preview as drawn: the mask by AND, then the colours by XOR, over the box's background;
    // null while the selected line gave none.
    const QImage& PicPreview() const { return m_preview; }
    // The line opened with CmdOk; -1 while nothing was picked.
    int Chosen() const { return m_chosen; }

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();
    void ShowPreview(int row);
    void Open();

    const LanguageState& m_language;
    ChooserPreviewSource& m_source;
    ImageChooserTexts m_texts;
    QLabel* m_lbl = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
    QListWidget* m_list = nullptr;
    QFrame* m_picture1 = nullptr;
    QLabel* m_picPreview = nullptr;
    LinkLabel* m_cmdOk = nullptr;
    QImage m_preview;
    int m_chosen = -1;
};

// The programs' image chooser: FrmMultiIconDialog shown modally.
class QtImageChooser final : public ImageChooser {
  public:
    explicit QtImageChooser(const LanguageState& language, ImageChooserTexts texts = {},
                            QWidget* parent = nullptr)
        : m_language(language), m_texts(texts), m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    int ChooseImage(const IconImageList& list, ChooserPreviewSource& preview) override;

  private:
    const LanguageState& m_language;
    ImageChooserTexts m_texts;
    QWidget* m_parent;
};

}  // namespace glora
