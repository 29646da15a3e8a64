#include "explorer/model/output_queue.h"

#include <cstdio>
#include <utility>

namespace glora {
namespace {

// How many stems one source may try when its output names are taken.
constexpr int kMaxStemTries = 1000;
// What may wait for the writer: enough that the search seldom waits for room (when it does, it
// stops drawing and the two threads take turns at writing), little enough that the memory of a
// run does not grow with the files it writes (256 drawn icons are about a megabyte).
constexpr std::size_t kMaxQueuedOutputs = 256;
constexpr std::uint64_t kMaxQueuedBytes = 8u << 20;
// The writer is woken when this many outputs wait, and then writes all there are: each wake-up
// costs a trip through the scheduler (two thread switches when both threads share one busy
// core), which is the price of a few files, so one wake-up per file would cost more than the
// thread saves.
constexpr std::size_t kWakeBatch = 8;

}  // namespace

OutputBytes OutputBytes::Of(GroupFilePieces&& group) {
    OutputBytes out;
    out.m_size = group.size;
    out.m_group = std::move(group);  // the directory's buffer moves, so its piece stays valid
    return out;
}

OutputBytes OutputBytes::Of(std::vector<std::uint8_t>&& bytes) {
    OutputBytes out;
    out.m_size = bytes.size();
    out.m_owned = std::move(bytes);
    out.m_pieces.assign(1, out.m_owned);
    return out;
}

OutputBytes OutputBytes::Borrowed(std::span<const std::uint8_t> bytes) {
    OutputBytes out;
    out.m_size = bytes.size();
    out.m_pieces.assign(1, bytes);
    return out;
}

std::string OutputName(const std::string& stem, std::size_t index, const char* extension) {
    char number[24];
    std::snprintf(number, sizeof number, "%04zu", index);
    return stem + '_' + number + extension;
}

OutputQueue::OutputQueue(const OutputFolder& folder, Status folderStatus, bool threaded)
    : m_folder(folder), m_folderStatus(std::move(folderStatus)), m_threaded(threaded) {}

OutputQueue::~OutputQueue() {
    if (!m_thread.joinable()) return;
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        Changed();
    }
    m_thread.join();
}

void OutputQueue::Changed() {
    m_changed.notify_all();
}

bool OutputQueue::HasRoom() const {
    return m_queue.size() < kMaxQueuedOutputs && m_queuedBytes < kMaxQueuedBytes;
}

void OutputQueue::Add(std::shared_ptr<OutputSource> source, std::size_t index,
                      const char* extension, OutputBytes bytes) {
    Queue(Output{std::move(source), index, extension, std::move(bytes), {}});
}

void OutputQueue::AddNote(std::function<void()> note) {
    Queue(Output{{}, 0, nullptr, {}, std::move(note)});
}

void OutputQueue::Queue(Output output) {
    if (!m_threaded) {
        WriteOne(output);
        return;
    }
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    std::vector<Output> written;
    {
        std::unique_lock lock(m_mutex);
        // A writer slowed down (the machine busy with other work) does not hold the search up:
        // the caller writes the next outputs itself, in turn, until there is room.
        while (!HasRoom()) {
            if (!m_writing) {
                WriteNext(lock);
            } else {
                m_changed.wait(lock, [this] { return HasRoom() || !m_writing; });
            }
        }
        m_queuedBytes += output.bytes.Size();
        m_queue.push_back(std::move(output));
        written.swap(m_written);
        if (m_queue.size() >= kWakeBatch) Changed();
    }
    // Freed here, by the thread that made them, whose allocator then hands the same memory out
    // again instead of fresh pages.
    written.clear();
}

OutputQueue::Outcome OutputQueue::Settle() {
    std::unique_lock lock(m_mutex);
    while (!m_queue.empty() || m_writing) {
        if (!m_writing) {
            WriteNext(lock);
        } else {
            m_changed.wait(lock, [this] { return !m_writing; });
        }
    }
    m_written.clear();
    m_stopped = false;
    m_failed.store(false, std::memory_order_relaxed);
    return std::exchange(m_outcome, Outcome{});
}

void OutputQueue::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock,
                       [this] { return (m_queue.size() >= kWakeBatch && !m_writing) || m_quit; });
        while (!m_queue.empty() && !m_writing) WriteNext(lock);
        if (m_quit && m_queue.empty()) return;
    }
}

void OutputQueue::WriteNext(std::unique_lock<std::mutex>& lock) {
    Output output = std::move(m_queue.front());
    m_queue.pop_front();
    // One output at a time, whichever thread writes it, so they are written in order.
    m_writing = true;
    lock.unlock();
    WriteOne(output);
    lock.lock();
    m_queuedBytes -= output.bytes.Size();
    m_written.push_back(std::move(output));
    m_writing = false;
    Changed();
}

void OutputQueue::WriteOne(Output& output) {
    // m_stopped and m_outcome are only changed by the thread writing, which this is.
    if (m_stopped) return;
    if (output.note) {
        output.note();
        return;
    }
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
}

}  // namespace glora
