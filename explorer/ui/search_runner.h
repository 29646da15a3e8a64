#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "explorer/model/explorer_search.h"
#include "platform/io/status.h"

class QThread;

namespace glora {

// A batch of found icons as it crosses to the window's thread. Shared rather than copied (a
// signal's arguments are copied for each receiver, and previews are large): the receiver takes
// the icons out.
using FoundIconBatch = std::shared_ptr<std::vector<FoundIcon>>;

// Runs the explorer's long work off the window's thread, one job at a time: a folder search or
// the listing of one file. Results come back in batches through queued calls; each job has a
// number, and whatever a job that was stopped or replaced still sends is dropped.
class SearchRunner : public QObject {
    Q_OBJECT
  public:
    explicit SearchRunner(QObject* parent = nullptr);
    ~SearchRunner() override;

    // Both stop the job in hand first. They answer the new job's number.
    std::uint64_t StartSearch(const SearchRequest& request);
    std::uint64_t StartFileListing(const std::filesystem::path& file, int size);
    // Asks the job in hand to stop; its Finished still comes (with stopped set).
    void Stop();
    // Stops every job and waits for their threads (closing the window).
    void StopAndWait();

    bool Running() const { return m_running; }
    std::uint64_t CurrentJob() const { return m_job; }

  signals:
    void IconsFound(std::uint64_t job, glora::FoundIconBatch icons);
    void ProgressMade(std::uint64_t job, glora::SearchProgress progress);
    // `status` is the file listing's (why a file gave nothing); a search's is always ok.
    void Finished(std::uint64_t job, bool stopped, glora::Status status);

  private:
    struct Job;
    std::uint64_t Launch(std::function<Status(Job&)> work);
    void Deliver(std::uint64_t job, std::vector<FoundIcon>&& icons, const SearchProgress& progress,
                 bool haveProgress);

    std::uint64_t m_job = 0;
    bool m_running = false;
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::vector<QThread*> m_threads;
};

}  // namespace glora

Q_DECLARE_METATYPE(glora::FoundIconBatch)
Q_DECLARE_METATYPE(glora::SearchProgress)
Q_DECLARE_METATYPE(glora::Status)
