// Measures how the explorer window answers while it searches a tree: the longest the window's
// event loop went without running a 5 ms timer (a repaint or a menu would wait as long), and how
// long a stop takes to end the search. Runs the real window; use a virtual display or offscreen.
//   explorer_responsiveness FOLDER [STOP_AFTER_MS]
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>

#include "explorer/ui/frm_glyphtrawl.h"

namespace {

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The slowest single event deliveries on the window's thread: which handler the time goes to,
// and how much of it the thread really ran (the rest is a busy machine's waiting).
class TimedApplication : public QApplication {
  public:
    using QApplication::QApplication;
    struct Slow {
        double wallMs, cpuMs;
        int type;
        std::string receiver;
    };
    std::vector<Slow> slowest;
    std::map<std::string, double> cpuByReceiver;
    int depth = 0;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth > 0) return QApplication::notify(receiver, event);
        ++depth;
        const int type = static_cast<int>(event->type());
        QElapsedTimer wall;
        wall.start();
        const double cpu = ThreadCpuMs();
        // Named before the event: a deferred delete ends the receiver.
        std::string name = receiver->metaObject()->className() + std::string(" ") +
                           receiver->objectName().toStdString() + " / " + std::to_string(type);
        const bool result = QApplication::notify(receiver, event);
        const double wallMs = wall.nsecsElapsed() / 1e6;
        const double cpuMs = ThreadCpuMs() - cpu;
        --depth;
        cpuByReceiver[name] += cpuMs;
        if (wallMs > 20) slowest.push_back({wallMs, cpuMs, type, std::move(name)});
        return result;
    }
    void Report() {
        std::sort(slowest.begin(), slowest.end(),
                  [](const Slow& a, const Slow& b) { return a.wallMs > b.wallMs; });
        for (std::size_t i = 0; i < slowest.size() && i < 8; ++i) {
            std::printf("  slow event: %.1f ms wall, %.1f ms cpu, type %d, %s\n", slowest[i].wallMs,
                        slowest[i].cpuMs, slowest[i].type, slowest[i].receiver.c_str());
        }
        slowest.clear();
        std::vector<std::pair<double, std::string>> busiest;
        for (const auto& [name, ms] : cpuByReceiver) busiest.emplace_back(ms, name);
        std::sort(busiest.rbegin(), busiest.rend());
        for (std::size_t i = 0; i < busiest.size() && i < 5; ++i) {
            std::printf("  cpu in all: %.1f ms, %s\n", busiest[i].first, busiest[i].second.c_str());
        }
        cpuByReceiver.clear();
    }
};

struct Run {
    double maxGapMs = 0;
    double maxGapCpuMs = 0;  // what the window's thread ran during the longest gap
    double maxGapAtMs = 0;   // when the longest gap ended
    int maxGapRows = 0;      // icons listed then
    double totalMs = 0;
    double stopMs = -1;
    int icons = 0;
};

Run Measure(glora::FrmGlyphtrawl& window, int stopAfterMs) {
    Run run;
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    QElapsedTimer sinceStop;
    QTimer ticker;
    double cpuAtTick = ThreadCpuMs();
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gap = sinceTick.nsecsElapsed() / 1e6;
        const double cpuNow = ThreadCpuMs();
        if (gap > run.maxGapMs) {
            run.maxGapMs = gap;
            run.maxGapCpuMs = cpuNow - cpuAtTick;
            run.maxGapAtMs = clock.nsecsElapsed() / 1e6;
            run.maxGapRows = window.IconList()->model()->rowCount();
        }
        sinceTick.restart();
        cpuAtTick = cpuNow;
        if (stopAfterMs > 0 && run.stopMs < 0 && !sinceStop.isValid() &&
            clock.elapsed() >= stopAfterMs) {
            sinceStop.start();
            window.RunSearch();  // the second start is the stop
        }
    });
    QEventLoop loop;
    QObject::connect(&window, &glora::FrmGlyphtrawl::JobFinished, &loop, [&] {
        run.totalMs = clock.nsecsElapsed() / 1e6;
        if (sinceStop.isValid()) run.stopMs = sinceStop.nsecsElapsed() / 1e6;
        loop.quit();
    });
    clock.start();
    sinceTick.start();
    ticker.start(5);
    window.RunSearch();
    loop.exec();
    ticker.stop();
    run.icons = window.Icons() != nullptr ? window.IconList()->model()->rowCount() : 0;
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    TimedApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [STOP_AFTER_MS]\n", argv[0]);
        return 2;
    }
    const int stopAfter = argc > 2 ? std::atoi(argv[2]) : 500;
    glora::LanguageState language;
    // GLORA_LANGUAGE_DIR and GLORA_LANGUAGE_FILE: the texts to show (to look at the window).
    if (const char* folder = std::getenv("GLORA_LANGUAGE_DIR")) language.Folders = {folder};
    if (const char* file = std::getenv("GLORA_LANGUAGE_FILE")) language.LangFile = file;
    glora::ExplorerServices services;
    services.language = &language;
    glora::FrmGlyphtrawl window(services);
    window.show();
    window.Form_Activate();
    // GLORA_START_DELAY_MS: the window shows its roots this long before the folder is chosen.
    if (const char* delay = std::getenv("GLORA_START_DELAY_MS")) {
        QElapsedTimer idle;
        idle.start();
        while (idle.elapsed() < std::atoi(delay)) app.processEvents(QEventLoop::AllEvents, 50);
    }
    if (std::getenv("GLORA_HIDE_LIST") != nullptr) window.IconList()->setVisible(false);
    if (std::getenv("GLORA_TABLE_VIEW") != nullptr) window.SetIconView(false);
    window.SelectFolder(argv[1]);
    window.chkSubfld()->setChecked(true);

    // Let the window show and settle before measuring.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300) app.processEvents(QEventLoop::AllEvents, 50);
    app.slowest.clear();
    app.cpuByReceiver.clear();

    const Run stopped = Measure(window, stopAfter);
    std::printf(
        "stopped run: stop after %d ms took %.1f ms; longest event-loop gap %.1f ms (%.1f ms "
        "of it run by the window's thread); %d icons\n",
        stopAfter, stopped.stopMs, stopped.maxGapMs, stopped.maxGapCpuMs, stopped.icons);
    app.Report();
    const Run full = Measure(window, 0);
    std::printf(
        "full run: %.0f ms; longest event-loop gap %.1f ms (%.1f ms of it run by the window's "
        "thread; ending at %.0f ms, %d icons listed); %d icons\n",
        full.totalMs, full.maxGapMs, full.maxGapCpuMs, full.maxGapAtMs, full.maxGapRows,
        full.icons);
    app.Report();
    return 0;
}
