#include "cli/folder_writer.h"

#include <utility>

#include "platform/io/idle_processor.h"

namespace glora {
namespace {

// Drawn icons are written while the next ones are drawn and encoded. A native group is ready as
// soon as the last one is written, so its outputs gain from a thread only when the writer has
// their digests to make (`digests`) beside the search. A dry run writes nothing.
bool WritesOnAThread(const ExtractOptions& options, bool digests, OutputThread thread) {
    if (options.dryRun || (options.native && !digests)) return false;
    switch (thread) {
        case OutputThread::kAlways:
            return true;
        case OutputThread::kNever:
            return false;
        case OutputThread::kWhenIdle:
            break;
    }
    return AnotherProcessorIsIdle();
}

// How many stems one source may try when its output names are taken.
constexpr int kMaxStemTries = 1000;
// What may wait for the writer: enough that the search seldom waits for room, little enough that
// the memory of a run does not grow with the files it writes (256 drawn icons are about a
// megabyte).
constexpr std::size_t kMaxQueuedOutputs = 256;
constexpr std::uint64_t kMaxQueuedBytes = 8u << 20;
// The writer is woken when this many outputs wait (or the caller waits for it), and then writes
// all there are: each wake-up costs a trip through the scheduler (two thread switches when both
// threads share one busy core), the price of a few files, so one wake-up per file would cost
// more than the thread saves.
constexpr std::size_t kWakeBatch = 8;

}  // namespace

FolderWriter::FolderWriter(const ExtractOptions& options, bool digests, OutputThread thread)
    : m_folderStatus(options.dryRun ? Status::Ok() : m_folder.Open(options.outDir)),
      m_threaded(WritesOnAThread(options, digests, thread)) {}

FolderWriter::~FolderWriter() {
    if (!m_thread.joinable()) return;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_writerWork.notify_one();
    m_thread.join();
}

bool FolderWriter::Full() const {
    return m_queue.size() >= kMaxQueuedOutputs || m_queuedBytes >= kMaxQueuedBytes;
}

bool FolderWriter::HalfEmpty() const {
    return m_queue.size() <= kMaxQueuedOutputs / 2 && m_queuedBytes <= kMaxQueuedBytes / 2;
}

void FolderWriter::Add(std::shared_ptr<OutputSource> source, std::size_t index,
                       const char* extension, OutputBytes bytes, OutputHooks hooks) {
    Queue(Output{std::move(source), index, extension, std::move(bytes), {}, std::move(hooks)});
}

void FolderWriter::AddNote(std::function<void()> note) {
    Queue(Output{{}, 0, nullptr, {}, std::move(note), {}});
}

void FolderWriter::Queue(Output output) {
    if (!m_threaded) {
        WriteOne(output);
        return;
    }
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    std::vector<Output> written;
    {
        std::unique_lock lock(m_mutex);
        if (Full()) {
            // The caller sleeps until the writer has written half the queue: one wake-up for
            // many files, and on a busy machine the caller's core goes to the writer meanwhile.
            m_callerWaits = CallerWait::kRoom;
            m_writerWork.notify_one();  // a few large outputs can fill it before a batch is due
            m_callerReady.wait(lock, [this] { return HalfEmpty(); });
            m_callerWaits = CallerWait::kNone;
        }
        m_queuedBytes += output.bytes.Size();
        m_queue.push_back(std::move(output));
        written.swap(m_written);
        if (m_writerWaits && m_queue.size() >= kWakeBatch) m_writerWork.notify_one();
    }
    // Freed here, by the thread that made them, whose allocator then hands the same memory out
    // again instead of fresh pages.
    written.clear();
}

FolderWriter::Outcome FolderWriter::Settle() {
    std::unique_lock lock(m_mutex);
    if (!m_queue.empty() || m_writing) {
        m_callerWaits = CallerWait::kAllWritten;
        m_writerWork.notify_one();
        m_callerReady.wait(lock, [this] { return m_queue.empty() && !m_writing; });
        m_callerWaits = CallerWait::kNone;
    }
    m_written.clear();
    m_stopped = false;
    m_failed.store(false, std::memory_order_relaxed);
    return std::exchange(m_outcome, Outcome{});
}

void FolderWriter::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_writerWaits = true;
        m_writerWork.wait(lock, [this] {
            return m_queue.size() >= kWakeBatch || m_quit ||
                   (m_callerWaits != CallerWait::kNone && !m_queue.empty());
        });
        m_writerWaits = false;
        while (!m_queue.empty()) {
            Output output = std::move(m_queue.front());
            m_queue.pop_front();
            m_writing = true;
            lock.unlock();
            WriteOne(output);
            lock.lock();
            m_writing = false;
            m_queuedBytes -= output.bytes.Size();
            m_written.push_back(std::move(output));
            if (m_callerWaits == CallerWait::kRoom && HalfEmpty()) m_callerReady.notify_one();
        }
        if (m_callerWaits != CallerWait::kNone) m_callerReady.notify_one();
        if (m_quit) return;
    }
}

void FolderWriter::WriteOne(Output& output) {
    // m_stopped and m_outcome are only changed by the thread writing, which this is.
    if (m_stopped) return;
    if (output.note) {
        output.note();
        return;
    }
    Sha256Digest digest{};
    if (output.hooks.digest) digest = Sha256Of(output.bytes.Pieces());
    if (output.hooks.admit && !output.hooks.admit(digest)) return;
    OutputSource& source = *output.source;
    if (source.stem.empty()) source.stem = m_stems.Reserve(source.name);
    std::string name;
    Status st;
    for (int tries = 0;; ++tries) {
        name = OutputName(source.stem, output.index, output.extension);
        st = m_folderStatus;
        if (st) st = m_folder.Write(name.c_str(), output.bytes.Pieces());
        if (st || st.code != StatusCode::kExists || tries >= kMaxStemTries) break;
        source.stem = m_stems.Reserve(source.name);
        source.renamed = true;
    }
    if (!st) {
        m_stopped = true;
        m_failed.store(true, std::memory_order_relaxed);
        m_outcome.failed = true;
        m_outcome.name = std::move(name);
        m_outcome.reason = std::move(st.reason);
        m_outcome.failedSerial = source.serial;
        return;
    }
    ++m_outcome.written;
    if (source.renamed) ++m_outcome.renamed;
    if (output.hooks.written) output.hooks.written(digest);
}

}  // namespace glora
