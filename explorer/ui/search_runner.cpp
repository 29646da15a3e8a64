#include "explorer/ui/search_runner.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>

#include <QMetaObject>
#include <QPointer>
#include <QThread>

#include "explorer/model/file_icons.h"

namespace glora {

namespace {

using Clock = std::chrono::steady_clock;
// Results are gathered this long (or this many) before they cross to the window's thread, so a
// fast search does not flood the window with one call per icon.
constexpr auto kBatchInterval = std::chrono::milliseconds(100);
constexpr std::size_t kBatchIcons = 256;
constexpr int kWorkerNice = 10;

}  // namespace

// What one job's thread owns: its stop flag and its unsent results.
struct SearchRunner::Job final : SearchSink {
    QPointer<SearchRunner> runner;
    std::uint64_t number = 0;
    std::shared_ptr<std::atomic<bool>> stop;
    std::vector<FoundIcon> pending;
    SearchProgress progress;
    bool progressPending = false;
    Clock::time_point lastSent = Clock::now();

    void Found(std::vector<FoundIcon>&& icons) override {
        for (FoundIcon& icon : icons) pending.push_back(std::move(icon));
        MaybeSend();
    }
    void Progress(const SearchProgress& p) override {
        progress = p;
        progressPending = true;
        MaybeSend();
    }
    void MaybeSend() {
        if (pending.size() >= kBatchIcons || Clock::now() - lastSent >= kBatchInterval) Send();
    }
    void Send() {
        lastSent = Clock::now();
        if (pending.empty() && !progressPending) return;
        std::vector<FoundIcon> batch;
        batch.swap(pending);
        const bool haveProgress = progressPending;
        progressPending = false;
        QMetaObject::invokeMethod(
            runner.data(),
            [r = runner, n = number, b = std::move(batch), p = progress, haveProgress]() mutable {
                if (r) r->Deliver(n, std::move(b), p, haveProgress);
            },
            Qt::QueuedConnection);
    }
};

SearchRunner::SearchRunner(QObject* parent) : QObject(parent) {
    qRegisterMetaType<std::uint64_t>("std::uint64_t");
    qRegisterMetaType<glora::FoundIconBatch>("glora::FoundIconBatch");
    qRegisterMetaType<glora::SearchProgress>("glora::SearchProgress");
    qRegisterMetaType<glora::Status>("glora::Status");
}

SearchRunner::~SearchRunner() {
    StopAndWait();
}

void SearchRunner::Deliver(std::uint64_t job, std::vector<FoundIcon>&& icons,
                           const SearchProgress& progress, bool haveProgress) {
    if (job != m_job) return;  // a stopped or replaced job
    if (!icons.empty()) {
        emit IconsFound(job, std::make_shared<std::vector<FoundIcon>>(std::move(icons)));
    }
    if (haveProgress) emit ProgressMade(job, progress);
}

std::uint64_t SearchRunner::Launch(std::function<Status(Job&)> work) {
    Stop();
    const std::uint64_t number = ++m_job;
    m_running = true;
    m_stop = std::make_shared<std::atomic<bool>>(false);
    auto job = std::make_shared<Job>();
    job->runner = this;
    job->number = number;
    job->stop = m_stop;
    QThread* thread = QThread::create([job, work = std::move(work)]() {
        // The window's thread comes first: on a busy machine the search waits, not the window.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), kWorkerNice);
        const Status status = work(*job);
        job->Send();
        const bool stopped = job->stop->load();
        QMetaObject::invokeMethod(
            job->runner.data(),
            [r = job->runner, n = job->number, stopped, status]() {
                if (!r || n != r->m_job) return;
                r->m_running = false;
                emit r->Finished(n, stopped, status);
            },
            Qt::QueuedConnection);
    });
    // Owned by the runner too, so a thread that ends after the last event loop turn (a close
    // during a search) is deleted with the runner, once StopAndWait has waited for it.
    thread->setParent(this);
    m_threads.push_back(thread);
    connect(thread, &QThread::finished, this, [this, thread]() {
        std::erase(m_threads, thread);
        thread->deleteLater();
    });
    thread->start();
    return number;
}

std::uint64_t SearchRunner::StartSearch(const SearchRequest& request) {
    return Launch([request](Job& job) {
        RunExplorerSearch(request, *job.stop, job);
        return Status::Ok();
    });
}

std::uint64_t SearchRunner::StartFileListing(const std::filesystem::path& file, int size) {
    return Launch([file, size](Job& job) {
        std::vector<FoundIcon> icons;
        const Status status = ListFileIcons(
            file, size, *job.stop, 1, [&](FoundIcon&& icon) { icons.push_back(std::move(icon)); });
        SearchProgress progress;
        progress.files = 1;
        progress.icons = icons.size();
        progress.currentFile = file;
        if (!icons.empty()) job.Found(std::move(icons));
        job.Progress(progress);
        return status;
    });
}

void SearchRunner::Stop() {
    if (m_stop) m_stop->store(true);
}

void SearchRunner::StopAndWait() {
    Stop();
    ++m_job;  // nothing more is delivered
    m_running = false;
    for (QThread* thread : m_threads) thread->wait();
}

}  // namespace glora
