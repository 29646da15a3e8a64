#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "explorer/model/group_file.h"
#include "explorer/model/output_file.h"
#include "explorer/model/output_names.h"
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

// Writes a run's output files into the output folder in the order they are added, on a second
// thread when asked to, so that the next icon is drawn and encoded while the last ones are
// written. Each output takes its source's stem; a name already taken on disk moves the source on
// to its next stem ("~2") and the file is written again, and the first output that cannot be
// written stops the queue: nothing added after it (output or note) is done. Notes carry what
// the caller shows and counts, so it reads in the order of a run that wrote each file at once.
// Settle() waits for everything added and tells what became of the outputs.
class OutputQueue {
  public:
    // `folderStatus` is the outcome of opening `folder`: when it failed, the first output fails
    // with its reason.
    OutputQueue(const OutputFolder& folder, Status folderStatus, bool threaded);
    // Waits for the outputs in flight (they are complete files when the run ends).
    ~OutputQueue();
    OutputQueue(const OutputQueue&) = delete;
    OutputQueue& operator=(const OutputQueue&) = delete;

    void Add(std::shared_ptr<OutputSource> source, std::size_t index, const char* extension,
             OutputBytes bytes, OutputHooks hooks = {});
    // Something to do in turn with the outputs (a line to show, a count): after every output
    // added before it, and not at all when one of them failed. It runs on either thread, never
    // beside another output or note.
    void AddNote(std::function<void()> note);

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
    bool Failed() const { return m_failed.load(std::memory_order_relaxed); }
    // Waits for every output added and tells what became of them since the last call (a failure
    // once: outputs and notes added after the call are taken again).
    Outcome Settle();

  private:
    struct Output {
        std::shared_ptr<OutputSource> source;
        std::size_t index = 0;
        const char* extension = nullptr;
        OutputBytes bytes;
        std::function<void()> note;  // set for a note, which writes nothing
        OutputHooks hooks;
    };
    void Queue(Output output);
    // The writer thread: waits for a batch of outputs (or a caller waiting for them) and writes
    // every output queued.
    void Run();
    // Writes one output and books it in m_outcome.
    void WriteOne(Output& output);
    bool Full() const;
    bool HalfEmpty() const;

    const OutputFolder& m_folder;
    const Status m_folderStatus;
    // Touched by the thread writing: the writer, or the caller when there is none (or once it is
    // settled).
    OutputStems m_stems;

    std::mutex m_mutex;
    std::condition_variable m_writerWork;   // outputs to write, or the thread is to end
    std::condition_variable m_callerReady;  // what the caller waits for came about
    std::deque<Output> m_queue;
    std::vector<Output> m_written;  // done with, for the caller's thread to free
    std::uint64_t m_queuedBytes = 0;
    bool m_writing = false;  // the writer holds an output taken from the queue
    bool m_writerWaits = false;
    enum class CallerWait : std::uint8_t { kNone, kRoom, kAllWritten };
    CallerWait m_callerWaits = CallerWait::kNone;
    bool m_quit = false;
    bool m_stopped = false;             // an output failed: nothing after it is written
    std::atomic<bool> m_failed{false};  // m_stopped, for the caller to look at
    Outcome m_outcome;                  // what became of the outputs since the last Settle()
    bool m_threaded;
    std::thread m_thread;  // started with the first output
};

}  // namespace glora
