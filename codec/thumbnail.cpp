/*
 * Makes a PNG thumbnail of a file. The file is opened with the shell icon reader. Xcursor files,
 * and files of unknown kind, are read whole and their images ranked by nominal size; otherwise the
 * first icon group's entries are ranked and the best one that decodes is used. Either way Finish
 * receives a DecodedImage, scales it with ThumbnailSizeFor's rule and encodes it as RGBA. Images
 * without an alpha channel are passed through the Xcursor conversion, so inverse pixels come out
 * black with a white outline.
 */
#include "codec/thumbnail.h"

#include <algorithm>

#include "codec/alpha_image.h"
#include "codec/cursor_to_xcursor.h"
#include "codec/png_writer.h"
#include "platform/icons/icon_decoder.h"
#include "platform/icons/image_scaler.h"
#include "platform/icons/loaded_icon.h"
#include "platform/icons/shell_icons.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// Xcursor files are read whole; real ones are well below this.
constexpr std::uint64_t kMaxXcursorFileBytes = 64ull << 20;

// Better for a thumbnail of `size`: true when an image of side `a` beats one of side `b`.
bool BetterSide(int a, int b, int size) {
    // A side that covers beats one that does not. Among covering sides the smaller wins, and among
    // the rest the larger. At size 32, 48 beats 64, 24 beats 16, and 48 beats 16. Equal sides give
    // false, so this is a strict ordering.
    const bool aCovers = a >= size, bCovers = b >= size;
    if (aCovers != bCovers) return aCovers;
    return aCovers ? a < b : a > b;
}

// An image with straight alpha as the decoder gives it, for the one scaler.
DecodedImage DecodedOf(const AlphaImage& image) {
    DecodedImage out;
    // The alpha buffer is sized for width x height, and the copy relies on `image.alpha` holding
    // exactly that many values.
    PrepareDecodedImage(out, image.color.Width(), image.color.Height(), 32, /*withAlpha=*/true);
    out.color = image.color;
    std::copy(image.alpha.begin(), image.alpha.end(), out.alpha.begin());
    return out;
}

// The image at its thumbnail size, with alpha.
AlphaImage ThumbnailPicture(const DecodedImage& image, int size) {
    const ThumbnailSize to = ThumbnailSizeFor(image.width, image.height, size);
    // When no scaling is needed the image is copied rather than resampled.
    const DecodedImage scaled = to.width == image.width && to.height == image.height
                                    ? image
                                    : ScaleDecodedImage(image, to.width, to.height);
    if (scaled.HasAlpha()) return AlphaImageOf(scaled);
    int inverse = 0;
    // A mask image has no alpha channel, so it goes through the Xcursor conversion. That
    // conversion turns inverse pixels into outlined black, and the result is read back as straight
    // alpha. The inverse count is not used here.
    return AlphaImageOfXcursor(XcursorImageOf(scaled, 0, 0, 0, inverse));
}

Status Finish(const DecodedImage& image, int size, Thumbnail& out) {
    // The source size is recorded before scaling so callers see the chosen image's own size.
    out.sourceWidth = image.width;
    out.sourceHeight = image.height;
    const AlphaImage picture = ThumbnailPicture(image, size);
    out.width = picture.color.Width();
    out.height = picture.color.Height();
    out.png = EncodePng(picture);
    // EncodePng returns nothing for an empty image or one whose alpha count does not match.
    if (out.png.empty()) return Status::Error("the picture could not be encoded");
    return Status::Ok();
}

Status XcursorThumbnail(const std::filesystem::path& path, int size, Thumbnail& out) {
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(path, bytes, kMaxXcursorFileBytes); !st) return st;
    if (!LooksLikeXcursor(ByteView(bytes))) {
        return Status::Error(StatusCode::kNotAnIcon, "not an icon, cursor or program file");
    }
    std::vector<XcursorImage> images;
    if (Status st = ReadXcursor(ByteView(bytes), images); !st) return st;
    const int chosen = ChooseThumbnailImage(images, size);
    if (chosen < 0) return Status::Error("the cursor holds no images");
    const AlphaImage straight = AlphaImageOfXcursor(images[static_cast<std::size_t>(chosen)]);
    // An empty result means the Xcursor image could not be converted.
    if (straight.Empty()) return Status::Error("the cursor's image is damaged");
    return Finish(DecodedOf(straight), size, out);
}

}  // namespace

