#pragma once

#include <ostream>
#include <string>

#include "explorer/model/extract_events.h"
#include "explorer/model/icon_search.h"

namespace glora {

// glora extract --json: one JSON object a line, for each output and for each file or icons left
// out, then the counts. Paths go through JsonPathMembers (bytes that are not UTF-8 kept in a
// "_b64" member beside the text).
class JsonLinesEvents final : public ExtractEvents {
  public:
    explicit JsonLinesEvents(std::ostream& out) : m_out(out) {}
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
