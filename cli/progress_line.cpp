/*
 * Draws one progress line on a terminal's error stream and keeps other output from mixing with it.
 * The constructor puts a Gate in place of the error stream's buffer, and of a shared output
 * stream's buffer when one is given. A Gate holds text until a newline, then passes whole lines to
 * Through, which erases the progress line before writing them. Update redraws at most once per
 * kProgressInterval, cut to the terminal width. The destructor gives the buffers back, lets
 * leftover half lines through and clears the line. m_mutex makes Update, Clear and gated writes
 * from different threads take turns.
 */
#include "cli/progress_line.h"

#include <cstdio>

namespace glora {
namespace {

// A carriage return moves to column 0, and ESC [K erases from there to the end of the line.
constexpr std::string_view kEraseLine = "\r\033[K";

std::string Count(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
}

// 1234567 -> "1.2 MB".
std::string Bytes(std::uint64_t n) {
    // Units step by 1000, and the loop stops at TB, so larger counts stay in TB.
    static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    // Values below 1000 are printed exactly, with "byte" for 1.
    if (n < 1000) return Count(n, "byte", "bytes");
    double v = static_cast<double>(n) / 1000;
    std::size_t unit = 0;
    while (v >= 1000 && unit + 1 < std::size(kUnits)) {
        v /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", v, kUnits[unit]);
    return text;
}

}  // namespace

std::string ProgressText(std::string_view command, const ExtractProgress& p, bool icons,
                         double seconds) {
    std::string text(command);
    text += ": " + Count(p.files, "file", "files");
    if (p.folders > 0) text += " and " + Count(p.folders, "folder", "folders");
    text += " read";
    if (icons) text += ", " + Count(p.icons, "icon", "icons") + " written (" + Bytes(p.bytes) + ')';
    // The rate is rounded to the nearest whole number: 121 files in 2 seconds gives 60.5 + 0.5 =
    // 61 files/s.
    if (seconds > 0) {
        text += ", " +
                std::to_string(
                    static_cast<std::uint64_t>(static_cast<double>(p.files) / seconds + 0.5)) +
                " files/s";
    }
    return text;
}

// Holds what a stream writes until a line is whole, then lets it through the progress line.
class ProgressLine::Gate final : public std::streambuf {
  public:
    Gate(ProgressLine& owner, std::streambuf* target) : m_owner(owner), m_target(target) {}
    std::streambuf* Target() const { return m_target; }
    // A half line still held when the gate is destroyed goes through as it is, so no output is
    // lost.
    ~Gate() override {
        if (!m_pending.empty()) m_owner.Through(*m_target, m_pending);
    }

  protected:
    int_type overflow(int_type c) override {
        // An EOF passed to overflow is answered with success and nothing is stored.
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        // Single characters take the same path as blocks, so the newline check is made in one
        // place.
        xsputn(&ch, 1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        m_pending.append(s, static_cast<std::size_t>(n));
        // Everything up to the last newline goes through at once and the rest is held: "a\nb"
        // passes "a\n" and keeps "b".
        const std::size_t end = m_pending.rfind('\n');
        if (end != std::string::npos) {
            m_owner.Through(*m_target, std::string_view(m_pending).substr(0, end + 1));
            m_pending.erase(0, end + 1);
        }
        return n;
    }
    // A flush (the error stream flushes after every piece) lets no half line through.
    int sync() override { return 0; }

  private:
    ProgressLine& m_owner;
    std::streambuf* m_target;
    std::string m_pending;
};

ProgressLine::ProgressLine(std::string command, bool icons, std::ostream& err, bool errIsTerminal,
                           std::ostream* sharedOut, int columns, ProgressClock clock)
    : m_command(std::move(command)),
      m_icons(icons),
      m_active(errIsTerminal),
      m_columns(columns),
      m_clock(std::move(clock)) {
    // When stderr is not a terminal no buffer is swapped, and m_err, m_out and m_errTarget stay
    // null.
    if (!m_active) return;
    // m_last starts at m_start, so the first draw comes one interval after the start.
    m_start = m_last = m_clock();
    m_err = &err;
    m_errTarget = err.rdbuf();
    // The gate is built around the original buffer before it is installed, so its lines still
    // reach the terminal.
    m_errGate = std::make_unique<Gate>(*this, m_errTarget);
    err.rdbuf(m_errGate.get());
    if (sharedOut != nullptr) {
        m_out = sharedOut;
        m_outGate = std::make_unique<Gate>(*this, sharedOut->rdbuf());
        sharedOut->rdbuf(m_outGate.get());
    }
}

ProgressLine::~ProgressLine() {
    if (!m_active) return;
    // Half lines left in the gates go through as they are, then the streams are given back.
    if (m_out != nullptr) m_out->rdbuf(m_outGate->Target());
    m_outGate.reset();
    m_err->rdbuf(m_errTarget);
    m_errGate.reset();
    // Clear runs last and erases any line still shown.
    Clear();
}

void ProgressLine::Update(const ExtractProgress& progress) {
    if (!m_active) return;
    const auto now = m_clock();
    std::lock_guard lock(m_mutex);
    // The interval is checked under the lock, so concurrent callers cannot both draw.
    if (now - m_last < kProgressInterval) return;
    m_last = now;
    const double seconds = std::chrono::duration<double>(now - m_start).count();
    std::string text = ProgressText(m_command, progress, m_icons, seconds);
    // A line wider than the terminal would wrap, and the next draw could not take it back.
    if (m_columns > 1 && text.size() >= static_cast<std::size_t>(m_columns)) {
        text.resize(static_cast<std::size_t>(m_columns - 1));
    }
    text.insert(0, "\r");
    text += "\033[K";
    // The line is written to the original buffer, so it bypasses the gates.
    m_errTarget->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    m_errTarget->pubsync();
    m_shown = true;
}

void ProgressLine::Clear() {
    if (!m_active) return;
    std::lock_guard lock(m_mutex);
    Erase();
}

void ProgressLine::Erase() {
    // Erase takes no lock itself; Clear and Through call it while holding m_mutex.
    if (!m_shown) return;
    m_errTarget->sputn(kEraseLine.data(), static_cast<std::streamsize>(kEraseLine.size()));
    m_errTarget->pubsync();
    m_shown = false;
}

// After the text is written, m_shown is false until the next Update draws the line again.
void ProgressLine::Through(std::streambuf& target, std::string_view text) {
    std::lock_guard lock(m_mutex);
    Erase();
    target.sputn(text.data(), static_cast<std::streamsize>(text.size()));
    target.pubsync();
}

}  // namespace glora
