/*
 * Decides which images the editor opens at any size and marks them in the image list. It also
 * builds the image to write from the document's planes and turns the codec writer's result into a
 * Status.
 */
#include "editor/model/any_size_images.h"

#include "codec/image_format.h"

namespace glora {

bool IsAnySizeImage(const IconImage& image) {
    // A decoded 24 x 24 image passes only if IsSupportedIconSize rejects 24; a 32 x 16 one fails
    // as not square.
    return image.Decoded() && image.Width == image.Height && image.Width >= 1 &&
           image.Width <= kMaxIconSize && !IsSupportedIconSize(image.Width);
}

void MarkAnySizeImagesEditable(const IconFileImages& file, IconImageList& list) {
    // The loop is bounded by both lengths, so list lines without a matching file image are left
    // alone. The first match becomes selected only when nothing was selected.
    for (std::size_t i = 0; i < list.Images.size() && i < file.Images.size(); ++i) {
        if (!IsAnySizeImage(file.Images[i])) continue;
        list.Images[i].Editable = true;
        if (list.Selected < 0) list.Selected = static_cast<int>(i);
    }
}

ImageToWrite EditedImage(const DocumentPlanes& planes, int colorCount, int hotSpotX, int hotSpotY) {
    ImageToWrite image = ImageToWrite::FromPlanes({planes.PicMask, planes.PicImage},
                                                  BitCountForColorCount(colorCount));
    image.HotSpotX = hotSpotX;
    image.HotSpotY = hotSpotY;
    return image;
}

Status SaveAnySizeImages(const std::vector<ImageToWrite>& images, bool cursor,
                         const std::filesystem::path& path) {
    const IconWriteResult written = SaveIconImages(images, cursor, path);
    if (written) return Status::Ok();
    // The system's reason wins, and the words for the error code are the fallback.
    const std::string reason =
        written.SystemReason.empty() ? IconWriteErrorWords(written.Error) : written.SystemReason;
    return Status::Error(
        written.Error == IconWriteError::kReadOnly ? StatusCode::kReadOnly : StatusCode::kFailed,
        reason);
}

}  // namespace glora
