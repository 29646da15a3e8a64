#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

#include "explorer/model/extract_events.h"

namespace glora {

using ProgressClock = std::function<std::chrono::steady_clock::time_point()>;

// How often the line is drawn at most: often enough to look alive, seldom enough to cost nothing.
inline constexpr std::chrono::milliseconds kProgressInterval{250};

// "glora extract: 120 files and 4 folders read, 310 icons written (1.2 MB), 40 files/s";
// without `icons`, "glora info: 120 files read, 40 files/s".
std::string ProgressText(std::string_view command, const ExtractProgress& progress, bool icons,
                         double seconds);

// Where a long run is, as one line on the error stream that is drawn over, at most every
// kProgressInterval by `clock` (the first time one interval after the start), and cleared when
// the run ends. Only when the error stream is a terminal: otherwise nothing is drawn and the
// streams are left alone. Lines the run writes on the error stream, and on the output stream
// when it shows on the same terminal (`sharedOut`), are held until whole and shown after the
// progress line is cleared, so the two never mix. Update() and the streams may be used from
// different threads.
class ProgressLine {
  public:
    ProgressLine(std::string command, bool icons, std::ostream& err, bool errIsTerminal,
                 std::ostream* sharedOut, int columns, ProgressClock clock);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    bool Active() const { return m_active; }
    void Update(const ExtractProgress& progress);
    // Takes the line away (before the run's last words).
    void Clear();

  private:
    class Gate;
    void Through(std::streambuf& target, std::string_view text);
    void Erase();

    std::string m_command;
    bool m_icons;
    bool m_active;
    int m_columns;
    ProgressClock m_clock;
    std::chrono::steady_clock::time_point m_start, m_last;
    std::mutex m_mutex;
    std::streambuf* m_errTarget = nullptr;  // where the error stream wrote before
    bool m_shown = false;
    std::ostream* m_err = nullptr;
    std::ostream* m_out = nullptr;
    std::unique_ptr<Gate> m_errGate, m_outGate;
};

}  // namespace glora
