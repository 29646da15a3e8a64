#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "common/widgets/image_list.h"
#include "editor/model/ico_association.h"
#include "editor/ui/focus_order.h"
#include "editor/ui/toolbar_layout.h"

class QLabel;
class QPushButton;
class QTimer;

namespace glora {

class CanvasView;
class ImageStripView;
class ChooserWindow;
class ColorBoxView;
class CoordinateBox;
class Editor;
class FileCommands;
class FocusGroup;
class PalettePanelView;
class PixmoraCommands;
class PixmoraMenus;
class PreviewBox;
class RulerView;
class TBut;
class UniBut;
class UserMessages;
class UserStore;
struct LanguageState;
struct RecentMenu;

// The file commands and what the window keeps for them. Everything named must outlive the window.
struct PixmoraFileWiring {
    FileCommands* Files = nullptr;
    // The recent-file list the commands keep; the window's `MnuRecent` items mirror it.
    RecentMenu* Recent = nullptr;
    // Where the recent list and the current folder are read at Load and written at quit.
    const UserStore* Store = nullptr;
    // The settings file the settings dialog writes the language to.
    std::filesystem::path SettingsFile;
    // The desktop's ".ico" association that the settings dialog shows and changes.
    DesktopPaths Desktop;
};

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

    // `language` is the one the window shows; the settings dialog switches it.
    FrmPixmora(Editor& editor, LanguageState& language, UserMessages& messages,
               std::filesystem::path programFolder, QWidget* parent = nullptr);
    ~FrmPixmora() override;

    // The rest of start-up once the window exists: the palette file, a new 32 x 32 icon.
    void Load();
    // The end of start-up, once the window shows: the command line (may be empty), then swatch 0
    // on the left button.
    void FinishStartUp(const std::string& commandLine);
    // Shows the window centred on its screen.
    void ShowCentred();

    // Public members the editor's other windows call.
    void Form_Activate();
    void MnuIconSize_Click(int sizeIndex);
    // A new icon of any size from 1 to 256, and of a size the user types.
    void NewIcon(int size);
    void NewIconOfTypedSize();
    void MnuImageAction_Click(int action);
    void DisplayResults();
    void LoadPalette();
    // Re-reads everything shown from the editor.
    void ShowState();

    // Brings the file commands in (before Load): their menus and toolbar buttons work, files
    // can be dropped on the window, the commands ask the save question, and Load and quitting
    // read and write the recent list and the current folder.
    void SetFileCommands(const PixmoraFileWiring& wiring);
    // The command line at start, after the window shows.
    void HandleCommandLine(const std::string& commandLine);
    // The program settings dialog, modal.
    void ShowSettings();

    // Controls by their form names, for the program's other parts and for tests.
    CanvasView* PicMain() const { return m_canvas; }
    ImageStripView* ImageStrip() const { return m_strip; }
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
    // The Edit, Image, Colors, print, capture and palette editor commands.
    PixmoraCommands& Commands() const { return *m_commands; }
    // The chooser shown now, if any.
    ChooserWindow* OpenChooser() const;
    const cVBALImageList& ToolbarImages() const { return m_toolbarImages; }
    // Enables the canvas 250 ms after an open.
    QTimer* TmrEnable() const { return m_tmrEnable; }
    // The tool panel as one Tab stop: the arrow keys move among the tools, Space or Enter picks.
    FocusGroup* ToolKeys() const { return m_toolKeys; }
    FocusGroup* ToolbarKeys() const { return m_toolbarKeys; }

  protected:
    bool event(QEvent* event) override;
    // Tab goes round the tools, the palette, the canvas and the side buttons.
    bool focusNextPrevChild(bool next) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void BuildToolbar(QWidget* form);
    void BuildToolPanel(QWidget* form);
    void BuildFocusOrder();
    void ApplyToolTips();
    void ConnectMenus();
    void ConnectFileMenus();
    // Runs a file command and shows what it changed.
    template <typename Command>
    void RunFileCommand(Command command);
    void SyncFileState();
    void ToolbarClick(int index);
    void OpenChooserFor(ChooserId id, QWidget* button);
    // The chooser under toolbar button `index`'s arrow (size, depth, flips, rotations, mirrors).
    void OpenToolbarChooser(int index);
    // F6: into the command toolbar, or out of it back to where the keyboard was.
    void ToggleToolbarKeys();
    void ApplyChoice(ChooserId id, int row);
    void SetRulers(bool shown);
    void SyncToolPanel();
    void UpdateEditMenu();
    void ShowPanels();
    QString Text(int number) const;

    Editor& m_editor;
    LanguageState& m_language;
    UserMessages& m_messages;
    std::filesystem::path m_programFolder;
    cVBALImageList m_toolbarImages;

    std::unique_ptr<PixmoraMenus> m_menus;  // actions it holds are owned by the menu bar
    PixmoraCommands* m_commands = nullptr;
    CanvasView* m_canvas = nullptr;
    ImageStripView* m_strip = nullptr;
    // The file images' generation the strip shows; -1 while it shows none.
    int m_stripGeneration = -1;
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
    PixmoraFileWiring m_files;
    QTimer* m_tmrEnable = nullptr;
    FocusGroup* m_toolKeys = nullptr;
    FocusGroup* m_toolbarKeys = nullptr;
    QPointer<QWidget> m_beforeToolbar;
    FocusOrder m_focusOrder;
    // The canvas gets the focus back when it is enabled again.
    bool m_canvasWantsFocus = false;

    // The status texts last shown, so that a mouse move reads no language file.
    int m_shownStateText = -1;
    std::optional<std::string> m_shownTitle;
};

}  // namespace glora
