/*
 * Opens icon, cursor and PNG files into the editor, lets the user pick one image of a multi-image
 * file, and saves or exports the document. Each menu command enters through a CommandScope and
 * asks AskBeforeReplacing, which commits any selection and runs QuerySave when the document is
 * dirty. OpenIcon reads the file's bytes once, then hands planes to Editor::TakeOpenedPlanes in
 * one of three ways: a single image, an image picked from a list, or a PNG picture. After a
 * successful open it resets the undo history, sets the document's file and adds a recent entry.
 * m_state carries the codec's chosen and loaded formats, the listed file's path and the
 * canvas-enable flags between these calls. m_images, with its generation counter, keeps the file's
 * decoded images for strip clicks and for the whole-file writes of WriteIcon.
 */
#include "editor/model/file_commands.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "codec/export_picture.h"
#include "codec/icon_images.h"
#include "codec/icon_open.h"
#include "codec/icon_reader.h"
#include "codec/icon_writer.h"
#include "codec/image_list.h"
#include "codec/mask_alpha.h"
#include "codec/palettes.h"
#include "codec/picture_sizes.h"
#include "codec/png_writer.h"
#include "codec/xcursor_export.h"
#include "common/lang_text.h"
#include "common/linux_cursor_dialog.h"
#include "editor/model/any_size_images.h"
#include "editor/model/editor.h"
#include "platform/icons/png_decoder.h"
#include "platform/io/ascii_case.h"
#include "platform/io/byte_view.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// Indexed 0 to 3 by mnuCl_Click, in the order mono, 16, 256 and true colour.
constexpr int kSaveAsDepths[] = {kColorCountMono, kColorCount16, kColorCount256, kColorCountTrue};

// The last four characters in lower case (".ico", ".bmp" ...).
std::string EndingOf(std::string_view path) {
    // "Pic.ICO" gives ".ico". A path shorter than four characters is lowercased whole, so it can
    // never match a four-character ending.
    return AsciiLowerCase(path.size() >= 4 ? path.substr(path.size() - 4) : path);
}

// The error_code overloads report failures instead of throwing; when exists fails it answers
// false, so an unreadable path counts as missing.
bool IsExistingFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(path, ec) &&
           !std::filesystem::is_directory(path, ec);
}

}  // namespace

// The chooser's preview: decodes a line of the list from the file's bytes and releases the
// decoded surfaces at once, so none stay alive between previews.
class FileCommands::Preview final : public ChooserPreviewSource {
  public:
    // Holds only references, so it must not outlive the caller's codec state, bytes, list and
    // images; ChooseImage keeps it on its stack for the chooser's call.
    Preview(CodecState& codec, ByteView file, const IconImageList& list,
            const IconFileImages& images, MessageSink& messages)
        : m_codec(codec), m_file(file), m_list(list), m_images(images), m_messages(messages) {}

    bool DecodePreview(int item, ChooserPreviewPlanes& out) override {
        // An image the editor cannot open has no preview; why is said only when it is opened.
        if (!m_list.IsEditable(item)) return false;
        // An image already decoded at open (a size beyond the classic ones) is previewed from its
        // own planes, without touching the codec state.
        if (const IconImage* image = AnySizeImage(item)) {
            IconPlanes planes = PlanesOfImage(*image);
            out.Mask = std::move(planes.Mask);
            out.Color = std::move(planes.Color);
            return true;
        }
        // Every other image goes through the codec, which overwrites ChosenFormat here;
        // ChooseImage therefore sets ChosenFormat again after the chooser returns.
        m_codec.ChosenFormat = FormatOfListedImage(m_list, item);
        if (!DecodeIconImage(m_codec, m_file, m_messages)) return false;
        // The decoded surfaces are moved out before ReleaseDecoded, so the caller keeps the pixels
        // while the codec holds nothing.
        out.Mask = std::move(*m_codec.DecodedMask);
        out.Color = std::move(*m_codec.DecodedColor);
        ReleaseDecoded(m_codec);
        return true;
    }

    // Any-size images open without a check. For the others the answer is the negation of
    // ShowWhyNotEditable, which reports through m_messages.
    bool ConfirmOpen(int item) override {
        return AnySizeImage(item) != nullptr || !ShowWhyNotEditable(m_list, item, m_messages);
    }

  private:
    // An item outside m_images, or one that is not any-size, gives nullptr, and the caller falls
    // back to the codec path.
    const IconImage* AnySizeImage(int item) const {
        if (item < 0 || static_cast<std::size_t>(item) >= m_images.Images.size()) return nullptr;
        const IconImage& image = m_images.Images[static_cast<std::size_t>(item)];
        return IsAnySizeImage(image) ? &image : nullptr;
    }

    CodecState& m_codec;
    ByteView m_file;
    const IconImageList& m_list;
    const IconFileImages& m_images;
    MessageSink& m_messages;
};

