/*
 * Writes the text form of extract events: one line on the error stream per skipped file, failed
 * icon run, missing path or failed write, each starting "glora extract: " and the path.
 */
#include "cli/extract_lines.h"

#include <string>

#include "common/terminal_text.h"

namespace glora {

void ExtractLines::Skipped(const std::filesystem::path& path, std::string_view reason) {
    m_err << "glora extract: " << TerminalPath(path) << ": " << TerminalText(reason) << '\n';
}

void ExtractLines::IconsFailed(const std::filesystem::path& path, std::size_t first,
                               std::size_t count, std::string_view reason) {
    m_err << "glora extract: " << TerminalPath(path) << ": icon " << first;
    // For first 3 and count 4 this reads "icon 3 and the 3 after it"; for a single icon only "icon
    // 3".
    if (count > 1) m_err << " and the " << count - 1 << " after it";
    m_err << ": " << TerminalText(reason) << '\n';
}

void ExtractLines::PathMissing(const std::filesystem::path& path) {
    m_err << "glora extract: " << TerminalPath(path) << ": no such file or folder\n";
}

void ExtractLines::WriteFailed(const std::filesystem::path& output, std::string_view reason) {
    // An empty reason is replaced by a general "cannot write the file".
    m_err << "glora extract: " << TerminalPath(output) << ": "
          << (reason.empty() ? std::string_view("cannot write the file") : reason) << '\n';
}

}  // namespace glora
