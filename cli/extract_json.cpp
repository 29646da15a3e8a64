#include "cli/extract_json.h"

#include "cli/json_text.h"

namespace glora {
namespace {

// A size or depth the output does not tell is null.
void Number(std::ostream& out, const char* key, int value) {
    out << ",\"" << key << "\":";
    if (value > 0) {
        out << value;
    } else {
        out << "null";
    }
}

}  // namespace

void JsonLinesEvents::Output(const ExtractedOutput& o) {
    m_out << "{\"type\":\"output\"," << JsonPathMembers("source", o.source.native())
          << ",\"index\":" << o.index << ",\"group\":";
    if (!o.groupName.empty()) {
        m_out << JsonString(o.groupName);
    } else if (o.groupId >= 0) {
        m_out << o.groupId;
    } else {
        m_out << "null";
    }
    m_out << ",\"kind\":" << JsonString(o.kind);
    Number(m_out, "width", o.width);
    Number(m_out, "height", o.height);
    Number(m_out, "bits", o.bits);
    m_out << ',';
    if (o.sameAs.empty()) {
        m_out << JsonPathMembers("output", o.output.native());
    } else {
        m_out << "\"output\":null";
    }
    m_out << ",\"bytes\":" << o.bytes << ",\"sha256\":\"" << Sha256Hex(o.sha256) << '"';
    if (!o.sameAs.empty()) m_out << ',' << JsonPathMembers("same_as", o.sameAs.native());
    m_out << "}\n";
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
    for (const auto& [reason, n] : tally.skipReasons) {
        if (!first) m_out << ',';
        first = false;
        m_out << JsonString(reason) << ':' << n;
    }
    m_out << "},\"failed\":" << (tally.hardFailure ? "true" : "false") << "}\n";
}

}  // namespace glora
