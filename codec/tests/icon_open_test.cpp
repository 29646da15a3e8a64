/*
 * Writes one good icon and several files that ReadIconFile must refuse into a temporary folder,
 * then checks that each read returns the expected StatusCode, with the status reason shown when a
 * case fails.
 */
#include "codec/icon_open.h"

#include <gtest/gtest.h>

#include "codec/icon_writer.h"
#include "testing/codec_fixtures.h"

namespace glora {
namespace {

using test::Bytes;
using test::TempDir;
using test::WriteAll;

TEST(ReadIconFile, SaysWhyAFileCannotBeOpened) {
    TempDir dir;
    CodecState codec;
    const Bytes icon = EncodeIconFile(codec, test::MakeMask(16), test::MakePicture(16, 16), 16);
    Bytes cursor = icon;
    test::PutU16(cursor, 2, 2);  // idType 2: a cursor, which an icon open does not take
    const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    WriteAll(dir / "good.ico", icon);
    WriteAll(dir / "empty.ico", {});
    WriteAll(dir / "png.ico", png);
    WriteAll(dir / "cursor.ico", cursor);
    // Five bytes do not fill the six-byte icon directory, so this file counts as not an icon
    // rather than as empty.
    WriteAll(dir / "short.ico", Bytes(icon.begin(), icon.begin() + 5));
    std::filesystem::create_directory(dir / "folder.ico");

    const struct {
        const char* name;
        StatusCode code;
    } cases[] = {
        {"good.ico", StatusCode::kOk},          {"empty.ico", StatusCode::kEmpty},
        {"png.ico", StatusCode::kNotAnIcon},    {"cursor.ico", StatusCode::kNotAnIcon},
        {"short.ico", StatusCode::kNotAnIcon},  {"folder.ico", StatusCode::kNotRegularFile},
        {"missing.ico", StatusCode::kNotFound},
    };
    for (const auto& c : cases) {
        // Filled with two bytes first, so on success the read must replace them rather than
        // append: the result must equal the icon exactly.
        std::vector<std::uint8_t> bytes{1, 2};
        const Status st = ReadIconFile(dir / c.name, bytes);
        EXPECT_EQ(st.Code(), c.code) << c.name << ": " << st.reason;
        if (c.code == StatusCode::kOk) {
            EXPECT_EQ(bytes, icon);
        }
    }
}

}  // namespace
}  // namespace glora
