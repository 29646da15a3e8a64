#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace glora {

// Why an operation failed, stable however the text beside it is worded, so callers and tests can
// tell one failure from another.
enum class StatusCode : std::uint8_t {
    kOk = 0,
    kFailed,           // no more specific reason
    kNotFound,         // the file or folder does not exist
    kUnreadable,       // it exists but cannot be opened or read
    kNotRegularFile,   // a folder, device or pipe where a file was expected
    kTooLarge,         // larger than the reader accepts
    kEmpty,            // a file of no bytes
    kNotAnIcon,        // no icon directory at its start
    kUnsupportedSize,  // an icon, but of a size the program does not take
    kWriteFailed,      // the file could not be written or put in place
    kReadOnly,         // the target exists and may not be written (no write permission, no write
                       // bit at all, or a read-only file system)
    kExists,           // the target exists and the caller asked never to replace anything
    kLimitReached,     // a per-file allowance of memory, work or output ran out
    kChanged,          // the file is not the one read before (its size or time differ, or it
                       // no longer holds what it held)
};

// The outcome of an operation that can fail: errors travel as values with a reason code and a
// readable reason.
struct Status {
    bool ok = true;
    std::string reason;
    StatusCode code = StatusCode::kOk;

    static Status Ok() { return {}; }
    static Status Error(std::string reason) {
        return Status{false, std::move(reason), StatusCode::kFailed};
    }
    static Status Error(StatusCode code, std::string reason) {
        return Status{false, std::move(reason), code};
    }

    // The reason code; a failure made without one reads as kFailed.
    StatusCode Code() const {
        if (ok) return StatusCode::kOk;
        return code == StatusCode::kOk ? StatusCode::kFailed : code;
    }

    explicit operator bool() const { return ok; }
};

}  // namespace glora