std::vector<int> RankThumbnailEntries(const IconGroup& group, int size) {
    struct Ranked {
        int index, side, bits;
    };
    std::vector<Ranked> ranked;
    for (std::size_t i = 0; i < group.entries.size(); ++i) {
        const IconEntryInfo info = PeekIconEntry(group.entries[i]);
        // The longer side is used for ranking. The colour depth comes from a peek at the entry,
        // without decoding it.
        ranked.push_back({static_cast<int>(i), std::max(info.width, info.height), info.bitCount});
    }
    // stable_sort keeps file order among entries of equal side and depth, which gives the "then
    // the earlier" rule.
    std::stable_sort(ranked.begin(), ranked.end(), [size](const Ranked& a, const Ranked& b) {
        if (a.side != b.side) return BetterSide(a.side, b.side, size);
        return a.bits > b.bits;
    });
    std::vector<int> order;
    for (const Ranked& r : ranked) order.push_back(r.index);
    return order;
}

int ChooseThumbnailImage(std::span<const XcursorImage> images, int size) {
    int best = -1;
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Nominal sizes are capped at 65536 before the cast to int, so a huge value in the file
        // cannot overflow.
        const int side = static_cast<int>(std::min<std::uint32_t>(images[i].nominal, 1u << 16));
        const int bestSide = best < 0
                                 ? 0
                                 : static_cast<int>(std::min<std::uint32_t>(
                                       images[static_cast<std::size_t>(best)].nominal, 1u << 16));
        // Only a strictly better size replaces the current pick, so the first image of the winning
        // size, its first frame, is kept.
        if (best < 0 || (side != bestSide && BetterSide(side, bestSide, size))) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

ThumbnailSize ThumbnailSizeFor(int width, int height, int size) {
    // Clamping every input to at least 1 keeps the divisions below away from zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    size = std::max(size, 1);
    const int side = std::max(width, height);
    if (side <= size) {
        // 48 at 128 gives 128 / 48 = 2, drawn at 96. A side equal to the size gives 1, and the
        // image is left as it is.
        const int times = size / side;
        return {width * times, height * times};
    }
    const auto fit = [&](int length) {
        // The product is computed in 64 bits and rounded to nearest by adding half the side. It
        // never falls below 1, so 200 x 1 at 100 stays 1 high.
        return std::max(
            1, static_cast<int>((static_cast<std::int64_t>(length) * size + side / 2) / side));
    };
    return {fit(width), fit(height)};
}

Status MakeThumbnail(const std::filesystem::path& path, int size, Thumbnail& out) {
    out = {};
    // An out-of-range request is clamped to 1 to kMaxThumbnailSide.
    size = std::clamp(size, 1, kMaxThumbnailSide);
    ShellIconFile file;
    Status opened = file.Open(path);
    // The desktop's cursor files are scaled from their own ARGB images, not from icon groups.
    const bool xcursor = file.Kind() == IconFileKind::kXcursor ||
                         (file.Kind() == IconFileKind::kUnknown && file.IsOpen());
    if (xcursor) {
        return XcursorThumbnail(path, size, out);
    }
    if (!opened) return opened;
    if (file.IconCount() == 0) return Status::Error(StatusCode::kNotAnIcon, "holds no icons");
    IconGroup group;
    if (Status st = file.IconGroupAt(0, group); !st) return st;
    // The best image that decodes: a damaged or oversized one gives way to the next.
    Status why = Status::Error("the icon holds no images");
    DecodedImage image;
    for (int index : RankThumbnailEntries(group, size)) {
        // Each attempt decodes into the same image. The loop stops at the first success.
        why = DecodeIconEntry(group.entries[static_cast<std::size_t>(index)], image);
        if (why) break;
    }
    if (!why) return why;
    return Finish(image, size, out);
}

}  // namespace glora
