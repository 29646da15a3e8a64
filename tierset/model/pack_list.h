#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tierset/model/slot_image.h"

namespace glora {

// The command-line tierset: the twelve slots of the window and, beyond them, 32-bit and
// PNG-compressed images of any size up to 256 x 256, so that a modern multi-size icon can be
// built. Every image has a key (size and depth, stored as PNG or not); two images with one key
// collide.

// Beyond the slots a file holds at most this many images.
constexpr int kMaxPackExtraImages = 32;

struct PackImage {
    SlotImage Image;  // Slot is -1 for an image beyond the twelve slots
    int Width = 0, Height = 0, BitCount = 0;
    bool Png = false;

    // A PNG and a bitmap of one size and depth are one image to a reader, which shows only one
    // of them: they collide.
    bool SameKey(const PackImage& other) const {
        return Width == other.Width && Height == other.Height && BitCount == other.BitCount;
    }
};

// Image `index` of an icon or cursor file: a slot image when it fits a slot, else a 32-bit
// bitmap or a PNG entry up to 256 x 256 (checked by decoding it). A 32-bit bitmap stored without
// its AND mask gets an empty one.
std::optional<SlotRefusal> ReadPackImage(ByteView file, int index, PackImage& out);
// A PNG file as one image beyond the slots, stored as PNG: up to 256 x 256, checked by decoding.
std::optional<SlotRefusal> ReadPackPngFile(ByteView png, PackImage& out);

class PackList {
  public:
    // The image already holding `image`'s key, or nothing.
    const PackImage* Holder(const PackImage& image) const;
    // Adds, or replaces the image of the same key. Answers nothing then, else the language text
    // that refuses it: 188 for an eleventh slot image or one beyond kMaxPackExtraImages.
    std::optional<int> Put(PackImage image);
    int Size() const { return static_cast<int>(m_images.size()); }

    // The icon file: images beyond the slots first (deepest, then largest first), then the slots
    // from 11 down to 0.
    std::vector<std::uint8_t> Encode() const;

  private:
    std::vector<PackImage> m_images;
};

// A size as the directory stores it: 256 as 0.
std::uint8_t DirectorySize(int size);

}  // namespace glora
