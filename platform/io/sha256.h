#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace glora {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The SHA-256 of the bytes of `pieces` one after another (a file written in pieces hashes as the
// file does).
Sha256Digest Sha256Of(std::span<const std::span<const std::uint8_t>> pieces);

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(const Sha256Digest& digest);

}  // namespace glora
