#pragma once

#include <array>
#include <filesystem>
#include <functional>

#include <QDialog>

#include "common/widgets/message_box_question.h"
#include "editor/model/palette_editor.h"
#include "editor/ui/color_chooser.h"

class QLabel;
class QScrollBar;

namespace glora {

class LinkLabel;
class UserMessages;
struct LanguageState;

// The palette editor, modeless: the 63 swatch colours as a scrolling column of bars, the current
// one framed and shown beside; Change asks for a colour, Save writes "pal.idx" and has the panel
// reload it. Close (the link, Escape or the window's close button) with colours not saved asks
// whether to save them first. A failed save is reported and the dialog stays open.
class FrmPalette : public QDialog {
    Q_OBJECT
  public:
    FrmPalette(const LanguageState& language, UserMessages& messages, const SwatchColors& colors,
               std::filesystem::path folder, ColorChooser chooseColor,
               std::function<void()> loadPalette, QWidget* parent = nullptr);

    void Form_Activate();
    const PaletteEditor& Editor() const { return m_editor; }

    QLabel* PicPal(int i) const { return m_bars[static_cast<std::size_t>(i)]; }
    QLabel* PicCurColor() const { return m_picCurColor; }
    QScrollBar* VScroll1() const { return m_vScroll; }
    LinkLabel* Label2() const { return m_change; }
    LinkLabel* Command2() const { return m_save; }
    LinkLabel* Command3() const { return m_close; }

    void SelectBar(int i);
    void Change();
    void Save();
    // Close, after the question when colours are not saved (Escape and the close button come
    // here too).
    void reject() override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void PlaceBars(int scroll);
    void PaintBar(int i, bool current);
    // Shows why "pal.idx" could not be written.
    void ReportSaveFailure(const Status& failure);
    bool MayClose();

    const LanguageState& m_language;
    UserMessages& m_messages;
    MessageBoxQuestion m_questions;
    PaletteEditor m_editor;
    std::filesystem::path m_folder;
    ColorChooser m_chooseColor;
    std::function<void()> m_loadPalette;

    QWidget* m_picture1 = nullptr;
    std::array<QLabel*, kSwatchCount> m_bars{};
    QLabel* m_label1 = nullptr;
    QLabel* m_picCurColor = nullptr;
    QScrollBar* m_vScroll = nullptr;
    LinkLabel* m_change = nullptr;
    LinkLabel* m_save = nullptr;
    LinkLabel* m_close = nullptr;
};

}  // namespace glora
