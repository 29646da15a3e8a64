/*
 * Checks Sha256Of against the standard SHA-256 digests of the empty string, abc and the 56-byte
 * message, the last one fed as several spans.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/io/sha256.h"

namespace glora {
namespace {

// Views the characters as bytes without copying, so the span lives only as long as the text does.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The published test vectors, whole and cut into pieces anywhere.
TEST(Sha256Test, KnownDigestsWholeOrInPieces) {
    const std::span<const std::uint8_t> none[] = {Bytes("")};
    EXPECT_EQ(Sha256Hex(Sha256Of(none)),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    const std::span<const std::uint8_t> abc[] = {Bytes("abc")};
    EXPECT_EQ(Sha256Hex(Sha256Of(abc)),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string_view text = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // The cut after 7 bytes and the empty middle piece must not change the digest.
    const std::span<const std::uint8_t> pieces[] = {Bytes(text.substr(0, 7)), Bytes(""),
                                                    Bytes(text.substr(7))};
    EXPECT_EQ(Sha256Hex(Sha256Of(pieces)),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

}  // namespace
}  // namespace glora
