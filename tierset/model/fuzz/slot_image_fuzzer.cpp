// Takes every image of arbitrary bytes for a slot or for glora pack's list, and lays out the file
// they make: nothing may crash, hang or read outside the bytes.
#include <cstddef>
#include <cstdint>

#include "tierset/model/pack_list.h"
#include "tierset/model/tierset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace glora;
    const ByteView file(data, size);
    const auto count = IconFileImageCount(file);
    if (!count) return 0;
    Tierset tierset;
    PackList pack;
    for (int index = 0; index < *count && index < 64; ++index) {
        SlotImage slot;
        if (!ReadSlotImage(file, index, slot)) tierset.Put(slot);
        PackImage image;
        if (!ReadPackImage(file, index, image)) pack.Put(image);
    }
    tierset.Encode();
    pack.Encode();
    return 0;
}
