/*
 * Turns the images of an icon, cursor, PNG or Xcursor file into PNG files. ConvertToPng looks at
 * the file's first bytes to choose the Xcursor path or the icon path. Either path fills a list of
 * PngPicture values: the one image asked for, the largest image, or with `all` every image. The
 * icon path also collects lines for images it leaves out. Those lines are printed first, and then
 * one PngWriterRun writes the pictures in order, so the numbered names depend on that order.
 */
#include "cli/convert_png.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cli/cli_messages.h"
#include "cli/icon_input.h"
#include "codec/icon_images.h"
#include "codec/icon_open.h"
#include "codec/image_list.h"
#include "codec/png_writer.h"
#include "codec/xcursor.h"
#include "common/terminal_text.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// One picture to write: its pixels, its depth and the image number it came from.
struct PngPicture {
    // The pixels with their alpha; its colour plane gives the width and height used for naming.
    AlphaImage image;
    // Xcursor pictures are always given 32; icon pictures take the depth of their source image.
    int bitCount = 32;
};

// Numbers the names of pictures of the same size and depth, in order, and writes each.
class PngWriterRun {
  public:
    // Without `all`, `out` is used as given; with `all`, it is only the base for each numbered
    // name.
    PngWriterRun(const std::filesystem::path& out, bool all) : m_out(out), m_all(all) {}

    Status Write(const PngPicture& picture) {
        const int w = picture.image.color.Width(), h = picture.image.color.Height();
        std::filesystem::path path = m_out;
        if (m_all) {
            // Counts per (width, height, depth) key. The first 48x48 32-bit picture gets 1, so no
            // suffix is added; the next one with the same key gets 2 and the name "-2".
            const int repeat = ++m_repeats[std::make_tuple(w, h, picture.bitCount)];
            path = NumberedPngPath(m_out, w, h, picture.bitCount, repeat);
        }
        // The failure names the path it tried, because with `all` that path differs from the OUT
        // the user typed.
        if (Status st = SavePngFile(picture.image, path); !st) {
            return Status::Error(path.string() + ": " + st.reason);
        }
        return Status::Ok();
    }

  private:
    std::filesystem::path m_out;
    bool m_all;
    // Lives as long as the run, so numbering restarts with each new PngWriterRun.
    std::map<std::tuple<int, int, int>, int> m_repeats;
};

// The larger picture first: more pixels, then more bits.
bool Larger(int w, int h, int bits, int bestW, int bestH, int bestBits) {
    // The area is computed in long long so that w*h cannot overflow int. With 32x32 against 16x64
    // both areas are 1024, so the bits decide; on a full tie the result is false and the earlier
    // image stays best.
    const long long area = 1LL * w * h, best = 1LL * bestW * bestH;
    return area != best ? area > best : bits > bestBits;
}

// Number counts from 1 and 0 means the largest. `all` adds every image whatever was chosen.
Status XcursorPictures(const std::filesystem::path& in, int number, bool all,
                       std::vector<PngPicture>& out) {
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(in, bytes, kMaxIconFileBytes); !st) {
        return Status::Error(in.string() + ": " + CliText(kTextCannotReadFile) + " " + st.reason);
    }
    std::vector<XcursorImage> images;
    if (Status st = ReadXcursor(ByteView(bytes), images); !st) {
        return Status::Error(in.string() + ": " + st.reason);
    }
    // A number equal to the count is the last image and is accepted; one more is refused, naming
    // how many images the file holds.
    if (number > static_cast<int>(images.size())) {
        return Status::Error(in.string() + ": there is no image " + std::to_string(number) +
                             " (the file holds " + std::to_string(images.size()) + ")");
    }
    // Every Xcursor image is compared at 32 bits, so only the area decides, and the first of
    // equal-sized images wins.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const XcursorImage& a = images[i];
        const XcursorImage& best = images[chosen];
        if (Larger(a.width, a.height, 32, best.width, best.height, 32)) chosen = i;
    }
    // An explicit number overrides the largest, and the check above keeps it within range.
    if (number > 0) chosen = static_cast<std::size_t>(number - 1);
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (all || i == chosen) out.push_back({AlphaImageOfXcursor(images[i]), 32});
    }
    return Status::Ok();
}

