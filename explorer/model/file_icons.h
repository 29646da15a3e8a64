#pragma once

#include <atomic>
#include <filesystem>
#include <functional>

#include "codec/alpha_image.h"
#include "explorer/model/found_icon.h"
#include "platform/icons/loaded_icon.h"
#include "platform/icons/shell_icons.h"
#include "platform/io/status.h"
#include "platform/raster/surface.h"

namespace glora {

// The explorer's CountAniFrames: draws the loaded animation step after step until a draw fails.
int CountAniSteps(const LoadedIcon& icon);

// The picture of one step of a loaded icon at its loaded size, transparent pixels clear. Alpha
// images keep their alpha; an inverting pixel (mask white, colour not black) shows its colour.
IconPreview MakePreview(const LoadedIcon& icon, int step);

// The search's one way through a file's icons: every icon of an opened file, or every step of
// an animated cursor, each loaded at size x size for drawing.
class FileIconSteps {
  public:
    // Over `file` (which must outlive this): the status says why it gives nothing.
    Status Start(const ShellIconFile& file, int size);
    int Count() const { return m_count; }
    bool Animated() const { return m_animated; }
    // Icon `i`: the icon and which of its steps to draw. A still icon is valid until the next
    // call; a failure (inside a usable file) tells why that icon cannot be drawn.
    Status At(int i, const LoadedIcon*& icon, int& step);

  private:
    const ShellIconFile* m_file = nullptr;
    int m_size = 0;
    bool m_animated = false;
    int m_count = 0;
    LoadedIcon m_animation;
    LoadedIcon m_still;
};

// Every icon of a file (every step of an animated cursor) at size x size, handed to `onIcon` in
// order. `stop` is looked at before each icon. The status says why a file gives nothing; an icon
// that fails inside a usable file gives a blank picture in its place.
// `onStep`, when given, hears before each icon of a file of several still icons which one is
// next and how many there are (the explorer's curtain).
using IconCallback = std::function<void(FoundIcon&&)>;
using StepCallback = std::function<void(int icon, int count)>;
Status ListFileIcons(const std::filesystem::path& path, int size, const std::atomic<bool>& stop,
                     std::uint64_t fileSerial, const IconCallback& onIcon,
                     const StepCallback& onStep = nullptr);

// The file a tag names as it was listed: kNotFound when it vanished, kChanged when its size or
// time differ.
Status CheckTagSource(const IconTag& tag);

// Whether a drawn picture is a cursor (a cursor file's or an animated cursor's step), and its
// hot spot at the size it was drawn.
struct CursorSpot {
    bool isCursor = false;
    int x = 0, y = 0;
};

// The icon a tag names, drawn again at size x size into the suite's two planes (mask white where
// transparent, colour black there). Fails, with the reason, when the file is gone, changed since
// it was listed (kChanged), or no longer holds that icon (kChanged); a vanished file is
// kNotFound. `alpha`, when given, receives the drawn image with its own alpha, or is emptied
// when it has none; `cursor`, when given, whether it is a cursor and where its hot spot is.
Status RenderTaggedIcon(const IconTag& tag, int size, Surface& mask, Surface& color,
                        AlphaImage* alpha = nullptr, CursorSpot* cursor = nullptr);

// The size and modification time a tag records, read now; false when the file cannot be
// looked at.
bool StatTagFile(const std::filesystem::path& path, std::uint64_t& size, std::int64_t& modifiedNs);

}  // namespace glora
