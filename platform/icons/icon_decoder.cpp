/*
 * Reads entry payloads, told apart as PNG by signature or else DIB, to measure, peek at and decode
 * them. MeasureDibPayload and PeekIconEntry read only headers. Decoding goes through
 * DecodePayload, which caps a PNG's size and charges its pixels before decoding, and hands the
 * budget on to the DIB decoder otherwise. DecodeIconPayload clears the output on any failure, so a
 * caller never keeps a half-filled image.
 */
#include "platform/icons/icon_decoder.h"

#include "platform/icons/dib_decoder.h"
#include "platform/icons/png_decoder.h"

namespace glora {

std::uint64_t MeasureDibPayload(ByteView payload) {
    DibLayout d;
    // A PNG has no DIB header, so it measures 0 and the directory's claimed size stands alone.
    if (IsPngSignature(payload) || !ReadDibLayout(payload, d)) return 0;
    return d.PayloadBytes();
}

IconEntryInfo PeekIconEntry(const IconEntry& entry) {
    IconEntryInfo info;
    info.width = entry.width;
    info.height = entry.height;
    info.bitCount = entry.bitCount;
    const ByteView p = entry.Payload();
    if (IsPngSignature(p)) {
        info.isPng = true;
        // A PNG always counts as 32 bits; its size falls back to the directory's when IHDR cannot
        // be read.
        info.bitCount = 32;
        int w = 0, h = 0;
        if (ReadPngSize(p, w, h)) {
            info.width = w;
            info.height = h;
        }
        return info;
    }
    DibLayout d;
    if (ReadDibLayout(p, d)) {
        info.width = d.width;
        info.height = d.height;
        info.bitCount = d.bitCount;
    }
    return info;
}

namespace {

Status DecodePayload(ByteView payload, DecodedImage& out, PixelBudget& budget) {
    if (payload.Size() == 0) return Status::Error("image data missing");
    if (IsPngSignature(payload)) {
        int w = 0, h = 0;
        if (Status s = ReadPngSize(payload, w, h); !s) return s;
        // The size cap and the budget spend both come before DecodePngImage, so an oversized or
        // over-budget PNG costs no decoding work.
        if (w > kMaxIconSide || h > kMaxIconSide)
            return Status::Error("PNG image larger than 256 x 256");
        // A refusal carries kLimitReached, so callers can tell a spent allowance from bad image
        // data.
        if (!budget.Take(w, h))
            return Status::Error(StatusCode::kLimitReached, kPixelAllowanceReached);
        return DecodePngImage(payload, out);
    }
    return DecodeDib(payload, out, budget);
}

}  // namespace

Status DecodeIconPayload(ByteView payload, DecodedImage& out, PixelBudget& budget) {
    const Status s = DecodePayload(payload, out, budget);
    // Any error, including one from partway through decoding, resets the output to an empty image.
    if (!s) out = DecodedImage{};
    return s;
}

Status DecodeIconEntry(const IconEntry& entry, DecodedImage& out, PixelBudget& budget) {
    return DecodeIconPayload(entry.Payload(), out, budget);
}

Status DecodeIconEntry(const IconEntry& entry, DecodedImage& out) {
    // A fresh budget of its own, so this form shares no allowance with other calls.
    PixelBudget budget;
    return DecodeIconEntry(entry, out, budget);
}

}  // namespace glora
