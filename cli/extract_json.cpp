/*
 * Writes the events of `glora extract --json` as JSON Lines on the standard output, one object per
 * line. Output builds its record in a reused member string and writes it at once, while the other
 * events stream their pieces. Summary is called last, after the search, with the tally.
 */
#include "cli/extract_json.h"

#include "cli/json_text.h"

namespace glora {
namespace {

// A size or depth the output does not tell is null.
void Number(std::string& line, const char* key, int value) {
    line += ",\"";
    line += key;
    line += "\":";
    line += value > 0 ? std::to_string(value) : "null";
}

}  // namespace

// The line is made whole and written at once: one call on the stream a record.
void JsonLinesEvents::Output(const ExtractedOutput& o) {
    // Reusing the member string keeps its buffer from one output to the next.
    std::string& line = m_line;
    line = "{\"type\":\"output\",";
    line += JsonPathMembers("source", o.source.native());
    line += ",\"index\":" + std::to_string(o.index) + ",\"group\":";
    // A named group gives its name as a string, a numbered one its id, and neither gives null.
    if (!o.groupName.empty()) {
        line += JsonString(o.groupName);
    } else if (o.groupId >= 0) {
        line += std::to_string(o.groupId);
    } else {
        line += "null";
    }
    line += ",\"kind\":" + JsonString(o.kind);
    Number(line, "width", o.width);
    Number(line, "height", o.height);
    Number(line, "bits", o.bits);
    line += ',';
    // A repeat written once already (sameAs set) has a null output, and the earlier file is named
    // in "same_as".
    line += o.sameAs.empty() ? JsonPathMembers("output", o.output.native()) : "\"output\":null";
    line += ",\"bytes\":" + std::to_string(o.bytes) + ",\"sha256\":\"" + Sha256Hex(o.sha256) + '"';
    if (!o.sameAs.empty()) line += ',' + JsonPathMembers("same_as", o.sameAs.native());
    line += "}\n";
    m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

void JsonLinesEvents::Skipped(const std::filesystem::path& path, std::string_view reason) {
    m_out << "{\"type\":\"skipped\"," << JsonPathMembers("path", path.native())
          << ",\"reason\":" << JsonString(reason) << "}\n";
}

void JsonLinesEvents::IconsFailed(const std::filesystem::path& path, std::size_t first,
                                  std::size_t count, std::string_view reason) {
    m_out << "{\"type\":\"failed\"," << JsonPathMembers("path", path.native())
          << ",\"index\":" << first << ",\"count\":" << count
          << ",\"reason\":" << JsonString(reason) << "}\n";
}

void JsonLinesEvents::Summary(const ExtractTally& tally) {
    m_out << "{\"type\":\"summary\",\"files_read\":" << tally.filesRead
          << ",\"icons_written\":" << tally.iconsWritten
          << ",\"icons_renamed\":" << tally.iconsRenamed << ",\"icons_same\":" << tally.iconsSame
          << ",\"icons_failed\":" << tally.iconsFailed
          << ",\"files_skipped\":" << tally.filesSkipped << ",\"skip_reasons\":{";
    bool first = true;
    // Reasons come out in the iteration order of tally.skipReasons, separated by commas with none
    // before the first.
    for (const auto& [reason, n] : tally.skipReasons) {
        if (!first) m_out << ',';
        first = false;
        m_out << JsonString(reason) << ':' << n;
    }
    m_out << "},\"failed\":" << (tally.hardFailure ? "true" : "false") << "}\n";
}

}  // namespace glora