// A missing message sink is replaced by m_silent, so the rest of the class can dereference
// Messages without checking it.
FileCommands::FileCommands(Editor& editor, RecentMenu& recent, World world)
    : m_editor(editor), m_recent(recent), m_world(world) {
    if (m_world.Messages == nullptr) m_world.Messages = &m_silent;
}

void FileCommands::ShowWarning(int text, std::string_view suffix) {
    m_world.Messages->ShowMessage(text, suffix, MessageIcon::kWarning);
}

// Empty files and non-icons get their own texts. Any other failure shows the generic text, then
// the status reason on a line after the path.
void FileCommands::ShowOpenFailure(const std::string& path, const Status& why) {
    const std::string file = "\n\n" + path;
    switch (why.Code()) {
        case StatusCode::kEmpty:
            ShowWarning(kTextFileEmpty, file);
            break;
        case StatusCode::kNotAnIcon:
            ShowWarning(kTextNotAnIcon, file);
            break;
        default:
            ShowWarning(kTextCannotReadFile, file + "\n" + why.reason);
            break;
    }
}

// Only raises the flag; the window runs the timer, and TmrEnable_Timer turns the canvas back on
// and clears the flag.
void FileCommands::StartTmrEnable() {
    m_state.TmrEnableRunning = true;
}

void FileCommands::TmrEnable_Timer() {
    m_state.PicMainEnabled = true;
    m_state.TmrEnableRunning = false;
}

