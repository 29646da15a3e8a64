// Feeds arbitrary bytes to the icon and cursor reader: parse, load at two sizes and draw in every
// mode, then decode every entry, all against one per-file budget, and open the first image alone;
// then the same bytes through the shell file's icon and cursor path, drawn and whole.
#include <cstddef>
#include <cstdint>

#include "platform/icons/draw_icon.h"
#include "platform/icons/fuzz/shell_file_fuzz.h"
#include "platform/icons/icon_file.h"
#include "platform/icons/picture_loader.h"

namespace {
// Four images of the largest size: both loads and two more entries decode whole; later entries
// meet the budget's refusal, as a file's entries do once its allowance is spent.
constexpr std::uint64_t kPixelsPerInput = 4ull * glora::kMaxIconSide * glora::kMaxIconSide;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    const ByteView bytes(data, size);
    FuzzShellFile(data, size,
                  size > 2 && data[2] == 2 ? IconFileKind::kCursor : IconFileKind::kIcon);
    IconGroup group;
    if (!ParseIconFile(bytes, group)) return 0;
    PixelBudget budget(kPixelsPerInput);
    Surface dst(32, 32, Rgb(1, 2, 3));
    for (int side : {0, 32}) {
        LoadedIcon icon;
        if (!LoadIconFromGroup(group, side, side, icon, budget)) continue;
        // Each mode once; scaling does not depend on the mode, so one of them scales.
        DrawIconEx(dst, -3, 5, icon, 0, 0, 0, kDiMask);
        DrawIconEx(dst, -3, 5, icon, 0, 0, 0, kDiImage);
        DrawIconEx(dst, -3, 5, icon, 0, 20, 40, kDiNormal);
    }
    for (const IconEntry& entry : group.entries) {
        DecodedImage image;
        (void)DecodeIconEntry(entry, image, budget);
        (void)PeekIconEntry(entry);
    }
    LoadedIcon picture;
    (void)LoadPictureBytes(bytes, picture);
    return 0;
}
