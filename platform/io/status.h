#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace glora {

// Why an operation failed, where a caller needs to tell the cases apart (to pick its own
// message, or to try another name). Most failures are kFailed and only carry their reason.
enum class StatusCode : std::uint8_t {
    kOk,
    kFailed,          // anything else; the reason says what
    kReadOnly,        // the target exists and may not be written (no write permission, or a
                      // read-only file system)
    kNotRegularFile,  // the target exists and is a folder, FIFO, device or socket
    kExists,          // the target exists and the caller asked never to replace a file
    kLimitReached,    // a per-file allowance of memory, work or output ran out
};

// The outcome of an operation that can fail: errors travel as values with a readable reason.
struct Status {
    bool ok = true;
    std::string reason;
    StatusCode code = StatusCode::kOk;

    static Status Ok() { return {}; }
    static Status Error(std::string reason, StatusCode code = StatusCode::kFailed) {
        return Status{false, std::move(reason), code};
    }

    explicit operator bool() const { return ok; }
};

}  // namespace glora
