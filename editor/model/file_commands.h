#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/codec_state.h"
#include "codec/gif_writer.h"
#include "codec/icon_images.h"
#include "codec/message_sink.h"
#include "common/recent_list.h"
#include "editor/model/editor.h"
#include "editor/model/file_dialogs.h"
#include "editor/model/save_question.h"
#include "platform/io/byte_view.h"
#include "platform/io/status.h"

namespace glora {

struct LanguageState;

// Language texts of the file commands.
constexpr int kTextNotAnIcon = kTextNotIconOrCursor;
constexpr int kTextRecentMissing = 133;
constexpr int kTextWriteFailed = 138;
constexpr int kTextReadOnly = 139;
constexpr int kTextNotIcoFile = 141;
constexpr int kTextSaveChangesQuestion = 198;
constexpr int kTextUntitled = 128;
constexpr int kTextExportEndings = 284;
constexpr int kTextSoftEdgesLost = 302;
constexpr int kTextScalePictureDown = 339;
// The interval of TmrEnable, which enables the canvas again after an open.
constexpr int kTmrEnableIntervalMs = 250;
// The writers' depth for "the depth the image needs" (mnuCl index 4).
constexpr int kNeededDepthIndex = 4;

// What an open came to: the file was taken; the image chooser was closed with nothing picked
// (the file is there, so a recent entry stays); or nothing was opened (cancelled, refused,
// missing or unreadable).
enum class OpenOutcome { kOpened, kNothingPicked, kNotOpened };

// What the file commands keep between commands, and what the window shows of it.
struct FileCommandState {
    // The file "View Tierset..." lists and its file-name part (the file last opened or saved
    // as), and the result of the last save command.
    std::string OpenPath;
    std::string OpenTitle;
    bool bSaved = false;
    // "View Tierset..." is enabled at start and after a multi-image open.
    bool mnuMultiEnabled = true;
    // The canvas is disabled across an open so that the click closing a dialog does not paint;
    // TmrEnableRunning asks the window to run the 250 ms timer whose tick enables it again.
    bool PicMainEnabled = true;
    bool TmrEnableRunning = false;
    // The codec's state for this program: ChosenFormat, LoadedFormat, the hot spot, palettes.
    CodecState Codec;
};

// The editor's commands that read and write files: open (dialog, command line, drop, recent
// list), choosing another image of a multi-image file, save, save as at a depth, export to BMP,
// GIF and CUR, and the question asked before a changed document is replaced. They work on the
// editor's document and state and reach the user only through the interfaces they are given.
class FileCommands : public SaveQuestion {
  public:
    // The outside world; every pointer must stay valid while the commands are used.
    struct World {
        FileDialog* Dialog = nullptr;
        QuestionBox* Questions = nullptr;
        ImageChooser* Chooser = nullptr;
        HotSpotDialog* HotSpot = nullptr;
        MessageSink* Messages = nullptr;
        // The language an untitled document is named in (English without one).
        const LanguageState* Language = nullptr;
    };

    // The caller makes these commands the editor's save question (Editor::SetSaveQuestion).
    FileCommands(Editor& editor, RecentMenu& recent, World world);

    const FileCommandState& State() const { return m_state; }

    // The folder the file dialogs start in; a confirmed dialog moves it to the chosen file's.
    const std::filesystem::path& CurrentFolder() const { return m_currentFolder; }
    void SetCurrentFolder(std::filesystem::path folder) { m_currentFolder = std::move(folder); }

    // Open through the dialog (menu and toolbar).
    OpenOutcome MnuOpen_Click();
    // Open the first of dropped files, with no extension test.
    OpenOutcome OpenDropped(const std::vector<std::string>& paths);
    // Open recent item 1 to 4; a file that is missing (text 133) or cannot be opened leaves the
    // list, a cancelled chooser keeps it.
    OpenOutcome MnuRecent_Click(int item);
    // "View Tierset...": choose another image of the open multi-image file.
    void mnuMulti_Click();
    // The image strip: edit image `index` of the open multi-image file, as View Tierset would
    // with that image chosen (the save question first).
    void ImageStrip_Click(int index);
    // The images of the multi-image file the document's image came from, as last read (after an
    // open, a choice or a save), and which of them is being edited (-1 for a document of its
    // own). The generation changes whenever the images are read again.
    const IconFileImages& FileImages() const { return m_images; }
    int FileImagesGeneration() const { return m_imagesGeneration; }
    int ShownImage() const;
    // The command line at start: one path, opened when it ends in ".ico", ".cur" or ".png" in any
    // case and exists (else text 141 or 134). Taken whole.
    OpenOutcome HandleCommandLine(std::string_view commandLine);

