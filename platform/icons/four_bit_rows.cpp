#include "platform/icons/four_bit_rows.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define GLORA_FOUR_BIT_SHUFFLES 1
#endif

namespace glora {

namespace {

// The pair table pays for filling once an image has this many pixels.
constexpr std::size_t kPairTablePixels = 32 * 32;

#if defined(GLORA_FOUR_BIT_SHUFFLES)

// Intrinsics rather than a target_clones row loop: the lookups are vpshufb on tables held in
// both 128-bit lanes, which no portable vector code spells. The caller checks the processor.
#define GLORA_AVX2 __attribute__((target("avx2")))

// 16 pixels from their indices (one a byte) in each 128-bit lane of `index`: the low lane's
// colours to `first`, the high lane's to `second`.
GLORA_AVX2 inline void LookUpSixteenTwice(__m256i index, __m256i red, __m256i green, __m256i blue,
                                          Color* first, Color* second) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i r = _mm256_shuffle_epi8(red, index);
    const __m256i g = _mm256_shuffle_epi8(green, index);
    const __m256i b = _mm256_shuffle_epi8(blue, index);
    // Bytes R, G, B, 0 a pixel: red and green paired, then blue and zero, then the two pairs.
    const __m256i rgLow = _mm256_unpacklo_epi8(r, g), rgHigh = _mm256_unpackhi_epi8(r, g);
    const __m256i bLow = _mm256_unpacklo_epi8(b, zero), bHigh = _mm256_unpackhi_epi8(b, zero);
    const __m256i p0 = _mm256_unpacklo_epi16(rgLow, bLow);    // pixels 0-3 of each lane
    const __m256i p1 = _mm256_unpackhi_epi16(rgLow, bLow);    // 4-7
    const __m256i p2 = _mm256_unpacklo_epi16(rgHigh, bHigh);  // 8-11
    const __m256i p3 = _mm256_unpackhi_epi16(rgHigh, bHigh);  // 12-15
    auto* a = reinterpret_cast<__m256i*>(first);
    auto* c = reinterpret_cast<__m256i*>(second);
    _mm256_storeu_si256(a, _mm256_permute2x128_si256(p0, p1, 0x20));
    _mm256_storeu_si256(a + 1, _mm256_permute2x128_si256(p2, p3, 0x20));
    _mm256_storeu_si256(c, _mm256_permute2x128_si256(p0, p1, 0x31));
    _mm256_storeu_si256(c + 1, _mm256_permute2x128_si256(p2, p3, 0x31));
}

// 64 pixels from 32 bytes of indices.
GLORA_AVX2 inline void SixtyFour(const std::uint8_t* src, __m256i red, __m256i green, __m256i blue,
                                 Color* dst) {
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble);
    const __m256i low = _mm256_and_si256(v, nibble);
    // Per lane, each byte's high nibble before its low one: the low lane holds bytes 0-7 then
    // 8-15 (pixels 0-15, 16-31), the high lane bytes 16-23 then 24-31 (pixels 32-47, 48-63).
    LookUpSixteenTwice(_mm256_unpacklo_epi8(high, low), red, green, blue, dst, dst + 32);
    LookUpSixteenTwice(_mm256_unpackhi_epi8(high, low), red, green, blue, dst + 16, dst + 48);
}

// 16 pixels from 8 bytes of indices, in 128-bit halves of the same steps.
GLORA_AVX2 inline void Sixteen(const std::uint8_t* src, __m128i red, __m128i green, __m128i blue,
                               Color* dst) {
    const __m128i nibble = _mm_set1_epi8(0x0F), zero = _mm_setzero_si128();
    const __m128i v = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(src));
    const __m128i index =
        _mm_unpacklo_epi8(_mm_and_si128(_mm_srli_epi16(v, 4), nibble), _mm_and_si128(v, nibble));
    const __m128i r = _mm_shuffle_epi8(red, index);
    const __m128i g = _mm_shuffle_epi8(green, index);
    const __m128i b = _mm_shuffle_epi8(blue, index);
    const __m128i rgLow = _mm_unpacklo_epi8(r, g), rgHigh = _mm_unpackhi_epi8(r, g);
    const __m128i bLow = _mm_unpacklo_epi8(b, zero), bHigh = _mm_unpackhi_epi8(b, zero);
    auto* out = reinterpret_cast<__m128i*>(dst);
    _mm_storeu_si128(out, _mm_unpacklo_epi16(rgLow, bLow));
    _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(rgLow, bLow));
    _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(rgHigh, bHigh));
    _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(rgHigh, bHigh));
}

// A 16-byte table in both lanes.
GLORA_AVX2 inline __m256i LaneTable(const std::array<std::uint8_t, 16>& t) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(t.data())));
}

// Whole row of 64 and then 16 pixels at a time, reading only whole bytes of the row; returns
// the pixels done (the rest, fewer than 16, are the caller's).
GLORA_AVX2 int ShuffleRow(const std::uint8_t* src, int w, const FourBitRows::Channels& c,
                          Color* dst) {
    const __m256i red = LaneTable(c.red), green = LaneTable(c.green), blue = LaneTable(c.blue);
    int x = 0;
    for (; x + 64 <= w; x += 64, src += 32) SixtyFour(src, red, green, blue, dst + x);
    for (; x + 16 <= w; x += 16, src += 8)
        Sixteen(src, _mm256_castsi256_si128(red), _mm256_castsi256_si128(green),
                _mm256_castsi256_si128(blue), dst + x);
    return x;
}

bool ProcessorHasAvx2() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

#endif

}  // namespace

FourBitRows::FourBitRows(const std::array<Color, 256>& palette, std::size_t pixels)
    : m_palette(palette) {
#if defined(GLORA_FOUR_BIT_SHUFFLES)
    if constexpr (std::endian::native == std::endian::little) m_shuffles = ProcessorHasAvx2();
#endif
    if (m_shuffles) {
        for (std::size_t i = 0; i < 16; ++i) {
            m_channels.red[i] = RedOf(palette[i]);
            m_channels.green[i] = GreenOf(palette[i]);
            m_channels.blue[i] = BlueOf(palette[i]);
        }
        return;
    }
    m_pairs = pixels >= kPairTablePixels;
    if (m_pairs)
        for (unsigned b = 0; b < 256; ++b) {
            const Color pair[2] = {palette[b >> 4], palette[b & 15]};
            std::memcpy(&m_pairTable[b], pair, 8);
        }
}

void FourBitRows::Row(const std::uint8_t* src, int w, Color* dst) const {
    int x = 0;
#if defined(GLORA_FOUR_BIT_SHUFFLES)
    if (m_shuffles) {
        x = ShuffleRow(src, w, m_channels, dst);
        src += x / 2;
    }
#endif
    if (m_pairs)
        for (; x + 2 <= w; x += 2) std::memcpy(dst + x, &m_pairTable[*src++], 8);
    for (; x + 2 <= w; x += 2, ++src) {
        dst[x] = m_palette[*src >> 4];
        dst[x + 1] = m_palette[*src & 15];
    }
    if (x < w) dst[x] = m_palette[*src >> 4];
}

}  // namespace glora
