/*
 * Turns PNG bytes into a decoded picture, then that picture into square icon images, one per size
 * asked for, and gives each decode failure a sentence. DecodePicture's output feeds
 * ScalePictureToSizes, which builds each image with ScaledSquare.
 */
#include "codec/picture_sizes.h"

#include <algorithm>

#include "platform/icons/icon_limits.h"
#include "platform/icons/image_scaler.h"
#include "platform/icons/png_decoder.h"

namespace glora {

PictureError DecodePicture(ByteView bytes, DecodedImage& out) {
    // Cleared first so that every failure below leaves `out` empty.
    out = {};
    if (!IsPngSignature(bytes)) return PictureError::kNotPng;
    // The decoder is given kMaxPictureSide as its limit; only its kTooLarge code maps to
    // kTooLarge, and any other failure maps to kUndecodable.
    const Status decoded = DecodePngImage(bytes, out, kMaxPictureSide);
    if (decoded) return PictureError::kNone;
    return decoded.Code() == StatusCode::kTooLarge ? PictureError::kTooLarge
                                                   : PictureError::kUndecodable;
}

namespace {

// The picture scaled so its longer side is `size`, centred on a transparent square.
AlphaImage ScaledSquare(const DecodedImage& picture, int size) {
    // Example: a 200 x 100 picture at size 32 gives w = 32 and h = 16, then left 0 and top 8, so
    // it is centred vertically. The max(1) keeps a very thin side from rounding to zero: 4000 x 1
    // at 16 gives h = 1.
    const int longer = std::max(picture.width, picture.height);
    const int w =
        std::max(1, static_cast<int>(static_cast<long long>(picture.width) * size / longer));
    const int h =
        std::max(1, static_cast<int>(static_cast<long long>(picture.height) * size / longer));
    const DecodedImage scaled = ScaleDecodedImage(picture, w, h);
    AlphaImage out;
    out.color = Surface(size, size, kBlack);
    // Pixels outside the scaled area keep black colour and alpha 0, that is transparent.
    out.alpha.assign(static_cast<std::size_t>(size) * size, 0);
    const int left = (size - w) / 2, top = (size - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            out.color.SetPixel(left + x, top + y, scaled.color.GetPixel(x, y));
            // Without an alpha channel the scaled mask decides: masked pixels get alpha 0, the
            // rest 255.
            out.alpha[static_cast<std::size_t>(top + y) * size + left + x] =
                scaled.HasAlpha() ? scaled.alpha[static_cast<std::size_t>(y) * w + x]
                                  : (scaled.MaskAt(x, y) ? 0 : 255);
        }
    }
    return out;
}

}  // namespace

std::vector<AlphaImage> ScalePictureToSizes(const DecodedImage& picture,
                                            std::span<const int> sizes) {
    std::vector<AlphaImage> out;
    // A picture with no pixels gives no images rather than dividing by a zero longer side.
    if (picture.width < 1 || picture.height < 1) return out;
    for (const int size : sizes) {
        // Out-of-range sizes are dropped silently, so the result can be shorter than `sizes`; the
        // images keep the order of `sizes`.
        if (size >= 1 && size <= kMaxIconSide) out.push_back(ScaledSquare(picture, size));
    }
    return out;
}

const char* PictureErrorWords(PictureError error) {
    switch (error) {
        case PictureError::kNone:
            return "";
        case PictureError::kNotPng:
            return "the picture is not a PNG file";
        case PictureError::kTooLarge:
            return "the picture is larger than 4096 pixels";
        case PictureError::kUndecodable:
            return "the picture does not decode";
    }
    return "";
}

}  // namespace glora