    // Save: to the current file at the depth the image needs (in place in a multi-image file);
    // an untitled icon goes to Save As. Answers bSaved.
    bool MnuSave_Click();
    // Save As item 0 to 3 (2, 16, 256 colours, true colour) or kNeededDepthIndex.
    bool mnuCl_Click(int index);
    // Save As at a writer depth (2, 16, 256 or -1). Answers bSaved.
    bool SaveAs(int colorCount);
    // Export: by the chosen name's ending a BMP, GIF, cursor or PNG file; other endings write
    // nothing and say which endings can be written (text 284).
    void MnuSaveAsBitmap_Click();
    // "Export as PNG Picture...": the image at its size, its transparency as alpha (an inverse
    // pixel, which no PNG can show, opaque in its colour), written in one piece.
    void ExportPng();
    // "Export as Linux cursor...": any name (no ending needed), the hot spot asked as for a .cur
    // export, then the .cur that export would write converted to an Xcursor (the bytes `glora
    // xcursor` makes of it) and written in one piece; the outline notice when inverse pixels
    // were changed, the file and the reason when it could not be written.
    void ExportLinuxCursor();

    // "Save changes to <title>?": Yes saves (and goes on only when written), No lets the
    // document be replaced, Cancel stays. After No the edits stay marked changed until something
    // really replaces them, so a command cancelled after the question loses nothing; within
    // that command the question is not asked again.
    bool QuerySave() override;

    // The tick of TmrEnable: enables the canvas and stops the timer.
    void TmrEnable_Timer();

  private:
    class Preview;
    class CommandScope;

    // The open routine on `path`, or on the open dialog's choice when there is none.
    OpenOutcome OpenIcon(const std::optional<std::string>& path);
    bool AskBeforeReplacing();
    void StartTmrEnable();
    // The chooser's pick of a multi-image file decoded into the planes, with its hot spot; the
    // decoded surfaces are kept for the caller to release. `images` are the file's images as the
    // codec's one open gives them, for the sizes beyond the classic ones.
    OpenOutcome TakeListedImage(ByteView file, const IconImageList& list,
                                const IconFileImages& images);
    // A single-image file's image of a classic size, and an image of any other size.
    bool TakeSingleIcon(ByteView file);
    // A PNG picture as a new untitled document: at its size up to 256 (centred on transparency
    // when not square), or scaled down to 256 when the user agrees. False when not taken (said
    // why, or declined).
    bool TakePicture(const std::string& path, ByteView bytes);
    // Reads the open multi-image file again and takes its chosen image, or `pick`.
    void OpenListedImage(std::optional<int> pick);
    void KeepFileImages(IconFileImages images);
    bool TakeAnySizeImage(const IconImage& image);
    // Writes an image of a size beyond the classic ones: alone, or in its place among the file's
    // images as opened (the others kept byte for byte).
    Status WriteAnySize(int colorCount, const std::string& target);
    // Takes the image ChosenFormat names from the decoded surfaces (open step 5 on).
    bool TakeDecodedImage();
    // Lets the chooser pick an image of the list into ChosenFormat; false (and the open ends)
    // when nothing was picked.
    bool ChooseImage(ByteView file, const IconImageList& list, const IconFileImages& images);
    void ShowWarning(int text, std::string_view suffix = {});
    // An open of `path` that failed before its images were looked at: why, naming the file.
    void ShowOpenFailure(const std::string& path, const Status& why);
    bool WriteIcon(int colorCount, const std::string& target);
    // Before a write of an image opened with soft edges: OK (true) lets them become hard,
    // Cancel (the default) writes nothing.
    bool AcceptHardEdges();
    // A cursor export's hot spot: the dialog (Cancel keeps the old spot), then AcceptHardEdges.
    bool ChooseCursorHotSpot();
    // Takes the hot spot of entry `index` when the file is a cursor (and marks the document as
    // one); an icon clears the mark.
    void TakeCursorHotSpot(ByteView file, int index);
    // The dialog of `mode` in the current folder; Cancel when there is no dialog.
    FileDialogResult ShowDialog(FileDialogMode mode);
    void AcceptDialogPath(const FileDialogResult& result);

    Editor& m_editor;
    FileCommandState m_state;
    // The images of the multi-image file the document's image came from, as opened.
    IconFileImages m_images;
    int m_imagesGeneration = 0;
    // The image to take in place of the chooser's answer (the strip's click).
    std::optional<int> m_pick;
    RecentMenu& m_recent;
    World m_world;
    NullMessageSink m_silent;
    GifState m_gif;
    std::filesystem::path m_currentFolder;
    // The file commands running (one may start another); a No to the save question holds
    // until the outermost ends.
    int m_commandDepth = 0;
    bool m_discardAgreed = false;
};

}  // namespace glora
