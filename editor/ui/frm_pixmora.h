#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "common/widgets/image_list.h"
#include "editor/ui/query_save.h"
#include "editor/ui/toolbar_layout.h"

class QLabel;
class QPushButton;

namespace glora {

class CanvasView;
class ChooserWindow;
class ColorBoxView;
class CoordinateBox;
class Editor;
class PalettePanelView;
class PixmoraMenus;
class PreviewBox;
class RulerView;
class TBut;
class UniBut;
class UserMessages;
struct LanguageState;

// The editor's main window: the canvas with its rulers, the preview and read-out boxes, the
// palette panel and colour boxes, the toolbar, the tool panel, the menus and the status bar. It
// only turns user input into calls on the editor and shows the editor's state; all behaviour
// lives in the editor.
class FrmPixmora : public QMainWindow {
    Q_OBJECT
  public:
    // Client area: every control of the form fits inside it.
    static constexpr int kClientWidth = 692;
    static constexpr int kClientHeight = 560;
    static constexpr QPoint kCanvasWithRulers{80, 76};
    static constexpr QPoint kCanvasWithoutRulers{68, 64};

    FrmPixmora(Editor& editor, const LanguageState& language, UserMessages& messages,
               std::filesystem::path programFolder, QWidget* parent = nullptr);
    ~FrmPixmora() override;

    // The rest of start-up once the window exists: the palette file, a new 32 x 32 icon,
    // swatch 0 on the left button.
    void Load();
    // Shows the window centred on its screen.
    void ShowCentred();

    // Public members the editor's other windows call.
    void Form_Activate();
    void MnuIconSize_Click(int sizeIndex);
    void MnuImageAction_Click(int action);
    void DisplayResults();
    void LoadPalette();
    // Re-reads everything shown from the editor.
    void ShowState();

    // The question asked before a changed document is replaced or the program ends; the
    // window's own message box until the file commands bring theirs (null: back to the own).
    void SetSaveQuestion(SaveQuestion* question);

    // Controls by their form names, for the program's other parts and for tests.
    CanvasView* PicMain() const { return m_canvas; }
    TBut* tBt(int i) const { return m_tBt[static_cast<std::size_t>(i)]; }
    UniBut* BrBt(int i) const { return m_BrBt[static_cast<std::size_t>(i)]; }
    QString Tag(int toolbarIndex) const { return m_tags[static_cast<std::size_t>(toolbarIndex)]; }
    PalettePanelView* Frame1() const { return m_palette; }
    RulerView* picH() const { return m_picH; }
    RulerView* picV() const { return m_picV; }
    QPushButton* Command3() const { return m_command3; }
    PreviewBox* picBack() const { return m_preview; }
    CoordinateBox* Picture1() const { return m_coords; }
    ColorBoxView* PicLeft() const { return m_picLeft; }
    ColorBoxView* PicRight() const { return m_picRight; }
    QLabel* FilePanel() const { return m_filePanel; }
    QLabel* StatePanel() const { return m_statePanel; }
    PixmoraMenus& Menus() const { return *m_menus; }
    // The chooser shown now, if any.
    ChooserWindow* OpenChooser() const;
    const cVBALImageList& ToolbarImages() const { return m_toolbarImages; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildToolbar(QWidget* form);
    void BuildToolPanel(QWidget* form);
    void ConnectMenus();
    void ToolbarClick(int index);
    void OpenChooserFor(ChooserId id, QWidget* button);
    void ApplyChoice(ChooserId id, int row);
    void SetRulers(bool shown);
    void SyncToolPanel();
    void UpdateEditMenu();
    void ShowPanels();
    QString Text(int number) const;

    Editor& m_editor;
    const LanguageState& m_language;
    UserMessages& m_messages;
    std::filesystem::path m_programFolder;
    SaveQuestionBox m_saveQuestionBox;
    SaveQuestion* m_saveQuestion = &m_saveQuestionBox;
    cVBALImageList m_toolbarImages;

    PixmoraMenus* m_menus = nullptr;
    CanvasView* m_canvas = nullptr;
    RulerView* m_picH = nullptr;
    RulerView* m_picV = nullptr;
    QPushButton* m_command3 = nullptr;
    PreviewBox* m_preview = nullptr;
    CoordinateBox* m_coords = nullptr;
    PalettePanelView* m_palette = nullptr;
    ColorBoxView* m_picLeft = nullptr;
    ColorBoxView* m_picRight = nullptr;
    QLabel* m_filePanel = nullptr;
    QLabel* m_statePanel = nullptr;
    std::array<TBut*, kToolbarCount> m_tBt{};
    std::array<QString, kToolbarCount> m_tags;
    std::array<UniBut*, kToolPanelCount> m_BrBt{};
    QPointer<ChooserWindow> m_chooser;

    // The status texts last shown, so that a mouse move reads no language file.
    int m_shownStateText = -1;
    std::optional<std::string> m_shownTitle;
};

}  // namespace glora