// Uses the decoded alpha image when the icon has one. Otherwise it combines the mask and colour
// planes. The alpha is moved out of `icon` rather than copied.
PngPicture PictureOf(OpenedIcon& icon) {
    PngPicture picture;
    picture.bitCount = icon.bitCount;
    picture.image =
        icon.alpha.Empty() ? AlphaImageOfPlanes(icon.mask, icon.image) : std::move(icon.alpha);
    return picture;
}

Status IconPictures(const std::filesystem::path& in, int number, bool all,
                    std::vector<PngPicture>& out, std::vector<std::string>& skipped) {
    IconFileImages file;
    if (Status st = OpenIconInput(in, file); !st) {
        return Status::Error(in.string() + ": " + st.reason);
    }
    OpenedIcon icon;
    // A PNG input or an explicit number goes straight to TakeIconImage, which handles the number
    // and its errors itself, and `all` has no effect there.
    if (file.Kind == OpenedFileKind::kPng || number > 0) {
        if (Status st = TakeIconImage(in, file, number, icon); !st) return st;
        out.push_back(PictureOf(icon));
        return Status::Ok();
    }
    // Without --all the largest image; an image without a decoded form is passed over then.
    const std::vector<IconImage>& images = file.Images;
    // Counts from 1, with 0 meaning that no decoded image has been seen yet.
    int chosen = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& a = images[i];
        if (!a.Decoded()) continue;
        const IconImage* best =
            chosen > 0 ? &images[static_cast<std::size_t>(chosen - 1)] : nullptr;
        // The first decoded image becomes the best, and later ones replace it only when Larger
        // holds. For 16x16x32, 32x32x8 and 32x32x32, the result is image 3.
        if (best == nullptr ||
            Larger(a.Width, a.Height, a.BitCount, best->Width, best->Height, best->BitCount)) {
            chosen = static_cast<int>(i) + 1;
        }
    }
    // When no image is decoded the call fails, even with `all`.
    if (chosen == 0) return Status::Error(in.string() + ": no image can be read");
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        if (!all && n != chosen) continue;
        // Only reachable with `all`, since the chosen image is always decoded. The image is
        // described in `skipped` and passed over.
        if (!images[i].Decoded()) {
            skipped.push_back(in.string() + ": image " + std::to_string(n) + " (" +
                              ImageLine(static_cast<int>(i), ListedImageOf(images[i])) + ", " +
                              ImageProblemWords(images[i].Problem) +
                              ") cannot be read whole and is left out");
            continue;
        }
        // One failing image stops the gathering; ConvertToPng then writes none of the pictures
        // already gathered, because its write loop checks the status first.
        if (Status st = TakeIconImage(in, file, n, icon); !st) return st;
        out.push_back(PictureOf(icon));
    }
    return Status::Ok();
}

}  // namespace

// For OUT "dir/name.png", 48x48 at 32 bits with repeat 2, this gives "dir/name-48x48-32-2.png".
// The extension of OUT is always replaced by ".png".
std::filesystem::path NumberedPngPath(const std::filesystem::path& out, int width, int height,
                                      int bitCount, int repeat) {
    std::string name = out.stem().string() + '-' + std::to_string(width) + 'x' +
                       std::to_string(height) + '-' + std::to_string(bitCount);
    if (repeat > 1) name += '-' + std::to_string(repeat);
    return out.parent_path() / (name + ".png");
}

int ConvertToPng(const std::filesystem::path& in, const std::filesystem::path& out, int number,
                 bool all, CliOutput& io) {
    std::vector<PngPicture> pictures;
    std::vector<std::string> skipped;
    // Only the first four bytes decide. Anything that is not Xcursor, an unreadable file included,
    // goes to IconPictures, which reports its own errors.
    const bool xcursor = LooksLikeXcursor(ByteView(ReadFileHead(in, 4)));
    Status st = xcursor ? XcursorPictures(in, number, all, pictures)
                        : IconPictures(in, number, all, pictures, skipped);
    // Left-out images are reported even when the run then fails; on their own they do not fail it.
    for (const std::string& line : skipped)
        io.err << "glora convert: " << TerminalText(line) << '\n';
    PngWriterRun run(out, all);
    for (const PngPicture& picture : pictures) {
        // A failed gathering means nothing is written. After a failed write, the later pictures
        // are not written, while files already written stay.
        if (!st) break;
        st = run.Write(picture);
    }
    if (!st) {
        io.err << "glora convert: " << TerminalText(st.reason) << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace glora
