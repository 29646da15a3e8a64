// Measures how the explorer window answers while it searches a tree: the longest the window's
// event loop went without running a 5 ms timer (a repaint or a menu would wait as long), and how
// long a stop takes to end the search. Runs the real window; use a virtual display or offscreen.
//   explorer_responsiveness FOLDER [STOP_AFTER_MS]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>

#include "explorer/ui/frm_glyphtrawl.h"

namespace {

struct Run {
    double maxGapMs = 0;
    double maxGapAtMs = 0;  // when the longest gap ended
    int maxGapRows = 0;     // icons listed then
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
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double gap = sinceTick.nsecsElapsed() / 1e6;
        if (gap > run.maxGapMs) {
            run.maxGapMs = gap;
            run.maxGapAtMs = clock.nsecsElapsed() / 1e6;
            run.maxGapRows = window.IconList()->model()->rowCount();
        }
        sinceTick.restart();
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
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [STOP_AFTER_MS]\n", argv[0]);
        return 2;
    }
    const int stopAfter = argc > 2 ? std::atoi(argv[2]) : 500;
    glora::LanguageState language;
    glora::ExplorerServices services;
    services.language = &language;
    glora::FrmGlyphtrawl window(services);
    window.show();
    if (std::getenv("GLORA_HIDE_LIST") != nullptr) window.IconList()->setVisible(false);
    window.SelectFolder(argv[1]);
    window.chkSubfld()->setChecked(true);

    const Run stopped = Measure(window, stopAfter);
    std::printf(
        "stopped run: stop after %d ms took %.1f ms; longest event-loop gap %.1f ms; %d icons\n",
        stopAfter, stopped.stopMs, stopped.maxGapMs, stopped.icons);
    const Run full = Measure(window, 0);
    std::printf(
        "full run: %.0f ms; longest event-loop gap %.1f ms (ending at %.0f ms, %d icons "
        "listed); %d icons\n",
        full.totalMs, full.maxGapMs, full.maxGapAtMs, full.maxGapRows, full.icons);
    return 0;
}