// Counts nested file commands: a Yes at the save question can run a save command inside an open.
// Only when the outermost scope ends is m_discardAgreed cleared, so a No answer holds for the
// whole command and no longer.
class FileCommands::CommandScope {
  public:
    explicit CommandScope(FileCommands& commands) : m_commands(commands) {
        ++m_commands.m_commandDepth;
    }
    ~CommandScope() {
        if (--m_commands.m_commandDepth == 0) m_commands.m_discardAgreed = false;
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

  private:
    FileCommands& m_commands;
};

// The selection is committed first, so its pixels are in the planes before the dirty test and
// before any save QuerySave may run.
bool FileCommands::AskBeforeReplacing() {
    m_editor.CommitSelection();
    return !m_editor.Document().bDirty || QuerySave();
}

// With no dialog interface the default-constructed result is returned; callers look only at its Ok
// and Path.
FileDialogResult FileCommands::ShowDialog(FileDialogMode mode) {
    if (m_world.Dialog == nullptr) return {};
    return m_world.Dialog->Show(FileDialogOptionsFor(mode, m_currentFolder));
}

// The chosen file's folder becomes the start folder of the next dialog; a result with no folder
// part leaves it as it was.
void FileCommands::AcceptDialogPath(const FileDialogResult& result) {
    const std::filesystem::path folder = std::filesystem::path(result.Path).parent_path();
    if (!folder.empty()) m_currentFolder = folder;
}

bool FileCommands::QuerySave() {
    // A No already given within this command is not asked again. For example, MnuRecent_Click
    // asks, gets No and sets the flag, then OpenIcon's own AskBeforeReplacing returns true here
    // without a second question.
    if (m_discardAgreed) return true;
    const IconDocument& document = m_editor.Document();
    // The question ends with " Untitled.ico?" for a new document or " Name.ico?" for a titled one.
    // Without a language, or when its text is empty, "Untitled" is used.
    std::string untitled =
        m_world.Language != nullptr ? LangText(*m_world.Language, kTextUntitled) : std::string();
    if (untitled.empty()) untitled = "Untitled";
    const std::string suffix =
        " " + (document.CurFile.empty() ? untitled + ".ico?" : document.CurTitle + "?");
    // With no question interface the answer is Cancel, so nothing is replaced.
    const QuestionAnswer answer =
        m_world.Questions != nullptr
            ? m_world.Questions->AskYesNoCancel(kTextSaveChangesQuestion, suffix)
            : QuestionAnswer::kCancel;
    switch (answer) {
        case QuestionAnswer::kYes:
            // Yes on an untitled document runs Save As at the depth it needs. A cancelled or
            // failed save returns false, and the document is kept.
            if (document.CurFile.empty()) return mnuCl_Click(kNeededDepthIndex);
            return MnuSave_Click();
        case QuestionAnswer::kNo:
            // Within a file command the edits stay marked until it really replaces them; asked
            // on leaving or before a new icon, they are given up now.
            if (m_commandDepth > 0) {
                m_discardAgreed = true;
            } else {
                m_editor.DiscardChanges();
            }
            return true;
        case QuestionAnswer::kCancel:
            break;
    }
    return false;
}

OpenOutcome FileCommands::MnuOpen_Click() {
    // The scope is taken before OpenIcon asks, so a No at its question lasts for the whole open.
    const CommandScope scope(*this);
    return OpenIcon(std::nullopt);
}

OpenOutcome FileCommands::OpenDropped(const std::vector<std::string>& paths) {
    // Only the first dropped path is opened; an empty drop does nothing.
    if (paths.empty()) return OpenOutcome::kNotOpened;
    const CommandScope scope(*this);
    if (!AskBeforeReplacing()) return OpenOutcome::kNotOpened;
    return OpenIcon(paths.front());
}

OpenOutcome FileCommands::HandleCommandLine(std::string_view commandLine) {
    // The whole command line is taken as one path, and its ending is tested case-insensitively, so
    // ".ICO" is accepted.
    if (commandLine.empty()) return OpenOutcome::kNotOpened;
    const CommandScope scope(*this);
    const std::string path(commandLine);
    if (EndingOf(path) != ".ico" && EndingOf(path) != ".cur" && EndingOf(path) != ".png") {
        ShowWarning(kTextNotIcoFile);
        return OpenOutcome::kNotOpened;
    }
    if (!IsExistingFile(path)) {
        // Named, so that a mistyped or moved file can be told from one that does not open.
        ShowWarning(kTextNoIcons, "\n\n" + path);
        return OpenOutcome::kNotOpened;
    }
    return OpenIcon(path);
}

OpenOutcome FileCommands::MnuRecent_Click(int item) {
    // Slots are numbered from 1 to kSlotCount; anything else, or an empty slot, is ignored before
    // any question is asked.
    if (item < 1 || item > RecentMenu::kSlotCount) return OpenOutcome::kNotOpened;
    // The path is taken before the save question: a Save As there puts another file on top
    // and moves this one down.
    const std::string path = m_recent.Slot(item).Tag;
    if (path.empty()) return OpenOutcome::kNotOpened;
    const CommandScope scope(*this);
    if (!AskBeforeReplacing()) return OpenOutcome::kNotOpened;
    if (IsExistingFile(path)) {
        const OpenOutcome outcome = OpenIcon(path);
        if (outcome != OpenOutcome::kNotOpened) return outcome;
    } else {
        ShowWarning(kTextRecentMissing);
    }
    // A recent entry whose file is missing or did not open is removed. Opened and nothing-picked
    // outcomes have already returned above.
    RemoveRecentFile(m_recent, path);
    return OpenOutcome::kNotOpened;
}

// No path means the open dialog chooses one. The save question comes first, before anything is
// read or the canvas is disabled.
OpenOutcome FileCommands::OpenIcon(const std::optional<std::string>& path) {
    if (!AskBeforeReplacing()) return OpenOutcome::kNotOpened;
    m_state.PicMainEnabled = false;

    std::string openPath, openTitle;
    if (path) {
        openPath = *path;
        openTitle = FileNameOf(openPath);
    } else {
        const FileDialogResult chosen = ShowDialog(FileDialogMode::kOpenIcon);
        if (!chosen.Ok) {
            StartTmrEnable();
            return OpenOutcome::kNotOpened;
        }
        AcceptDialogPath(chosen);
        openPath = chosen.Path;
        openTitle = chosen.Title.empty() ? FileNameOf(chosen.Path) : chosen.Title;
    }
    // "View Tierset..." lists the file last asked for.
    m_state.OpenPath = openPath;
    m_state.OpenTitle = openTitle;

    // The file is read once; every check below works on these bytes.
    std::vector<std::uint8_t> bytes;
    // When the file is not an icon, it is read again as raw bytes and tested for the PNG
    // signature. Any other read failure is reported with the path.
    if (const Status opened = ReadIconFile(openPath, bytes, IconKinds::kIconsAndCursors); !opened) {
        std::vector<std::uint8_t> picture;
        if (opened.Code() == StatusCode::kNotAnIcon &&
            ReadFileBytes(openPath, picture, kMaxIconFileBytes) &&
            IsPngSignature(ByteView(picture))) {
            // A picture returns before SetDocumentFile and AddRecentFile, so the PNG's path is
            // neither the document's file nor a recent entry.
            const bool taken = TakePicture(openPath, ByteView(picture));
            StartTmrEnable();
            return taken ? OpenOutcome::kOpened : OpenOutcome::kNotOpened;
        }
        ShowOpenFailure(openPath, opened);
        StartTmrEnable();
        return OpenOutcome::kNotOpened;
    }
    const ByteView file(bytes);
    // The image count comes from the file's header; zero means the file holds no images to open.
    const std::int32_t count = GetIconCount(file);
    if (count == 0) {
        ShowWarning(kTextNoIcons);
        StartTmrEnable();
        return OpenOutcome::kNotOpened;
    }
    // Every image decoded once, for sizes beyond the classic ones and a later save of the whole
    // file.
    IconFileImages images;
    OpenIconImages(file, images);
    bool multi = false;
    // A single image disables "View Tierset...". It is taken from its decoded planes when its size
    // is beyond the classic ones, and otherwise through LoadSingleIcon.
    if (count == 1) {
        m_state.mnuMultiEnabled = false;
        const bool taken = !images.Images.empty() && IsAnySizeImage(images.Images[0])
                               ? TakeAnySizeImage(images.Images[0])
                               : TakeSingleIcon(file);
        if (!taken) {
            StartTmrEnable();
            return OpenOutcome::kNotOpened;
        }
        // Sets the cursor mark, and the hot spot when the file is a cursor.
        TakeCursorHotSpot(file, 0);
    } else {
        m_state.mnuMultiEnabled = true;
        IconImageList list;
        if (!ListIconImages(file, count, list)) {
            ShowWarning(kTextNotAnIcon);
            StartTmrEnable();
            return OpenOutcome::kNotOpened;
        }
        // Marks any-size images editable before the check below, so a file holding only such
        // images still opens.
        MarkAnySizeImagesEditable(images, list);
        // The file opens when one of its images can be edited; else the first says why.
        if (!list.AnyEditable()) {
            ShowWhyNotEditable(list, 0, *m_world.Messages);
            StartTmrEnable();
            return OpenOutcome::kNotOpened;
        }
        // kNothingPicked and kNotOpened pass through unchanged; both paths have already started
        // the re-enable timer.
        if (const OpenOutcome picked = TakeListedImage(file, list, images);
            picked != OpenOutcome::kOpened) {
            return picked;
        }
        multi = true;
    }
    // The decoded images are kept only after an image was taken, so a failed open leaves the
    // previous file's images for the strip.
    KeepFileImages(std::move(images));

    if (multi) {
        m_editor.SetFromTierset(true);
        ReleaseDecoded(m_state.Codec);
    }
    // The history restarts with one step holding the opened planes, so the editor's change test
    // compares later edits with them.
    m_editor.ClearUndo();
    m_editor.PushUndo();
    m_editor.SetDocumentFile({openPath, openTitle, std::string(kEditorTitle) + " - " + openTitle});
    AddRecentFile(m_recent, openPath);
    StartTmrEnable();
    return OpenOutcome::kOpened;
}

bool FileCommands::TakeSingleIcon(ByteView file) {
    LoadedPicture loaded;
    if (!LoadSingleIcon(file, loaded, *m_world.Messages)) return false;
    if (!m_editor.TakeOpenedPlanes(loaded.Mask, loaded.Image)) return false;
    m_editor.SetSoftEdges(loaded.Alpha.HasSoftEdges());
    return true;
}

bool FileCommands::TakePicture(const std::string& path, ByteView bytes) {
    DecodedImage picture;
    if (const PictureError error = DecodePicture(bytes, picture); error != PictureError::kNone) {
        // No icon, and no picture either: why, after the file's name.
        ShowWarning(kTextNotAnIcon, "\n\n" + path + "\n" + PictureErrorWords(error));
        return false;
    }
    // The larger side sets the size: a 40 x 20 picture gives side 40 and a new 40 x 40 icon. A
    // picture larger than kMaxIconSize is scaled down only after an OK.
    const int side = std::max(picture.width, picture.height);
    if (side > kMaxIconSize) {
        const std::string size =
            "\n\n" + std::to_string(picture.width) + " x " + std::to_string(picture.height);
        if (m_world.Questions == nullptr ||
            m_world.Questions->AskOkCancel(kTextScalePictureDown, size) != QuestionAnswer::kYes) {
            return false;
        }
    }
    const int sizes[] = {std::min(side, kMaxIconSize)};
    const std::vector<AlphaImage> images = ScalePictureToSizes(picture, sizes);
    if (images.empty()) return false;
    const PlanesFromArgbResult planes = PlanesFromArgb(images.front());
    // The icon is made at the target size first, so TakeOpenedPlanes receives planes that match
    // it.
    if (!m_editor.NewIcon(sizes[0])) return false;
    if (!m_editor.TakeOpenedPlanes(planes.Planes.Mask, planes.Planes.Color)) return false;
    // A new document of the picture's pixels: the picture itself is no icon to save over.
    m_editor.SetSoftEdges(planes.PartialAlphaLost);
    m_state.mnuMultiEnabled = false;
    m_editor.ClearUndo();
    m_editor.PushUndo();
    return true;
}

// Soft edges are noted only when the image carries ARGB data.
bool FileCommands::TakeAnySizeImage(const IconImage& image) {
    const IconPlanes planes = PlanesOfImage(image);
    if (!m_editor.TakeOpenedPlanes(planes.Mask, planes.Color)) return false;
    m_editor.SetSoftEdges(image.HasArgb() && image.Argb.HasSoftEdges());
    return true;
}

// Any-size images are taken from the images decoded at open; the others are decoded by the codec
// at ChosenFormat. On success the caller releases the decoded surfaces; on failure they are
// released here.
OpenOutcome FileCommands::TakeListedImage(ByteView file, const IconImageList& list,
                                          const IconFileImages& images) {
    m_state.Codec.ChosenFormat = {};
    if (!ChooseImage(file, list, images)) return OpenOutcome::kNothingPicked;
    const int index = m_state.Codec.ChosenFormat.Index;
    if (index >= 0 && static_cast<std::size_t>(index) < images.Images.size() &&
        IsAnySizeImage(images.Images[static_cast<std::size_t>(index)])) {
        m_state.Codec.LoadedFormat = m_state.Codec.ChosenFormat;
        if (!TakeAnySizeImage(images.Images[static_cast<std::size_t>(index)])) {
            StartTmrEnable();
            return OpenOutcome::kNotOpened;
        }
        TakeCursorHotSpot(file, index);
        return OpenOutcome::kOpened;
    }
    if (!DecodeIconImage(m_state.Codec, file, *m_world.Messages) || !TakeDecodedImage()) {
        ReleaseDecoded(m_state.Codec);
        StartTmrEnable();
        return OpenOutcome::kNotOpened;
    }
    TakeCursorHotSpot(file, m_state.Codec.LoadedFormat.Index);
    return OpenOutcome::kOpened;
}

bool FileCommands::TakeDecodedImage() {
    CodecState& codec = m_state.Codec;
    // LoadedFormat is what ShownImage and the in-place save of ReplaceIconImage refer to. It is
    // set before the checks below, so it is updated even when taking fails.
    codec.LoadedFormat = codec.ChosenFormat;
    if (!codec.DecodedMask || !codec.DecodedColor) return false;
    if (!m_editor.TakeOpenedPlanes(*codec.DecodedMask, *codec.DecodedColor)) return false;
    m_editor.SetSoftEdges(codec.DecodedAlpha.HasSoftEdges());
    return true;
}

bool FileCommands::ChooseImage(ByteView file, const IconImageList& list,
                               const IconFileImages& images) {
    Preview preview(m_state.Codec, file, list, images, *m_world.Messages);
    // m_pick, set by OpenListedImage for a strip click, skips the chooser. With neither a pick nor
    // a chooser, nothing is picked.
    int picked = m_pick                       ? *m_pick
                 : m_world.Chooser != nullptr ? m_world.Chooser->ChooseImage(list, preview)
                                              : -1;
    // A chooser lets only an editable image through; one that did not ask is answered here.
    if (picked >= 0 && !preview.ConfirmOpen(picked)) picked = -1;
    m_state.Codec.ChosenFormat = picked >= 0 ? FormatOfListedImage(list, picked) : ImageFormat{};
    // A zero Width counts as no choice, so the re-enable timer is started here and the open ends.
    if (m_state.Codec.ChosenFormat.Width != 0) return true;
    StartTmrEnable();
    return false;
}

void FileCommands::mnuMulti_Click() {
    OpenListedImage(std::nullopt);
}

void FileCommands::ImageStrip_Click(int index) {
    // A click on the image already shown does nothing. ShownImage is -1 unless the document came
    // from a multi-image file, so any index then opens.
    if (index < 0 || index == ShownImage()) return;
    OpenListedImage(index);
}

int FileCommands::ShownImage() const {
    return m_editor.Document().bFromTierset ? m_state.Codec.LoadedFormat.Index : -1;
}

// The generation changes on every kept set, which lets OpenListedImage see that a save during its
// question rewrote the list.
void FileCommands::KeepFileImages(IconFileImages images) {
    m_images = std::move(images);
    ++m_imagesGeneration;
}

void FileCommands::OpenListedImage(std::optional<int> pick) {
    const CommandScope scope(*this);
    // The picked image by its bytes: a save at the question below may put the file's images in
    // another order.
    const int generation = m_imagesGeneration;
    std::vector<std::uint8_t> pickedPayload;
    if (pick && *pick >= 0 && static_cast<std::size_t>(*pick) < m_images.Images.size())
        pickedPayload = m_images.Images[static_cast<std::size_t>(*pick)].Payload;
    // Asked before the file is read: a save here rewrites the file the list is read from, and
    // the image it replaces must be the one being edited, not the next choice.
    if (!AskBeforeReplacing()) {
        StartTmrEnable();
        return;
    }
    // Example: image 2 is picked, and Yes at the question saves; the rewrite puts the edited image
    // first, so the picked bytes now sit elsewhere. The search finds their new index. When no
    // payload matches, the old index is used.
    if (pick && m_imagesGeneration != generation && !pickedPayload.empty()) {
        for (std::size_t i = 0; i < m_images.Images.size(); ++i) {
            if (m_images.Images[i].Payload == pickedPayload) {
                pick = static_cast<int>(i);
                break;
            }
        }
    }
    std::vector<std::uint8_t> bytes;
    // The listed file is read again from disk, since a save may have changed it since it was
    // opened.
    const bool read = static_cast<bool>(ReadFileBytes(m_state.OpenPath, bytes, kMaxIconFileBytes));
    const ByteView file(bytes);
    const std::int32_t count = read ? GetIconCount(file) : 0;
    // An unreadable file, or one holding a single image, ends quietly.
    if (count <= 1) {
        StartTmrEnable();
        return;
    }
    IconFileImages images;
    OpenIconImages(file, images);
    IconImageList list;
    if (ListIconImages(file, count, list)) MarkAnySizeImagesEditable(images, list);
    if (!list.AnyEditable()) {
        ShowWarning(kTextNoIcons, ": " + m_state.OpenTitle);
        StartTmrEnable();
        return;
    }
    m_state.PicMainEnabled = false;
    // The pick lasts for this call only; it is reset afterwards so that "View Tierset..." shows
    // the chooser again.
    m_pick = pick;
    const OpenOutcome taken = TakeListedImage(file, list, images);
    m_pick.reset();
    // On failure TakeListedImage or ChooseImage has already started the re-enable timer.
    if (taken != OpenOutcome::kOpened) return;
    KeepFileImages(std::move(images));
    // The picked image belongs to the listed file, also after a new icon cleared the current
    // file: its saves go back into that file.
    const std::string title =
        m_state.OpenTitle.empty() ? FileNameOf(m_state.OpenPath) : m_state.OpenTitle;
    m_editor.SetDocumentFile({m_state.OpenPath, title, "Pixwright - " + title});
    m_editor.SetFromTierset(true);
    ReleaseDecoded(m_state.Codec);
    m_editor.ClearUndo();
    m_editor.PushUndo();
    StartTmrEnable();
}

void FileCommands::TakeCursorHotSpot(ByteView file, int index) {
    // The cursor mark follows whether the chosen entry has a hot spot. Example: (40, 5) in a
    // 32-pixel image is kept as (31, 5).
    const auto hotSpot = CursorHotSpot(file, index);
    m_editor.SetCursorFile(hotSpot.has_value());
    if (!hotSpot) return;
    // Kept inside the image, as the hot-spot window and the cursor writer take it.
    const int last = m_editor.Document().IconSize() - 1;
    m_state.Codec.HotSpotX = static_cast<std::int16_t>(std::min((*hotSpot)[0], last));
    m_state.Codec.HotSpotY = static_cast<std::int16_t>(std::min((*hotSpot)[1], last));
}

// Classic sizes are encoded by EncodeCursorFile; other sizes by EncodeIconImages as a one-image
// cursor. The cursor bytes are then converted to the Xcursor file.
void FileCommands::ExportLinuxCursor() {
    if (m_world.Dialog == nullptr || m_world.Messages == nullptr) return;
    const FileDialogResult chosen = m_world.Dialog->Show(LinuxCursorDialogOptions(m_currentFolder));
    if (!chosen.Ok || chosen.Path.empty()) return;
    AcceptDialogPath(chosen);
    m_editor.CommitSelection();
    if (!ChooseCursorHotSpot()) return;
    const IconDocument& document = m_editor.Document();
    const int colorCount = NeededColorCount(document.PicImage);
    std::vector<std::uint8_t> cursor;
    if (IsSupportedIconSize(document.IconSize())) {
        cursor = EncodeCursorFile(m_state.Codec, document.PicMask, document.PicImage, colorCount);
    } else {
        EncodeIconImages(
            {EditedImage(document, colorCount, m_state.Codec.HotSpotX, m_state.Codec.HotSpotY)},
            /*cursor=*/true, cursor);
    }
    ExportXcursorFile(ByteView(cursor), chosen.Path, *m_world.Messages);
}

bool FileCommands::ChooseCursorHotSpot() {
    const IconDocument& document = m_editor.Document();
    // Works on copies, so a cancel at the hot-spot window or at the soft-edge question leaves the
    // codec's hot spot unchanged.
    std::int16_t x = m_state.Codec.HotSpotX;
    std::int16_t y = m_state.Codec.HotSpotY;
    if (m_world.HotSpot == nullptr ||
        !m_world.HotSpot->ChooseHotSpot(document.PicMask, document.PicImage,
                                        document.IconSize() - 1, x, y) ||
        !AcceptHardEdges()) {
        return false;
    }
    m_state.Codec.HotSpotX = x;
    m_state.Codec.HotSpotY = y;
    return true;
}

bool FileCommands::AcceptHardEdges() {
    if (!m_editor.Document().bSoftEdges) return true;
    // With no question interface, a document with soft edges is not written.
    return m_world.Questions != nullptr &&
           m_world.Questions->AskOkCancel(kTextSoftEdgesLost, "") == QuestionAnswer::kYes;
}

bool FileCommands::WriteIcon(int colorCount, const std::string& target) {
    const IconDocument& document = m_editor.Document();
    if (!AcceptHardEdges()) {
        m_state.bSaved = false;
        return false;
    }
    bool written;
    Status failure;
    // Sizes beyond the classic ones are written whole by the codec's writer, the file's other
    // images kept byte for byte.
    const bool anySize = !IsSupportedIconSize(document.IconSize());
    // There are three write paths: any-size documents through WriteAnySize, images from a
    // multi-image file by ReplaceIconImage, and every other document as a single icon or cursor
    // file.
    if (anySize) {
        failure = WriteAnySize(colorCount, target);
        written = failure.ok;
        if (!written && failure.code != StatusCode::kReadOnly)
            ShowWarning(kTextWriteFailed, "\n\n" + failure.reason);
    } else if (document.bFromTierset) {
        written = ReplaceIconImage(m_state.Codec, document.PicMask, document.PicImage, colorCount,
                                   document.CurFile, target, *m_world.Messages, &failure);
        if (written) {
            // The rewritten file holds the edited image first, so the next in-place save must
            // replace entry 0, not the position the image had before.
            m_state.Codec.LoadedFormat.Index = 0;
            // The bit count follows the depth just written, so the next in-place save finds the
            // entry as it now is.
            m_state.Codec.LoadedFormat.BitCount = BitCountForColorCount(colorCount);
        }
    } else {
        // A cursor stays a cursor, and a name ending in .cur is written as one.
        const std::string& path = target.empty() ? document.CurFile : target;
        const bool cursor = target.empty() ? document.bCursorFile : EndingOf(target) == ".cur";
        written = cursor ? SaveCursorFile(m_state.Codec, document.PicMask, document.PicImage,
                                          colorCount, path, &failure)
                         : SaveIconFile(m_state.Codec, document.PicMask, document.PicImage,
                                        colorCount, path, &failure);
        // The system's reason after the text; the in-place rewrite has shown its own.
        if (!written && failure.code != StatusCode::kReadOnly)
            ShowWarning(kTextWriteFailed, "\n\n" + failure.reason);
    }
    // A read-only target always gets its own text. A failed in-place rewrite also gets the plain
    // write-failed text after the codec's own message.
    if (!written) {
        if (failure.code == StatusCode::kReadOnly) {
            ShowWarning(kTextReadOnly);
        } else if (document.bFromTierset && !anySize) {
            ShowWarning(kTextWriteFailed);
        }
        m_state.bSaved = false;
    } else {
        // The file now holds the planes as they are.
        m_editor.SetSoftEdges(false);
        if (document.bFromTierset) {
            // Its images as written, for the strip and the next save.
            IconFileImages images;
            // Read back from disk, so that the payloads OpenListedImage compares match the file as
            // written.
            OpenIconImagesFile(target.empty() ? document.CurFile : target, images);
            KeepFileImages(std::move(images));
        }
    }
    return written;
}

Status FileCommands::WriteAnySize(int colorCount, const std::string& target) {
    const IconDocument& document = m_editor.Document();
    const std::string& path = target.empty() ? document.CurFile : target;
    // Every image of the file is written again, with the edited one at LoadedFormat.Index keeping
    // that slot's hot spot. An index outside the kept images is an error, and nothing is written.
    if (document.bFromTierset) {
        // The image goes back in its own place; a cursor's images keep their hot spots.
        std::vector<ImageToWrite> images = KeepAllImages(m_images);
        const int index = m_state.Codec.LoadedFormat.Index;
        if (index < 0 || static_cast<std::size_t>(index) >= images.size()) {
            return Status::Error("the image is no longer in the file");
        }
        ImageToWrite& slot = images[static_cast<std::size_t>(index)];
        slot = EditedImage(document, colorCount, slot.HotSpotX, slot.HotSpotY);
        return SaveAnySizeImages(images, m_images.IsCursor(), path);
    }
    // A cursor stays a cursor, and a name ending in .cur is written as one.
    const bool cursor = target.empty() ? document.bCursorFile : EndingOf(target) == ".cur";
    return SaveAnySizeImages(
        {EditedImage(document, colorCount, m_state.Codec.HotSpotX, m_state.Codec.HotSpotY)}, cursor,
        path);
}

bool FileCommands::MnuSave_Click() {
    const IconDocument& document = m_editor.Document();
    // An untitled document goes to Save As at the depth its pixels need.
    if (document.CurFile.empty()) return mnuCl_Click(kNeededDepthIndex);
    m_editor.CommitSelection();
    // The depth is the one the colour plane needs, so an in-place save never drops colours.
    if (!WriteIcon(NeededColorCount(document.PicImage), {})) return false;
    m_editor.MarkSaved();
    m_state.bSaved = true;
    return true;
}

bool FileCommands::mnuCl_Click(int index) {
    // Indices 0 to 3 choose a fixed depth from kSaveAsDepths, kNeededDepthIndex the depth the
    // image needs, and any other index does nothing.
    if (index >= 0 && index < 4) return SaveAs(kSaveAsDepths[index]);
    if (index == kNeededDepthIndex) return SaveAs(NeededColorCount(m_editor.Document().PicImage));
    return false;
}

bool FileCommands::SaveAs(int colorCount) {
    const IconDocument& document = m_editor.Document();
    const FileDialogResult chosen = ShowDialog(FileDialogMode::kSaveIcon);
    if (!chosen.Ok || chosen.Path.empty()) {
        m_state.bSaved = false;
        return false;
    }
    AcceptDialogPath(chosen);
    m_editor.CommitSelection();
    if (!WriteIcon(colorCount, chosen.Path)) return false;
    // For a document from a multi-image file the cursor mark is left as it was; otherwise it
    // follows the new name's ending.
    if (!document.bFromTierset) m_editor.SetCursorFile(EndingOf(chosen.Path) == ".cur");
    const std::string title = chosen.Title.empty() ? FileNameOf(chosen.Path) : chosen.Title;
    m_editor.SetDocumentFile({chosen.Path, title, std::string(kEditorTitle) + " - " + title});
    // "View Tierset..." lists the file the document now belongs to: entry positions of the old
    // file would name other images in the rewritten one.
    m_state.OpenPath = chosen.Path;
    m_state.OpenTitle = title;
    AddRecentFile(m_recent, chosen.Path);
    m_state.bSaved = true;
    // The document is marked saved only after its new file is set, so the state panel and the
    // caption describe the file just written.
    m_editor.MarkSaved();
    return true;
}

void FileCommands::ExportPng() {
    const FileDialogResult chosen = ShowDialog(FileDialogMode::kExportPng);
    if (!chosen.Ok || chosen.Path.empty()) return;
    AcceptDialogPath(chosen);
    m_editor.CommitSelection();
    const IconDocument& document = m_editor.Document();
    // The mask and colour planes are combined into one ARGB picture for the PNG writer.
    const ArgbFromPlanesResult picture = ArgbFromPlanes({document.PicMask, document.PicImage});
    const Status saved = SavePngFile(picture.Argb, chosen.Path);
    if (saved) return;
    if (saved.Code() == StatusCode::kReadOnly) {
        ShowWarning(kTextReadOnly);
    } else {
        ShowWarning(kTextWriteFailed, "\n\n" + saved.reason);
    }
}

void FileCommands::MnuSaveAsBitmap_Click() {
    const FileDialogResult chosen = ShowDialog(FileDialogMode::kExport);
    if (!chosen.Ok || chosen.Path.empty()) return;
    AcceptDialogPath(chosen);
    m_editor.CommitSelection();
    const IconDocument& document = m_editor.Document();
    const std::string ending = EndingOf(chosen.Path);
    // The export type follows the chosen name's ending: .bmp, .cur or .gif, and anything else is
    // refused with a message.
    if (ending == ".bmp") {
        if (!ExportBitmapFile(document.PicMask, document.PicImage, chosen.Path))
            ShowWarning(kTextWriteFailed);
    } else if (ending == ".cur") {
        // A cursor export asks for the hot spot, and about soft edges, first; a cancel at either
        // writes nothing.
        if (!ChooseCursorHotSpot()) return;
        Status failure;
        const int colorCount = NeededColorCount(document.PicImage);
        bool written;
        if (!IsSupportedIconSize(document.IconSize())) {
            failure = SaveAnySizeImages(
                {EditedImage(document, colorCount, m_state.Codec.HotSpotX, m_state.Codec.HotSpotY)},
                /*cursor=*/true, chosen.Path);
            written = failure.ok;
        } else {
            written = SaveCursorFile(m_state.Codec, document.PicMask, document.PicImage, colorCount,
                                     chosen.Path, &failure);
        }
        if (!written) {
            ShowWarning(failure.code == StatusCode::kReadOnly ? kTextReadOnly : kTextWriteFailed);
        }
    } else if (ending == ".gif") {
        // m_gif is handed to ExportGifFile on every GIF export; its failure message is a fixed
        // text, not a language text.
        if (!ExportGifFile(m_gif, document.PicMask, document.PicImage, chosen.Path)) {
            m_world.Messages->ShowPlainMessage("Cannot export file", MessageIcon::kStop);
        }
    } else {
        // Writing nothing without a word would look like a finished export.
        ShowWarning(kTextExportEndings);
    }
}

}  // namespace glora
