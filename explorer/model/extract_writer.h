#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "explorer/model/group_file.h"
#include "platform/io/sha256.h"
#include "platform/io/status.h"

namespace glora {

// The bytes of one output file: pieces of a group that still lie in the group's entries, or an
// encoded icon of its own.
struct OutputBytes {
    // The group's directory travels with it; its payloads must outlive the write, which
    // `keep`, when given, sees to.
    static OutputBytes Of(GroupFilePieces&& group, std::shared_ptr<const void> keep = nullptr);
    static OutputBytes Of(std::vector<std::uint8_t>&& bytes);
    // Bytes that must outlive the write (kept by `keep`, when given).
    static OutputBytes Borrowed(std::span<const std::uint8_t> bytes,
                                std::shared_ptr<const void> keep = nullptr);

    std::uint64_t Size() const { return m_size; }
    std::span<const std::span<const std::uint8_t>> Pieces() const {
        return m_group.pieces.empty() ? m_pieces : m_group.pieces;
    }

  private:
    GroupFilePieces m_group;
    std::vector<std::uint8_t> m_owned;
    std::vector<std::span<const std::uint8_t>> m_pieces;
    std::shared_ptr<const void> m_keep;  // what the borrowed pieces lie in
    std::uint64_t m_size = 0;
};

// What the writer does around one output besides writing it, in turn with the notes.
struct OutputHooks {
    // Make the SHA-256 of the bytes first (on the writer's thread, beside the search).
    bool digest = false;
    // With the digest (when made): false when the output is not to be written after all.
    std::function<bool(const Sha256Digest&)> admit;
    // Right after the output is written, under the stem it was written with.
    std::function<void(const Sha256Digest&)> written;
};

// The outputs of one source file share a stem, reserved with the first of them.
struct OutputSource {
    std::string name;
    std::string stem;
    bool renamed = false;      // a taken name moved the outputs to a later stem
    std::uint64_t serial = 0;  // the caller's number for the source, told with its failure
    // What outputs the writer did not write after all (OutputHooks::admit) gave back of their
    // source's allowance, for the caller to take up once it has settled the queue.
    std::uint64_t refunded = 0;
};

// "<stem>_0005.ico": the output name of icon `index`.
std::string OutputName(const std::string& stem, std::size_t index, const char* extension);

// Where an extraction hands its outputs: the caller's writer (the command line writes them into
// a folder, on a second thread when that pays). Outputs are written in the order they are
// added, each under its source's stem; the first that cannot be written stops the writer:
// nothing added after it (output or note) is done. Notes carry what the search shows and
// counts, so it reads in the order of a run that wrote each file at once.
class ExtractWriter {
  public:
    virtual ~ExtractWriter() = default;
    virtual void Add(std::shared_ptr<OutputSource> source, std::size_t index, const char* extension,
                     OutputBytes bytes, OutputHooks hooks = {}) = 0;
    // Something to do in turn with the outputs (a line to show, a count): after every output
    // added before it, and not at all when one of them failed. It runs on either thread, never
    // beside another output or note.
    virtual void AddNote(std::function<void()> note) = 0;

    struct Outcome {
        std::uint64_t written = 0;
        std::uint64_t renamed = 0;  // of those, written under a later stem of their source
        bool failed = false;        // then `name` could not be written, for `reason`
        std::string name;
        std::string reason;
        std::uint64_t failedSerial = 0;  // of the source whose output failed
    };
    // True once an output failed and Settle() has not told it yet: a caller that checks it now
    // and then stops early instead of making outputs that will not be written.
    virtual bool Failed() const = 0;
    // Waits for every output added and tells what became of them since the last call (a failure
    // once: outputs and notes added after the call are taken again).
    virtual Outcome Settle() = 0;
};

}  // namespace glora
