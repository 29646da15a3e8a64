/*
 * Tests the GIF writer, its LZW stage and its palette reduction by decoding their output with a
 * small reader and comparing codes, sub-block sizes, header bytes and recovered colours. DecodeGif
 * accepts only the fixed layout the writer produces: an 87a header, a 256-entry global table, one
 * image descriptor, data sub-blocks and a trailer. It reverses LZW from 9-bit codes with a reset
 * on each clear code, so tests can assert exact code streams. The file tests get a fresh temporary
 * directory per test. They check that SaveGif replaces files, clears its busy flag on success and
 * on failure, and refuses a save started from its DoEvents callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "codec/gif_lzw.h"
#include "codec/gif_palette.h"
#include "codec/gif_writer.h"

namespace glora {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A minimal GIF reader for the one-image files we write: it checks the framing, keeps every code
// as read (widening the code size the standard way, so a 9-bit overflow would show up as garbage)
// and expands the codes back into palette indices.
struct DecodedGif {
    bool ok = false;
    int width = 0;
    int height = 0;
    // The 256 global colours in file order; decoded indices are looked up here.
    std::vector<Color> table;
    // Every code read, clear and end codes included, so tests can match the exact stream.
    std::vector<int> codes;
    std::vector<std::uint8_t> indices;
    // Length of each data sub-block in file order.
    std::vector<int> blockSizes;
};

DecodedGif DecodeGif(const std::vector<std::uint8_t>& f) {
    DecodedGif g;
    // Shorter input cannot hold the 13-byte header, the 768-byte table and the descriptor bytes
    // read below.
    if (f.size() < 13 + 768 + 10 + 2) return g;
    if (std::string(f.begin(), f.begin() + 6) != "GIF87a") return g;
    g.width = f[6] | (f[7] << 8);
    g.height = f[8] | (f[9] << 8);
    // 0xF7 means a global table is present with 8-bit colour resolution and 2^(7+1) = 256 entries,
    // the only layout this reader handles.
    if (f[10] != 0xF7) return g;
    for (int i = 0; i < 256; ++i) {
        g.table.push_back(Rgb(f[13 + 3 * i], f[14 + 3 * i], f[15 + 3 * i]));
    }
    std::size_t p = 13 + 768;
    // 0x2C starts the image descriptor, byte 9 is its packed field (7, no local table flag), and
    // byte 10 is the LZW minimum code size 8, so codes begin at 9 bits.
    if (f[p] != 0x2C || f[p + 9] != 7 || f[p + 10] != 8) return g;
    p += 11;
    std::vector<std::uint8_t> data;
    // Each sub-block is a length byte n followed by n data bytes; they are joined into one bit
    // stream until the zero-length terminator.
    while (p < f.size() && f[p] != 0) {
        const std::size_t n = f[p];
        if (p + 1 + n > f.size()) return g;
        g.blockSizes.push_back(static_cast<int>(n));
        data.insert(data.end(), f.begin() + static_cast<long>(p + 1),
                    f.begin() + static_cast<long>(p + 1 + n));
        p += 1 + n;
    }
    // Only the terminator and the trailer 0x3B may remain; any extra or missing byte leaves ok
    // false.
    if (p + 2 != f.size() || f[p] != 0 || f[p + 1] != 0x3B) return g;

    // GIF packs codes least significant bit first, so bit k of the stream is bit k % 8 of byte k /
    // 8.
    std::size_t bit = 0;
    int codeSize = 9;
    std::vector<std::vector<std::uint8_t>> dict;
    // 256 single-index strings plus empty slots for the clear (256) and end (257) codes, so the
    // first added string is code 258.
    auto reset = [&] {
        dict.assign(258, {});
        for (int i = 0; i < 256; ++i)
            dict[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i)};
        codeSize = 9;
    };
    reset();
    int prev = -1;
    // Running out of bits before an end code falls through with ok still false.
    while (bit + static_cast<std::size_t>(codeSize) <= data.size() * 8) {
        int code = 0;
        for (int b = 0; b < codeSize; ++b, ++bit) {
            code |= ((data[bit / 8] >> (bit % 8)) & 1) << b;
        }
        g.codes.push_back(code);
        if (code == kGifClearCode) {
            reset();
            prev = -1;
            continue;
        }
        if (code == kGifEndCode) {
            // Success needs both the end code and exactly width x height indices.
            g.ok = static_cast<int>(g.indices.size()) == g.width * g.height;
            return g;
        }
        std::vector<std::uint8_t> entry;
        if (code < static_cast<int>(dict.size()) && !dict[static_cast<std::size_t>(code)].empty()) {
            entry = dict[static_cast<std::size_t>(code)];
        } else if (code == static_cast<int>(dict.size()) && prev >= 0) {
            entry = dict[static_cast<std::size_t>(prev)];
            entry.push_back(entry[0]);
        } else {
            return g;
        }
        // The first code after a clear has no previous string, so it adds no entry.
        if (prev >= 0) {
            auto grown = dict[static_cast<std::size_t>(prev)];
            grown.push_back(entry[0]);
            dict.push_back(grown);
            // Codes widen once the table fills its current width: 258 initial slots plus 254
            // additions make 512, so the next code is read at 10 bits, up to 12.
            if (dict.size() == (1u << codeSize) && codeSize < 12) ++codeSize;
        }
        g.indices.insert(g.indices.end(), entry.begin(), entry.end());
        prev = code;
    }
    return g;
}

std::vector<Color> ColorsOf(const DecodedGif& g) {
    std::vector<Color> out;
    for (std::uint8_t i : g.indices) out.push_back(g.table[i]);
    return out;
}

// A picture of width x height with a distinct colour per pixel.
Surface Gradient(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // x * 5 and y * 5 stay within a byte up to 51, so the pictures of at most 48 pixels
            // used here have distinct red-green pairs.
            s.SetPixel(x, y,
                       Rgb(static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5),
                           static_cast<std::uint8_t>((x * 7 + y * 3) & 0xFF)));
        }
    }
    return s;
}

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GifLzw, OneColourRowOfSixteenIsSevenCodes) {
    Surface s(16, 2, Rgb(10, 20, 30));
    for (int x = 0; x < 16; ++x) s.SetPixel(x, 1, Rgb(200, 0, 0));  // index 1
    DecodedGif g = DecodeGif(EncodeGif(s));
    ASSERT_TRUE(g.ok);
    // Each row opens with clear code 256 and covers 16 pixels as 1 + 2 + 3 + 4 + 5 + 1 through
    // codes 0, 258 to 261, then 0; the second row repeats this with index 1, and 257 ends the
    // stream.
    EXPECT_THAT(g.codes, ElementsAre(256, 0, 258, 259, 260, 261, 0,  //
                                     256, 1, 258, 259, 260, 261, 1, 257));
    // Seven 9-bit codes per row plus the end code: 135 bits in 17 bytes, one sub-block.
    EXPECT_THAT(g.blockSizes, ElementsAre(17));
}

TEST(GifLzw, FortyEightRowsGiveFortyEightClearCodesAndOneEndCode) {
    const Surface s = Gradient(48, 48);
    DecodedGif g = DecodeGif(EncodeGif(s));
    ASSERT_TRUE(g.ok);
    // One clear code per row means the table restarts on every row, so its size depends only on
    // the width.
    EXPECT_EQ(std::count(g.codes.begin(), g.codes.end(), kGifClearCode), 48);
    EXPECT_EQ(std::count(g.codes.begin(), g.codes.end(), kGifEndCode), 1);
    EXPECT_EQ(g.codes.back(), kGifEndCode);
    EXPECT_EQ(g.codes.front(), kGifClearCode);
    // Sub-blocks are full except the last.
    ASSERT_GT(g.blockSizes.size(), 1u);
    // A data sub-block holds at most 255 bytes, so every block but the last is full.
    for (std::size_t i = 0; i + 1 < g.blockSizes.size(); ++i) EXPECT_EQ(g.blockSizes[i], 255);
    EXPECT_GE(g.blockSizes.back(), 1);
}

TEST(GifLzw, RowsWiderThanNineBitCodesAllowStillDecode) {
    // 600 pixels of a repeating pattern would push a single table past code 511.
    Surface s(600, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 600; ++x)
            s.SetPixel(x, y, Rgb(static_cast<std::uint8_t>((x * 37 + y) % 97), 0, 0));
    }
    DecodedGif g = DecodeGif(EncodeGif(s));
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(ColorsOf(g), std::vector<Color>(s.Pixels().begin(), s.Pixels().end()));
    // No code reaches 512, so the stream stays within 9-bit codes even over a 600-pixel row.
    for (int c : g.codes) EXPECT_LT(c, 512);
}

TEST(GifWriter, HeaderAndTrailerBytes) {
    Surface s(32, 16, kWhite);
    s.SetPixel(0, 0, Rgb(1, 2, 3));
    const std::vector<std::uint8_t> f = EncodeGif(s);
    ASSERT_GT(f.size(), 13u + 768 + 11);
    // "GIF87a", width 32 and height 16 little-endian, packed byte 0xF7, background index 0 and
    // aspect 0.
    EXPECT_THAT(std::vector<std::uint8_t>(f.begin(), f.begin() + 13),
                ElementsAre('G', 'I', 'F', '8', '7', 'a', 32, 0, 16, 0, 0xF7, 0, 0));
    // Table in first-seen order: (1,2,3), white, then black for the unused entries.
    EXPECT_THAT(std::vector<std::uint8_t>(f.begin() + 13, f.begin() + 22),
                ElementsAre(1, 2, 3, 255, 255, 255, 0, 0, 0));
    // Offset 781 = 13 + 768 is the image descriptor: separator, left and top 0, width 32, height
    // 16, packed byte 7, minimum code size 8.
    EXPECT_THAT(std::vector<std::uint8_t>(f.begin() + 781, f.begin() + 792),
                ElementsAre(0x2C, 0, 0, 0, 0, 32, 0, 16, 0, 7, 8));
    // The empty sub-block that ends the image data, then the trailer.
    EXPECT_EQ(f[f.size() - 2], 0);
    EXPECT_EQ(f.back(), 0x3B);
}

TEST(GifWriter, UpToTwoHundredFiftySixColoursAreKeptExactly) {
    for (int colours : {1, 2, 255, 256}) {
        Surface s(48, 48);
        for (int i = 0; i < 48 * 48; ++i) {
            // 7 shares no factor with 1, 2, 255 or 256, and 2304 pixels exceed each count, so
            // every k in 0..colours-1 occurs and the picture has exactly that many colours.
            const int k = (i * 7) % colours;
            s.SetPixel(i % 48, i / 48,
                       Rgb(static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k), 77));
        }
        DecodedGif g = DecodeGif(EncodeGif(s));
        ASSERT_TRUE(g.ok) << colours;
        EXPECT_EQ(ColorsOf(g), std::vector<Color>(s.Pixels().begin(), s.Pixels().end())) << colours;
    }
}

TEST(GifPalette, RichPictureGetsNearestEntriesOfAFullPalette) {
    const Surface s = Gradient(48, 48);
    const IndexedPicture p = ConvertTo8Bit(s);
    ASSERT_EQ(p.tableSize, 256);
    // All 256 entries distinct, so the full table is used for a picture with more colours than
    // fit.
    EXPECT_EQ(std::set<Color>(p.table.begin(), p.table.end()).size(), 256u);
    auto dist = [](Color a, Color b) {
        int d = 0;
        for (int sh : {0, 8, 16}) {
            const int c = static_cast<int>((a >> sh) & 0xFF) - static_cast<int>((b >> sh) & 0xFF);
            d += c * c;
        }
        return d;
    };
    long total = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const Color c = s.GetPixel(x, y);
            const int chosen = dist(c, p.table[p.At(x, y)]);
            // The chosen entry must be at least as close, by summed squared channel differences,
            // as every entry in the table.
            for (Color t : p.table) ASSERT_LE(chosen, dist(c, t));
            total += chosen;
        }
    }
    // A smooth 2304-colour ramp stays close: well under 8 levels per channel on average.
    EXPECT_LT(total / (48 * 48), 3 * 8 * 8);
}

class GifFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The random seed and test name keep directories of different tests and runs apart; any
        // leftover from an earlier run is removed first.
        m_dir = std::filesystem::temp_directory_path() /
                ("gif_writer_test_" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::filesystem::path m_dir;
};

TEST_F(GifFileTest, SaveReplacesAnExistingFile) {
    const auto path = m_dir / "out.gif";
    // The old file is longer than the new one, so byte equality proves it was replaced whole, not
    // overwritten in place.
    std::ofstream(path) << "an older, longer file that must go away entirely";
    const Surface s = Gradient(16, 16);
    GifState state;
    ASSERT_TRUE(SaveGif(state, GifRequest{s, path}).ok);
    EXPECT_EQ(ReadAll(path), EncodeGif(s));
    EXPECT_FALSE(state.busy);
    // Exactly one entry in the directory means no temporary or side file is left next to the
    // result.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(GifFileTest, FailedSaveClearsBusyAndLeavesNothing) {
    const Surface s(16, 16);
    GifState state;
    const Status st = SaveGif(state, GifRequest{s, m_dir / "missing" / "out.gif"});
    EXPECT_FALSE(st.ok);
    EXPECT_FALSE(st.reason.empty());
    EXPECT_FALSE(state.busy);
    const Surface empty;
    // An empty picture is refused before any file is created.
    EXPECT_FALSE(SaveGif(state, GifRequest{empty, m_dir / "empty.gif"}).ok);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "empty.gif"));
}

TEST_F(GifFileTest, ExportStartedDuringAnExportIsRefused) {
    const Surface s = Gradient(48, 48);
    GifState state;
    std::vector<bool> nested;
    // This callback runs inside the outer save; each nested SaveGif sees the outer save still busy
    // and must fail without writing.
    state.DoEvents = [&] {
        nested.push_back(SaveGif(state, GifRequest{s, m_dir / "nested.gif"}).ok);
    };
    EXPECT_TRUE(SaveGif(state, GifRequest{s, m_dir / "outer.gif"}).ok);
    EXPECT_THAT(nested, ElementsAreArray({false, false, false, false}));  // rows 10, 20, 30, 40
    EXPECT_FALSE(std::filesystem::exists(m_dir / "nested.gif"));
    EXPECT_FALSE(state.busy);
}

}  // namespace
}  // namespace glora
