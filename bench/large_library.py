"""A large library for the extraction benchmark: a PE32 image of about 10 MB whose resource
section is mostly bitmaps and raw data, with a few icon groups among them, as real libraries lay
their resources out (by type: bitmaps, then icons, then raw data, then the group directories).
The corpus holds no program whose resources are mostly not icons."""

import random
import struct
import zlib

RT_BITMAP, RT_ICON, RT_RCDATA, RT_GROUP_ICON = 2, 3, 10, 14


def dib(side, seed):
    """A 32-bit icon image: BITMAPINFOHEADER (doubled height), pixels, AND mask."""
    rng = random.Random(seed)
    pixels = rng.randbytes(side * side * 4)
    mask = bytes(((side + 31) // 32) * 4 * side)
    head = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, 32, 0, len(pixels) + len(mask),
                       0, 0, 0, 0)
    return head + pixels + mask


def png(side, seed):
    """A 256-wide PNG icon image, compressible like a drawn icon."""
    rng = random.Random(seed)
    rows = b"".join(b"\0" + bytes(rng.choice((0, 255)) for _ in range(side * 4))
                    for _ in range(side))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


def resources(target_bytes, groups):
    """{type: [(id, bytes)]}: `groups` icon groups of four images each, the rest bitmaps and raw
    data up to about target_bytes."""
    rng = random.Random(25)
    icons, directories = [], []
    next_id = 1
    for g in range(groups):
        entries = []
        for side in (16, 32, 48, 256):
            data = png(side, g) if side == 256 else dib(side, 100 * g + side)
            icons.append((next_id, data))
            entries.append(struct.pack("<BBBBHHIH", side % 256, side % 256, 0, 0, 1, 32,
                                       len(data), next_id))
            next_id += 1
        directories.append((100 + g, struct.pack("<HHH", 0, 1, len(entries)) + b"".join(entries)))
    bitmaps, raw = [], []
    size = sum(len(d) for _, d in icons)
    n = 1
    while size < target_bytes:
        blob = rng.randbytes(4096) * rng.randint(16, 64)
        (bitmaps if n % 3 else raw).append((n, blob))
        size += len(blob)
        n += 1
    return {RT_BITMAP: bitmaps, RT_ICON: icons, RT_RCDATA: raw, RT_GROUP_ICON: directories}


def resource_section(tree, rva):
    """The bytes of a resource section loaded at `rva`: type, id and language directories, data
    entries, then the data in type order."""
    types = sorted(tree)
    count = sum(len(tree[t]) for t in types)
    tables = 16 + 8 * len(types) + sum(16 + 8 * len(tree[t]) for t in types) + count * (16 + 8)
    entries_at = tables
    data_at = entries_at + 16 * count
    out = bytearray()
    # Root, then one directory per type, then one language directory per resource.
    type_dirs, at = [], 16 + 8 * len(types)
    for t in types:
        type_dirs.append(at)
        at += 16 + 8 * len(tree[t])
    lang_at = at
    out += struct.pack("<IIHHHH", 0, 0, 0, 0, 0, len(types))
    for t, d in zip(types, type_dirs):
        out += struct.pack("<II", t, 0x80000000 | d)
    data_entries, payloads, k = [], [], 0
    for t in types:
        out += struct.pack("<IIHHHH", 0, 0, 0, 0, 0, len(tree[t]))
        for rid, _ in tree[t]:
            out += struct.pack("<II", rid, 0x80000000 | (lang_at + 24 * k))
            k += 1
    k = 0
    for t in types:
        for rid, data in tree[t]:
            out += struct.pack("<IIHHHH", 0, 0, 0, 0, 0, 1)
            out += struct.pack("<II", 1033, entries_at + 16 * k)
            payloads.append(data)
            k += 1
    assert len(out) == entries_at
    at = data_at
    for data in payloads:
        at = (at + 7) & ~7
        data_entries.append((at, len(data)))
        at += len(data)
    for offset, size in data_entries:
        out += struct.pack("<IIII", rva + offset, size, 0, 0)
    for (offset, _), data in zip(data_entries, payloads):
        out += bytes(offset - len(out)) + data
    return bytes(out)


def write_large_library(path, target_bytes=10 << 20, groups=4):
    """Writes the library; returns its size."""
    rva, raw_at = 0x1000, 0x400
    section = resource_section(resources(target_bytes, groups), rva)
    raw_size = (len(section) + 0x1FF) & ~0x1FF
    image_size = rva + ((len(section) + 0xFFF) & ~0xFFF)
    dos = b"MZ" + bytes(0x3A) + struct.pack("<I", 0x40)
    coff = struct.pack("<4sHHIIIHH", b"PE\0\0", 0x14C, 1, 0, 0, 0, 224, 0x2102)
    optional = bytearray(224)
    struct.pack_into("<HBB", optional, 0, 0x10B, 14, 0)
    struct.pack_into("<III", optional, 28, 0x10000000, 0x1000, 0x200)
    struct.pack_into("<HH", optional, 48, 6, 0)
    struct.pack_into("<II", optional, 56, image_size, raw_at)
    struct.pack_into("<H", optional, 68, 2)
    struct.pack_into("<I", optional, 92, 16)
    struct.pack_into("<II", optional, 96 + 2 * 8, rva, len(section))
    header = struct.pack("<8sIIIIIIHHI", b".rsrc", len(section), rva, raw_size, raw_at, 0, 0, 0,
                         0, 0x40000040)
    head = dos + coff + bytes(optional) + header
    with open(path, "wb") as f:
        f.write(head + bytes(raw_at - len(head)) + section + bytes(raw_size - len(section)))
    return raw_at + raw_size


if __name__ == "__main__":
    import sys
    print(write_large_library(sys.argv[1]))
