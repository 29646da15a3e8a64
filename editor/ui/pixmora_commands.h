#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>

#include "editor/model/edit_commands.h"
#include "editor/model/effect_dialogs.h"
#include "editor/model/image_commands.h"
#include "editor/ui/color_chooser.h"
#include "editor/ui/frm_palette.h"
#include "editor/ui/frm_print.h"
#include "editor/ui/toolbar_layout.h"

class QPushButton;
class QWidget;

namespace glora {

class PasteOptions;
class PictureClipboard;
class PixmoraMenus;
class UserMessages;
struct LanguageState;

// What the commands need of the main window, which they know only as a widget: the parent of
// their dialogs and keys, the Select All button beside the canvas, the redraw after a command and
// the palette's reload after the palette editor wrote it.
struct CommandsWindow {
    QWidget& widget;
    QPushButton* selectAll = nullptr;
    std::function<void()> showState;
    std::function<void()> loadPalette;
};

// The main window's Edit, Image, Colors, print, screen capture and palette editor commands: the
// menu items and toolbar buttons call the editor's commands, the menus' enabled states are set
// as they open, and the outside world (clipboard, dialogs, printer) sits behind interfaces
// that tests replace.
class PixmoraCommands : public QObject {
    Q_OBJECT
  public:
    PixmoraCommands(Editor& editor, CommandsWindow window, PixmoraMenus& menus,
                    const LanguageState& language, UserMessages& messages,
                    std::filesystem::path programFolder);
    ~PixmoraCommands() override;

    // Replacements for tests; null puts the real one back.
    void SetClipboard(PictureClipboard* clipboard);
    void SetPasteOptions(PasteOptions* options);
    void SetDialogs(const EffectDialogs& dialogs);
    void SetChoosePrinter(FrmPrint::ChoosePrinter choose) { m_choosePrinter = std::move(choose); }
    void SetColorChooser(ColorChooser choose) { m_chooseColor = std::move(choose); }
    // The user's settings folder, where the palette editor writes "pal.idx"; empty: the
    // program's folder.
    void SetSettingsFolder(std::filesystem::path folder) { m_settingsFolder = std::move(folder); }
    // The folder "pal.idx" is read from: the user's, else the program's folder.
    std::filesystem::path PaletteReadFolder() const;

    EditCommands& Edit() { return *m_edit; }
    ImageCommands& Image() { return m_image; }
    EditMenuState UpdateEditMenu();
    void UpdateImageMenu();

    // A toolbar button; false when the command is not one of these.
    bool ToolbarCommand(glora::ToolbarCommand command, int tag);
    void ImageAction(int index);
    void ColorAction(int index);
    void ScreenCapture();
    void Print();
    void ShowPaletteEditor();
    FrmPalette* PaletteEditor() const { return m_paletteEditor; }

  private:
    template <typename Command>
    void Run(Command command);
    void Connect();
    void ConnectKeys();

    Editor& m_editor;
    CommandsWindow m_window;
    PixmoraMenus& m_menus;
    const LanguageState& m_language;
    UserMessages& m_messages;
    std::filesystem::path m_programFolder;
    std::filesystem::path m_settingsFolder;

    std::unique_ptr<PictureClipboard> m_ownClipboard;
    std::unique_ptr<PasteOptions> m_ownPasteOptions;
    std::unique_ptr<ColorAdjustDialog> m_ownAdjust;
    std::unique_ptr<GradientDialog> m_ownGradient;
    std::unique_ptr<TextDialog> m_ownText;
    std::unique_ptr<ScreenGrabber> m_ownGrabber;
    PictureClipboard* m_clipboard = nullptr;
    PasteOptions* m_pasteOptions = nullptr;
    std::unique_ptr<EditCommands> m_edit;
    ImageCommands m_image;
    FrmPrint::ChoosePrinter m_choosePrinter;
    ColorChooser m_chooseColor;
    QPointer<FrmPalette> m_paletteEditor;
};

}  // namespace glora
