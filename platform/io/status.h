#pragma once

#include <string>
#include <utility>

namespace glora {

// The outcome of an operation that can fail: errors travel as values with a readable reason.
struct Status {
    bool ok = true;
    std::string reason;

    static Status Ok() { return {}; }
    static Status Error(std::string reason) { return Status{false, std::move(reason)}; }

    explicit operator bool() const { return ok; }
};

}  // namespace glora
