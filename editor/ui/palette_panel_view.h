#pragma once

#include <array>

#include <QWidget>

class QToolButton;

namespace glora {

class Editor;
class FocusGroup;
class GreyRampView;
class TavelCoolButton;

// The palette panel `Frame1` at the right edge of the window: the transparent swatch, the 63
// colour swatches in three columns (`Picture2`, scrolled so the column of the last pressed
// swatch shows while collapsed), the expand button `Command1`, the palette editor button
// `Command2` and the grey ramp. The panel's state lives in the editor's `PalettePanel`; this view
// places itself from it after every press.
class PalettePanelView : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kTop = 6;
    static constexpr int kHeight = 553;

    explicit PalettePanelView(Editor& editor, QWidget* parent = nullptr);

    // Swatch i (0 to 62 colours, 63 transparent).
    TavelCoolButton* Swatch(int i) const { return m_swatches[static_cast<std::size_t>(i)]; }
    QToolButton* ExpandButton() const { return m_command1; }
    QToolButton* PaletteEditorButton() const { return m_command2; }
    GreyRampView* GreyRamp() const { return m_greyRamp; }

    // Re-reads the swatch colours (after "pal.idx" was loaded) and the panel's place.
    void Refresh();
    // A press of `button` (1 left, 2 right, 4 middle) on swatch i, as the swatch reports it.
    void PressSwatch(int i, int button);
    // The swatches as one Tab stop: the arrow keys move among them, Space or Enter gives the
    // focused swatch's colour to the left button, with Shift to the right one.
    FocusGroup* Keyboard() const { return m_keyboard; }

  signals:
    // A button colour changed (a swatch or the grey ramp).
    void ColorsChanged();
    // `Command2`: the palette editor is wanted.
    void PaletteEditorRequested();

  private:
    void Place();
    // A press from the keyboard: the swatch latches as under the mouse.
    void PressFromKey(int i, int button);

    Editor& m_editor;
    std::array<TavelCoolButton*, 64> m_swatches{};
    QWidget* m_picture2;
    QToolButton* m_command1;
    QToolButton* m_command2;
    GreyRampView* m_greyRamp;
    FocusGroup* m_keyboard = nullptr;
};

}  // namespace glora
