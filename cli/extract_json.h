#pragma once

#include <ostream>
#include <string>

#include "cli/extract_lines.h"
#include "explorer/model/extract_events.h"
#include "explorer/model/icon_search.h"

namespace glora {

// glora extract --json: one JSON object a line, for each output and for each file or icons left
// out, then the counts. Paths go through JsonPathMembers (bytes that are not UTF-8 kept in a
// "_b64" member beside the text). The run's own errors stay lines on `err`.
class JsonLinesEvents final : public ExtractLines {
  public:
    JsonLinesEvents(std::ostream& out, std::ostream& err) : ExtractLines(err), m_out(out) {}
    bool WantsOutputs() const override { return true; }
    void Output(const ExtractedOutput& output) override;
    void Skipped(const std::filesystem::path& path, std::string_view reason) override;
    void IconsFailed(const std::filesystem::path& path, std::size_t first, std::size_t count,
                     std::string_view reason) override;
    // The last line: what the text summary counts.
    void Summary(const ExtractTally& tally);

  private:
    std::ostream& m_out;
    std::string m_line;  // kept: its buffer serves every line
};

}  // namespace glora
