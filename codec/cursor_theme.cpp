/*
 * Writes a Windows cursor set out as a desktop cursor theme folder. WriteCursorTheme checks or
 * makes the output folder and opens it and its cursors subfolder as descriptors, so every later
 * file and link is made relative to them through the *at calls. For each role, WriteOne reads and
 * converts one cursor, writes it atomically under the role's first theme name and links the other
 * names to it. It records failures in the role's result instead of stopping. index.theme is
 * written last, and only a failure there or with the folders fails the whole call.
 */
#include "codec/cursor_theme.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "codec/cursor_to_xcursor.h"
#include "codec/icon_open.h"
#include "platform/io/ascii_case.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"
#include "platform/io/folder_walk.h"

namespace glora {
namespace {

Status SystemError(std::string what, int err) {
    return Status::Error(StatusCode::kWriteFailed, what + ": " + std::strerror(err));
}

// A folder descriptor closed when it goes out of scope.
class FolderFd {
  public:
    // Takes ownership of fd. A negative fd, from a failed open, is never closed.
    explicit FolderFd(int fd) : m_fd(fd) {}
    ~FolderFd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderFd(const FolderFd&) = delete;
    FolderFd& operator=(const FolderFd&) = delete;
    int Get() const { return m_fd; }

  private:
    int m_fd;
};

Status WriteAt(int folderFd, const char* name, std::span<const std::uint8_t> bytes) {
    // Written again by running the command again, so no wait for the disk.
    const AtomicWriteOptions options{ExistingFile::kReplace, /*flush=*/false};
    AtomicFileWriter writer;
    // OpenAt, Write and Commit must run in this order, and each failure returns before Commit.
    if (Status st = writer.OpenAt(folderFd, name, options); !st) return st;
    if (Status st = writer.Write(bytes); !st) return st;
    return writer.Commit();
}

// `name` as a symbolic link to `target`: made under a hidden name, then renamed over whatever
// had the name, so the name is never missing or half made.
Status LinkAt(int folderFd, const std::string& target, const std::string& name) {
    const std::string hidden = "." + name + ".new-link";
    ::unlinkat(folderFd, hidden.c_str(), 0);
    if (::symlinkat(target.c_str(), folderFd, hidden.c_str()) != 0) {
        return SystemError("cannot make the link " + name, errno);
    }
    // renameat replaces an existing file or link at name in one step. On failure, errno is saved
    // before unlinkat can change it, and the hidden link is removed.
    if (::renameat(folderFd, hidden.c_str(), folderFd, name.c_str()) != 0) {
        const int err = errno;
        ::unlinkat(folderFd, hidden.c_str(), 0);
        return SystemError("cannot put the link " + name + " in place", err);
    }
    return Status::Ok();
}

void WriteOne(int cursorsFd, const ThemeCursorSource& source, const std::vector<int>& extraSizes,
              ThemeCursorResult& result) {
    const auto names = NamesOfRole(source.role).themeNames;
    if (names.empty()) {
        result.status = Status::Error("the desktop has no cursor for this role");
        return;
    }
    std::vector<std::uint8_t> bytes;
    if (Status st = ReadFileBytes(source.file, bytes, kMaxIconFileBytes); !st) {
        result.status = st;
        return;
    }
    XcursorBuild build;
    if (Status st = XcursorFromCursorBytes(ByteView(bytes), extraSizes, build); !st) {
        result.status = st;
        return;
    }
    // An empty encoding means the encoder failed, which is separate from the conversion status
    // checked above.
    const std::vector<std::uint8_t> xcursor = EncodeXcursor(build.images);
    if (xcursor.empty()) {
        result.status = Status::Error("the images do not fit an Xcursor file");
        return;
    }
    // The first theme name is the real file. The other names link to it by bare file name, so each
    // link resolves inside cursors.
    const std::string file(names.front());
    if (Status st = WriteAt(cursorsFd, file.c_str(), xcursor); !st) {
        result.status = Status::Error(st.Code(), "cursors/" + file + ": " + st.reason);
        return;
    }
    // The counts are filled only after the file is written. A link failure below keeps the file
    // and these counts, and links holds the number of links made before it.
    result.images = static_cast<int>(build.images.size());
    result.sizes = NominalSizesText(build.images);
    result.frames = build.frames;
    result.inversePixels = build.inversePixels;
    for (std::size_t i = 1; i < names.size(); ++i) {
        if (Status st = LinkAt(cursorsFd, file, std::string(names[i])); !st) {
            result.status = st;
            return;
        }
        ++result.links;
    }
}

}  // namespace

std::string IndexThemeText(std::string_view themeName) {
    std::string name;
    for (char c : themeName) {
        // Bytes from 0x80 up pass through because of the unsigned cast, so UTF-8 names stay whole.
        // "My\nTheme" becomes "MyTheme", which keeps the name on one line.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) name += c;
    }
    return "[Icon Theme]\nName=" + name + "\nComment=" + name +
           ", a Windows cursor set made into a cursor theme\n";
}

std::optional<std::filesystem::path> FindIgnoringCase(const std::filesystem::path& folder,
                                                      std::string_view name) {
    // A name containing a slash is refused, so the lookup cannot leave the folder.
    if (name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
    const std::filesystem::path exact = folder / std::string(name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
    const std::string wanted = AsciiLowerCase(name);
    std::optional<std::filesystem::path> found;
    // The first listed file whose lower-cased name matches wins. The listing's order decides
    // between names that differ only in case.
    ListFolderFiles(folder, [&](const std::filesystem::path& file) {
        if (AsciiLowerCase(file.filename().string()) != wanted) return WalkStep::kContinue;
        found = file;
        return WalkStep::kStop;
    });
    return found;
}

Status WriteCursorTheme(const std::filesystem::path& outDir, std::string_view themeName,
                        std::span<const ThemeCursorSource> cursors,
                        const std::vector<int>& extraSizes,
                        std::vector<ThemeCursorResult>& results) {
    results.clear();
    std::error_code ec;
    const auto status = std::filesystem::status(outDir, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        return Status::Error(StatusCode::kNotRegularFile, "exists and is not a folder");
    }
    // create_directories returning false without an error code is not treated as a failure. Only a
    // set error code fails.
    if (!std::filesystem::exists(status) && !std::filesystem::create_directories(outDir, ec) &&
        ec) {
        return Status::Error(StatusCode::kWriteFailed, "cannot make the folder: " + ec.message());
    }
    // O_PATH gives a descriptor used only as the base of the *at calls below.
    FolderFd out(::open(outDir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (out.Get() < 0) return SystemError("cannot open the folder", errno);
    // EEXIST is allowed here. If cursors exists but is not a folder, the openat below reports it.
    if (::mkdirat(out.Get(), "cursors", 0755) != 0 && errno != EEXIST) {
        return SystemError("cannot make cursors", errno);
    }
    FolderFd cursorsFolder(
        ::openat(out.Get(), "cursors", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (cursorsFolder.Get() < 0) {
        const int err = errno;
        if (err == ELOOP || err == ENOTDIR) {
            return Status::Error(StatusCode::kNotRegularFile,
                                 "cursors is not a folder (a link is not written through)");
        }
        return SystemError("cannot open cursors", err);
    }
    // A role's failure goes into its own result, so results gets one entry per source, in the
    // given order.
    for (const ThemeCursorSource& source : cursors) {
        ThemeCursorResult result;
        result.role = source.role;
        result.source = source.file;
        WriteOne(cursorsFolder.Get(), source, extraSizes, result);
        results.push_back(std::move(result));
    }
    const std::string index = IndexThemeText(themeName);
    if (Status st =
            WriteAt(out.Get(), "index.theme",
                    std::span(reinterpret_cast<const std::uint8_t*>(index.data()), index.size()));
        !st) {
        return Status::Error(st.Code(), "index.theme: " + st.reason);
    }
    return Status::Ok();
}

}  // namespace glora
