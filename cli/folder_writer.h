#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "explorer/model/extract_writer.h"
#include "explorer/model/icon_search.h"
#include "explorer/model/output_file.h"
#include "explorer/model/output_names.h"
#include "platform/io/status.h"

namespace glora {

// Whether drawn outputs are written on a second thread while the next icons are drawn: when
// another processor is idle as the run starts (on a busy machine the two threads would only
// take turns), always, or never. The run reads the same either way.
enum class OutputThread : std::uint8_t { kWhenIdle, kAlways, kNever };

// Writes a run's output files into the output folder in the order they are added, on a second
// thread when asked to, so that the next icon is drawn and encoded while the last ones are
// written. Each output takes its source's stem; a name already taken on disk moves the source on
// to its next stem ("~2") and the file is written again, and the first output that cannot be
// written stops the queue: nothing added after it (output or note) is done. Notes carry what
// the caller shows and counts, so it reads in the order of a run that wrote each file at once.
// Settle() waits for everything added and tells what became of the outputs.
class FolderWriter final : public ExtractWriter {
  public:
    // Into options.outDir (opened now, unless the run is dry: when it cannot be opened, the
    // first output fails with the reason), on a second thread as `thread` says. `digests`: the
    // run has the writer make its outputs' digests.
    FolderWriter(const ExtractOptions& options, bool digests,
                 OutputThread thread = OutputThread::kWhenIdle);
    // Waits for the outputs in flight (they are complete files when the run ends).
    ~FolderWriter() override;
    FolderWriter(const FolderWriter&) = delete;
    FolderWriter& operator=(const FolderWriter&) = delete;

    void Add(std::shared_ptr<OutputSource> source, std::size_t index, const char* extension,
             OutputBytes bytes, OutputHooks hooks) override;
    void AddNote(std::function<void()> note) override;
    bool Failed() const override { return m_failed.load(std::memory_order_relaxed); }
    Outcome Settle() override;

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

    OutputFolder m_folder;
    Status m_folderStatus;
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
