/*
 * Opens icon, cursor and PNG files through the codec's open and picks one image out of them for
 * the commands. OpenIconInput turns the codec's error codes into one-line Status reasons, and
 * TakeIconImage checks the asked number, resolves 0 to a default image and fills an OpenedIcon
 * with its planes, alpha, hot spot and format. OpenIconImage chains the two, adding the path to a
 * failed open. ReadFileHead is separate: it reads the first bytes of a file so its content can be
 * sniffed.
 */
#include "cli/icon_input.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "cli/cli_messages.h"
#include "codec/icon_open.h"
#include "codec/image_list.h"
#include "codec/mask_alpha.h"

namespace glora {
namespace {

// Every reason from here starts with the path, e.g. "a.ico: there is no image 5 (the file holds
// 3)".
Status Fail(const std::filesystem::path& path, const std::string& why) {
    return Status::Error(path.string() + ": " + why);
}

// The one table of the open's failures in the command line's words.
Status OpenFailure(IconOpenError error, const std::string& systemReason) {
    // The four read failures share the "cannot read" text plus the system's reason and differ only
    // in status code; errors not listed fall back to the codec's own words.
    switch (error) {
        case IconOpenError::kEmpty:
            return Status::Error(StatusCode::kEmpty, CliText(kTextFileEmpty));
        case IconOpenError::kNotAnIcon:
            return Status::Error(StatusCode::kNotAnIcon, CliText(kTextNotIconOrCursor));
        case IconOpenError::kNoImages:
            return Status::Error(StatusCode::kNotAnIcon, CliText(kTextNoIcons));
        case IconOpenError::kNotFound:
        case IconOpenError::kUnreadable:
        case IconOpenError::kNotRegularFile:
        case IconOpenError::kTooLarge: {
            // e.g. kTooLarge gives StatusCode::kTooLarge, and kUnreadable, matching none of the
            // tests, ends as StatusCode::kUnreadable.
            const StatusCode code = error == IconOpenError::kNotFound ? StatusCode::kNotFound
                                    : error == IconOpenError::kNotRegularFile
                                        ? StatusCode::kNotRegularFile
                                    : error == IconOpenError::kTooLarge ? StatusCode::kTooLarge
                                                                        : StatusCode::kUnreadable;
            return Status::Error(code, CliText(kTextCannotReadFile) + " (" + systemReason + ")");
        }
        default:
            return Status::Error(IconOpenErrorWords(error));
    }
}

// e.g. "48 x 48 at 32 bits", or "256 x 256 (PNG)" for a PNG image, whose bit count is left out.
std::string Describe(const IconImage& image) {
    return std::to_string(image.Width) + " x " + std::to_string(image.Height) +
           (image.IsPng ? " (PNG)" : " at " + std::to_string(image.BitCount) + " bits");
}

// The image the editor's chooser selects first (16, 32 or 48 square), else the first readable.
int DefaultImage(const IconFileImages& file) {
    // Returns a number counted from 1, or 0 when nothing decoded. With image 1 undecoded, 2
    // decoded but not editable and 3 editable, the first pass returns 3; without image 3 the
    // second pass returns 2.
    const auto& images = file.Images;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i].Decoded() && ListedImageOf(images[i]).Editable)
            return static_cast<int>(i) + 1;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (images[i].Decoded()) return static_cast<int>(i) + 1;
    }
    return 0;
}

}  // namespace

std::vector<std::uint8_t> ReadFileHead(const std::filesystem::path& path, std::size_t count) {
    std::vector<std::uint8_t> head(count);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(count));
    // gcount is what was really read: a 5-byte file asked for 8 gives 5 bytes, and a file that
    // cannot be opened gives an empty vector.
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(file.gcount(), 0)));
    return head;
}

Status OpenIconInput(const std::filesystem::path& path, IconFileImages& out) {
    std::string systemReason;
    const IconOpenError error = OpenIconImagesFile(path, out, {}, &systemReason);
    return error == IconOpenError::kNone ? Status::Ok() : OpenFailure(error, systemReason);
}

Status TakeIconImage(const std::filesystem::path& path, const IconFileImages& file, int number,
                     OpenedIcon& out) {
    // Cleared first so that no field of an earlier image survives a failure or an image without
    // alpha.
    out = {};
    out.count = static_cast<int>(file.Images.size());
    // 0 is allowed (default image); for a 3-image file 0 to 3 pass and 4 fails with "(the file
    // holds 3)".
    if (number < 0 || number > out.count) {
        return Fail(path, "there is no image " + std::to_string(number) +
                              (file.Kind == OpenedFileKind::kPng
                                   ? std::string(" (a PNG holds 1)")
                                   : " (the file holds " + std::to_string(out.count) + ")"));
    }
    // Still 0 after this only when no image of the file decoded.
    if (number == 0) number = DefaultImage(file);
    if (number == 0) return Fail(path, "no image can be read");
    const std::size_t index = static_cast<std::size_t>(number - 1);
    const IconImage& image = file.Images[index];
    const std::string which = "image " + std::to_string(number);
    // A too-large image is named with its size; any other problem gives the codec's words, or the
    // plain "cannot read" when the image's depth is 0.
    switch (image.Problem) {
        case ImageProblem::kNone:
            break;
        case ImageProblem::kTooLarge:
            return Fail(path, which + ": " + Describe(image) + " is larger than 256 pixels");
        default:
            if (image.BitCount == 0) return Fail(path, which + ": " + CliText(kTextCannotReadFile));
            return Fail(path,
                        which + " (" + Describe(image) + "): " + ImageProblemWords(image.Problem));
    }
    out.bitCount = image.BitCount;
    out.cursor = file.IsCursor();
    out.hotSpotX = image.HotSpotX;
    out.hotSpotY = image.HotSpotY;
    // Only a file of more than one image gets a format, found by listing all its images and
    // indexing that list from 0.
    out.fromTierset = out.count > 1;
    if (out.fromTierset) {
        IconImageList list;
        ListIconImages(file, out.count, list);
        out.format = FormatOfListedImage(list, number - 1);
    }
    IconPlanes planes = PlanesOfImage(image);
    out.mask = std::move(planes.Mask);
    out.image = std::move(planes.Color);
    if (image.HasArgb()) out.alpha = image.Argb;
    return Status::Ok();
}

Status OpenIconImage(const std::filesystem::path& path, int number, OpenedIcon& out) {
    IconFileImages file;
    // OpenIconInput's reasons leave out the file, so the path is added here.
    if (Status st = OpenIconInput(path, file); !st) return Fail(path, st.reason);
    return TakeIconImage(path, file, number, out);
}

}  // namespace glora
