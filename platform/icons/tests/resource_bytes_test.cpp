#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/icons/pe_resources.h"
#include "platform/icons/resource_tree.h"
#include "platform/icons/shell_icons.h"
#include "testing/resource_tree_fixtures.h"
#include "testing/temp_folder.h"

namespace glora {
namespace {

using test::Bytes;

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Reads through a prefetched window give the file's bytes wherever they start and end: inside
// it, across either edge, in the pages around it, and not at all past the file.
TEST(FileByteSource, ReadsAgreeWithTheFileAroundAPrefetchedWindow) {
    glora::test::TempFolder dir;
    Bytes file(20000);
    for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<std::uint8_t>(i * 7 + 3);
    WriteBytes(dir / "f.bin", file);
    Status status;
    auto raf = RandomAccessFile::Open(dir / "f.bin", status);
    ASSERT_TRUE(raf);

    const struct {
        std::uint64_t windowAt, windowBytes, readAt, readBytes;
        bool ok;
    } cases[] = {
        {5000, 6000, 5000, 6000, true},    // the window itself
        {5000, 6000, 6000, 100, true},     // inside
        {5000, 6000, 4990, 20, true},      // across its start
        {5000, 6000, 10990, 20, true},     // across its end
        {5000, 6000, 100, 9000, true},     // around it, larger than a page
        {5000, 6000, 19990, 10, true},     // the file's last bytes
        {5000, 6000, 19990, 11, false},    // one past the end
        {19000, 5000, 19500, 500, true},   // a window clipped to the file
        {19000, 5000, 19500, 501, false},  // still nothing past the end
        {30000, 10, 0, 16, true},          // a window past the file is not held
    };
    for (const auto& c : cases) {
        FileByteSource bytes(*raf);
        bytes.Prefetch(c.windowAt, c.windowBytes);
        std::vector<std::uint8_t> got(c.readBytes);
        ASSERT_EQ(bytes.ReadAt(c.readAt, got.size(), got.data()), c.ok) << c.readAt;
        if (!c.ok) continue;
        EXPECT_TRUE(std::equal(got.begin(), got.end(), file.begin() + c.readAt)) << c.readAt;
        EXPECT_EQ(bytes.ReadClipped(c.readAt, c.readBytes), got) << c.readAt;
    }
    FileByteSource bytes(*raf);
    bytes.Prefetch(100, 50);
    ASSERT_NE(bytes.Peek(120, 30), nullptr);
    EXPECT_EQ(*bytes.Peek(120, 30), file[120]);
    EXPECT_EQ(bytes.Peek(120, 31), nullptr);
    EXPECT_EQ(bytes.Peek(99, 2), nullptr);
}

// A program read from disk (large enough to be read piecewise, icons close together or spread
// far apart) gives what the same bytes in memory give: every group, image and hot spot.
TEST(FileByteSource, ProgramsFromDiskMatchTheSameBytesInMemory) {
    glora::test::TempFolder dir;
    for (const bool spread : {false, true}) {
        test::PeBuilder pe;
        const Bytes filler(spread ? 300000 : 100000, 0x5A);
        pe.Add(kRtIcon, 1, test::SolidDib(32, 0xFF0000));
        if (spread) pe.Add(10, 1, filler);  // raw data between the images
        pe.Add(kRtIcon, 2, test::SolidDib(16, 0x00FF00));
        pe.Add(kRtCursor, 3, test::CursorData(5, 7, test::SolidDib(32, 0x0000FF)));
        pe.Add(kRtGroupIcon, 1, test::IconGroupData({{32, 32, 32, 0, 1}, {16, 16, 32, 0, 2}}));
        pe.Add(kRtGroupCursor, 1, test::CursorGroupData({{32, 32, 1, 0, 3}}));
        if (!spread) pe.Add(10, 2, filler);  // raw data after them
        const Bytes program = pe.Build();
        ASSERT_GT(program.size(), 64u << 10);
        WriteBytes(dir / "p.dll", program);

        IconResources fromDisk, inMemory;
        ASSERT_TRUE(ReadIconResources(dir / "p.dll", fromDisk).ok);
        ShellIconFile shell;
        ASSERT_TRUE(shell.OpenBytes(ByteView(program.data(), program.size())).ok);
        ASSERT_TRUE(shell.ReadAll(inMemory).ok);
        ASSERT_EQ(fromDisk.iconGroups.size(), 1u) << spread;
        ASSERT_EQ(fromDisk.cursorGroups.size(), 1u) << spread;
        const auto& icons = fromDisk.iconGroups[0].entries;
        const auto& cursors = fromDisk.cursorGroups[0].entries;
        ASSERT_EQ(icons.size(), 2u);
        ASSERT_EQ(cursors.size(), 1u);
        for (std::size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(icons[i].data, inMemory.iconGroups[0].entries[i].data) << spread;
        EXPECT_EQ(cursors[0].data, inMemory.cursorGroups[0].entries[0].data) << spread;
        EXPECT_EQ(cursors[0].data, test::SolidDib(32, 0x0000FF));
        EXPECT_EQ(cursors[0].hotspotX, 5);
        EXPECT_EQ(cursors[0].hotspotY, 7);
    }
}

// A program cut short after it was opened (another program truncating it while it is read)
// fails with a clear reason; nothing read from the missing part is passed on as an icon.
TEST(FileByteSource, AFileThatShrinksWhileReadFailsCleanly) {
    glora::test::TempFolder dir;
    test::PeBuilder pe;
    pe.Add(10, 1, Bytes(300000, 0x5A));  // the icons lie far past the headers
    pe.Add(kRtIcon, 1, test::SolidDib(32, 0xFF0000));
    pe.Add(kRtGroupIcon, 1, test::IconGroupData({{32, 32, 32, 0, 1}}));
    const Bytes program = pe.Build();
    WriteBytes(dir / "p.dll", program);

    for (const bool extractOne : {false, true}) {
        ShellIconFile shell;
        ASSERT_TRUE(shell.Open(dir / "p.dll").ok);
        ASSERT_EQ(shell.IconCount(), 1);
        std::filesystem::resize_file(dir / "p.dll", 200000);
        Status status;
        if (extractOne) {
            LoadedIcon icon;
            status = shell.ExtractIcon(0, 32, 32, icon);
            EXPECT_TRUE(icon.IsEmpty());
        } else {
            IconResources all;
            status = shell.ReadAll(all);
            EXPECT_TRUE(all.iconGroups.empty());
        }
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.Code(), StatusCode::kUnreadable);
        EXPECT_EQ(status.reason, kFileShrankReason);
        WriteBytes(dir / "p.dll", program);
    }
}

}  // namespace
}  // namespace glora
