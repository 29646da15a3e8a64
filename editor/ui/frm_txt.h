#pragma once

#include <QDialog>
#include <QFont>
#include <QImage>

#include "editor/model/effect_dialogs.h"
#include "editor/ui/color_chooser.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QScrollBar;

namespace glora {

class LinkLabel;
struct LanguageState;

// The add-text dialog: text typed in a box, a screen font, size, style and colour, placed with
// two bars or a click into a preview of the icon's size. Ok with text that is not blank answers
// the preview's text pixels as selection planes.
class FrmTxt : public QDialog {
    Q_OBJECT
  public:
    FrmTxt(const LanguageState& language, int iconSize, ColorChooser chooseColor,
           QWidget* parent = nullptr);

    void Form_Activate();
    const std::optional<TextPlanes>& Result() const { return m_result; }

    // The font the preview draws with.
    QFont PreviewFont() const;
    const QImage& Preview() const { return m_preview; }
    QColor Background() const { return m_background; }

    QComboBox* CboFonts() const { return m_cboFonts; }
    QComboBox* CboSize() const { return m_cboSize; }
    QComboBox* CboStyle() const { return m_cboStyle; }
    QPlainTextEdit* Txt() const { return m_txt; }
    QScrollBar* VsX() const { return m_vsX; }
    QScrollBar* VsY() const { return m_vsY; }
    QLabel* PicPreview() const { return m_picPreview; }
    LinkLabel* CmdColor() const { return m_cmdColor; }
    LinkLabel* CmdOk() const { return m_cmdOk; }
    LinkLabel* CmdCancel() const { return m_cmdCancel; }

    void DrawTextPreview();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const LanguageState& m_language;
    int m_iconSize;
    ColorChooser m_chooseColor;
    std::optional<TextPlanes> m_result;
    QColor m_textColor = Qt::black;
    QColor m_background = Qt::white;
    QImage m_preview;

    QComboBox* m_cboFonts = nullptr;
    QComboBox* m_cboSize = nullptr;
    QComboBox* m_cboStyle = nullptr;
    QPlainTextEdit* m_txt = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label4 = nullptr;
    QLabel* m_picture1 = nullptr;
    QLabel* m_picPreview = nullptr;
    QScrollBar* m_vsX = nullptr;
    QScrollBar* m_vsY = nullptr;
    QLabel* m_lblX = nullptr;
    QLabel* m_lblY = nullptr;
    LinkLabel* m_cmdColor = nullptr;
    LinkLabel* m_cmdOk = nullptr;
    LinkLabel* m_cmdCancel = nullptr;
};

// Add Text through FrmTxt, modal over `parent`.
class QtTextDialog : public TextDialog {
  public:
    QtTextDialog(const LanguageState& language, QWidget* parent)
        : m_language(language), m_parent(parent) {}
    std::optional<TextPlanes> ChooseText(int iconSize) override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
