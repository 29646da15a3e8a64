/*
 * Hashes several byte spans as one concatenated message with nettle's SHA-256, and formats a
 * digest as lowercase hex.
 */
#include "platform/io/sha256.h"

#include <nettle/sha2.h>

namespace glora {

Sha256Digest Sha256Of(std::span<const std::span<const std::uint8_t>> pieces) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    for (const std::span<const std::uint8_t> piece : pieces) {
        sha256_update(&ctx, piece.size(), piece.data());
    }
    Sha256Digest digest;
    sha256_digest(&ctx, digest.size(), digest.data());
    return digest;
}

std::string Sha256Hex(const Sha256Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * digest.size());
    // Each byte gives two characters, high nibble first, so 0xA5 becomes "a5".
    for (const std::uint8_t b : digest) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

}  // namespace glora
