#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/io/status.h"

namespace glora {

// How a write treats a file that is already there.
enum class ExistingFile : std::uint8_t {
    kReplace,  // a regular file is replaced, keeping its permission bits, owner and group
    kKeep,     // nothing that exists is ever replaced: the name being taken fails with kExists
};

struct AtomicWriteOptions {
    ExistingFile existing = ExistingFile::kReplace;
    // Wait for the disk before the new file takes the name. Saves of a user's document do;
    // outputs that a run can simply make again (hundreds of extracted icons) need not.
    bool flush = true;
    // Write to a hidden named temporary file even where unnamed files work. The writer takes that
    // path by itself on file systems without them; this lets tests walk it everywhere.
    bool namedTemporary = false;
    // Refuse a symbolic link at the target (kNotRegularFile) instead of replacing the file it
    // names: for outputs in folders others can write to, such as a thumbnail cache.
    bool refuseLink = false;
};

// Writes a file so that readers see either the old content or the complete new one, and a file
// that must not be replaced stays as it is.
//
// Open() decides where the bytes go and refuses, writing nothing, with these codes:
//   kNotRegularFile  the target (or the file a symbolic link there names) exists and is a folder,
//                    FIFO, device or socket;
//   kReadOnly        it exists and may not be written: no write permission for this user, no
//                    write bit at all (a read-only mark, honoured even for the superuser), or a
//                    read-only file system;
//   kExists          it exists and the options say kKeep (links are then not followed: a link at
//                    the name is a taken name like any other); under kKeep this is found by
//                    Commit(), whose link refuses a taken name, so Open() does not look first;
//   kWriteFailed     anything else (no such folder, no room, ...), with the system's reason.
// A symbolic link at the target is followed to the file it names, and that file is replaced;
// the link stays a link (unless the options say refuseLink, or the writer was opened with OpenAt).
// Commit() checks the target again and can fail with the same codes.
//
// The bytes go to an unnamed file in the target's folder (O_TMPFILE), which takes its name with
// linkat() when complete, so a process killed while writing leaves nothing behind. Where the
// file system lacks unnamed files, a hidden ".<name>.XXXXXX" file is used instead and removed on
// every failure. Replacing a file links the finished file under a hidden name and renames it
// over the target (a kill between those two calls is the only moment a hidden file can stay).
// The replaced file's permission bits are kept, and its owner and group when this process may
// set them; a new file gets 0644 under the umask.
// Until Commit() succeeds the target is untouched; an uncommitted file goes away with the writer.
class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    Status Open(const std::filesystem::path& target, const AtomicWriteOptions& options = {});
    // `name` (one path component) in an open folder, which must stay open until Commit(). Links
    // at `name` are never followed.
    Status OpenAt(int folderFd, const char* name, const AtomicWriteOptions& options = {});
    // After a failed Write the writer is spent: Commit() fails and the temporary file is removed.
    Status Write(std::span<const std::uint8_t> bytes);
    // The pieces one after another, handed to the system together (a header and the payloads it
    // describes, without first copying them into one buffer).
    Status Write(std::span<const std::span<const std::uint8_t>> pieces);
    Status Commit();

  private:
    Status Prepare(const AtomicWriteOptions& options);
    Status CheckTarget() const;
    Status LinkInPlace();
    void Discard();

    AtomicWriteOptions m_options;
    int m_dirFd = -1;
    bool m_ownsDirFd = false;
    int m_fd = -1;
    bool m_failed = false;
    std::string m_name;      // the target's name in m_dirFd
    std::string m_tempName;  // the hidden file's name, when not unnamed
};

// The whole write in one call.
Status WriteFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                           const AtomicWriteOptions& options = {});

}  // namespace glora
