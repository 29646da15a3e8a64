#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "codec/alpha_image.h"
#include "codec/codec_state.h"
#include "codec/gif_writer.h"
#include "codec/message_sink.h"
#include "common/file_dialog.h"
#include "common/hot_spot_dialog.h"
#include "common/lang_text.h"
#include "common/launcher.h"
#include "explorer/model/file_icons.h"
#include "explorer/model/found_icon.h"
#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// Text numbers of the save and edit commands.
constexpr int kTextSaveTitle = 39;
constexpr int kTextSaveFailed = 40;
// A listed icon that cannot be drawn again: this text, then the path and the reason.
constexpr int kTextIconUnreadable = 319;

// The kinds a found icon is saved as.
enum class SaveKind { kIcon, kBitmap, kGif, kCursor, kPng, kAni, kNone };

// The save dialog's kinds, in its order: the filter and the ending written. A kind the explorer
// learns to write is one more line here and one more case in WritePlanes.
struct SaveKindEntry {
    SaveKind kind;
    const char* ending;
    FileFilter (*filter)();
};
extern const SaveKindEntry kSaveKinds[6];

// The kind a path asks for, by its extension in any letter case.
SaveKind SaveKindOfPath(const std::filesystem::path& path);
// A name typed without an extension gets the chosen filter's.
std::filesystem::path WithFilterExtension(const std::filesystem::path& path, int filterIndex);

// The save dialog: text 39 as title, the kinds' filters, asking before a file is replaced and
// refusing the endings no kind writes.
FileDialogOptions SaveDialogOptions();
// The edit command's save dialog: the one kind the editor is handed (icon, or cursor for a
// cursor), starting in `folder`.
FileDialogOptions EditDialogOptions(bool cursor, const std::filesystem::path& folder);

struct FoundIconCommandsDeps {
    FileDialog* dialog = nullptr;
    HotSpotDialog* hotSpot = nullptr;
    MessageSink* messages = nullptr;
    Launcher* launcher = nullptr;
    std::filesystem::path editorProgram;
    // The words of the reasons in messages; without it they stay as the model words them.
    const LanguageState* language = nullptr;
    // Where the save and edit dialogs start until something was saved.
    std::filesystem::path startFolder = {};
};

// Save and Edit of a listed icon. Both draw the icon again from its file at the chosen size;
// a source that cannot be drawn is shown as text 319, a failed write as text 40, each followed by
// the path and the reason. A Linux cursor (an Xcursor file) saved as .cur, .ani or .ico is
// converted whole instead: every nominal size with its own hot spot, and an animation's frames
// and delays in an .ani.
class FoundIconCommands {
  public:
    explicit FoundIconCommands(FoundIconCommandsDeps deps)
        : m_deps(std::move(deps)), m_lastFolder(m_deps.startFolder) {}

    // Asks for a path and writes the kind its extension names. True when a file was written.
    bool SaveIcon(const IconTag& tag, int size);
    // Asks for a path (an icon's, or a cursor's keeping its hot spot), writes the picture there
    // and, once that worked, starts the editor with the file's path as its one argument.
    bool EditIcon(const IconTag& tag, int size);

    // The icon drawn again at size and written as a one-image .ico (no dialog, no message).
    Status WriteIcon(const IconTag& tag, int size, const std::filesystem::path& path);
    // The icon's stored group written whole, every image byte for byte (an animated cursor's
    // file copied); fails when the file changed since it was listed.
    Status WriteOriginal(const IconTag& tag, const std::filesystem::path& path);

    // Writes already-drawn planes as `kind` to `path` (the cursor with hotSpot). An icon or
    // cursor whose `alpha` has soft edges is written at 32 bits with it; otherwise from the
    // planes at the depth they need. A PNG keeps `alpha` when there is one, else it is clear
    // where the mask is set over black (an inverse pixel stays opaque in its colour). An .ani
    // is made only of a Linux cursor (WriteLinuxCursor).
    Status WritePlanes(SaveKind kind, const Surface& mask, const Surface& color,
                       const std::filesystem::path& path, const AlphaImage* alpha = nullptr);

    // A Linux cursor's file converted whole to .cur, .ani or .ico; fails when the file changed
    // since it was listed.
    Status WriteLinuxCursor(const IconTag& tag, SaveKind kind, const std::filesystem::path& path);
    // "path: reason" for a listed icon that cannot be read, the reason in the chosen language
    // where it has words of its own (a vanished or changed file).
    std::string SourceFailure(const std::filesystem::path& path, const Status& status) const;

    std::int16_t HotSpotX() const { return m_codec.HotSpotX; }
    std::int16_t HotSpotY() const { return m_codec.HotSpotY; }
    // Where the last save or edit wrote (at first the start folder); both dialogs start there.
    const std::filesystem::path& LastFolder() const { return m_lastFolder; }

  private:
    bool Render(const IconTag& tag, int size, Surface& mask, Surface& color, AlphaImage& alpha,
                CursorSpot* cursor = nullptr);
    void Failed(const std::filesystem::path& path, const Status& status);

    FoundIconCommandsDeps m_deps;
    CodecState m_codec;
    GifState m_gif;
    std::filesystem::path m_lastFolder;
};

}  // namespace glora
