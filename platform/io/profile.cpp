/*
 * Parses and edits INI text line by line without rebuilding it. SplitLines cuts the text after any
 * UTF-8 byte-order mark into Line records that hold byte offsets into the original, and
 * ClassifyLine marks each one as blank, section, key or other. FindSection and FindKey locate the
 * first match. Reads return the matched value, while edits copy the original text around the
 * changed part. The file wrappers read with a size cap and replace the file through
 * WriteFileAtomically.
 */
#include "platform/io/profile.h"

#include <cstdint>
#include <span>
#include <system_error>
#include <vector>

#include "platform/io/ascii_case.h"
#include "platform/io/atomic_file.h"
#include "platform/io/file_bytes.h"

namespace glora {
namespace {

// Profile files are small; anything larger is not one of ours and reads as missing.
constexpr std::uint64_t kMaxProfileBytes = 16u << 20;

// The byte-order mark is recognised only at offset 0 and is never classified as a line; both edit
// functions copy it through because they copy text from the start.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// '\n' is not a blank because it only ends lines; '\r' counts as a blank here even though
// SplitLines already treats a lone '\r' as a line ending.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// One line of the text: [begin, end) is its content, [end, next) its line ending.
struct Line {
    // Other covers ';' comments and lines with neither a leading '[' nor an '='; these are kept as
    // they are but never matched.
    enum class Kind { Blank, Section, Key, Other };
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
    Kind kind = Kind::Other;
    // `name` and `value` view into the parsed text, so a Line must not outlive that text.
    std::string_view name;       // section or key name, trimmed
    std::size_t valueBegin = 0;  // Key: where the value starts (after "=" and blanks)
    std::string_view value;      // Key: the value, trimmed
};

Line ClassifyLine(std::string_view text, std::size_t begin, std::size_t end, std::size_t next) {
    Line line;
    line.begin = begin;
    line.end = end;
    line.next = next;
    std::string_view content = text.substr(begin, end - begin);
    std::size_t lead = 0;
    while (lead < content.size() && IsBlank(content[lead])) ++lead;
    std::string_view body = content.substr(lead);
    if (Trim(body).empty()) {
        line.kind = Line::Kind::Blank;
    } else if (body.front() == '[') {
        line.kind = Line::Kind::Section;
        std::size_t close = body.find(']');
        // A header without ']' takes the rest of the line as its name. For "[ Main ]x", close is
        // 7, so substr(1, 6) gives " Main ", which trims to "Main"; anything after ']' is ignored.
        line.name = Trim(body.substr(1, close == std::string_view::npos ? body.npos : close - 1));
    } else if (body.front() == ';') {
        line.kind = Line::Kind::Other;
    } else if (std::size_t eq = body.find('='); eq != std::string_view::npos) {
        line.kind = Line::Kind::Key;
        line.name = Trim(body.substr(0, eq));
        // `v` counts from the start of content, so lead is added back. For "  k = 1", lead is 2
        // and eq is 2, so v starts at 5 and the blank moves it to 6, giving valueBegin = begin +
        // 6.
        std::size_t v = lead + eq + 1;
        while (v < content.size() && IsBlank(content[v])) ++v;
        line.valueBegin = begin + v;
        line.value = Trim(content.substr(v));
    }
    return line;
}

// Splits the text into lines; "\r\n", "\n" and a lone "\r" each end a line.
std::vector<Line> SplitLines(std::string_view text, std::size_t start) {
    std::vector<Line> lines;
    std::size_t pos = start;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        std::size_t next;
        if (end == std::string_view::npos) {
            // A last line without an ending gets next == end, which the edit functions test before
            // they add a line.
            end = next = text.size();
        } else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
            next = end + 2;
        } else {
            next = end + 1;
        }
        lines.push_back(ClassifyLine(text, pos, end, next));
        pos = next;
    }
    return lines;
}

std::size_t ContentStart(std::string_view text) {
    return text.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
}

// Index of the first section header named `section`, or lines.size().
std::size_t FindSection(const std::vector<Line>& lines, std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].kind == Line::Kind::Section && SameIgnoringAsciiCase(lines[i].name, section))
            return i;
    return lines.size();
}

// Index of the first line with `key` in the section whose header is at `header`, or the index of
// the line that ends the section (the next header or lines.size()) when the key is missing.
std::size_t FindKey(const std::vector<Line>& lines, std::size_t header, std::string_view key) {
    // The scan stops at the next header, so only the first section with the name is searched; a
    // key in a later duplicate section is not found.
    std::size_t i = header + 1;
    for (; i < lines.size() && lines[i].kind != Line::Kind::Section; ++i)
        if (lines[i].kind == Line::Kind::Key && SameIgnoringAsciiCase(lines[i].name, key)) return i;
    return i;
}

std::string_view Unquote(std::string_view v) {
    // "\"a\"" gives a. A lone quote (size 1) and mismatched quotes such as "\"a'" are returned
    // unchanged.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::string_view FirstLineEnding(std::string_view text) {
    std::size_t pos = text.find_first_of("\r\n");
    if (pos == std::string_view::npos) return "\n";
    // Only the first ending decides, so text with mixed endings gets new lines in the style of its
    // first line.
    if (text[pos] == '\r') return (pos + 1 < text.size() && text[pos + 1] == '\n') ? "\r\n" : "\r";
    return "\n";
}

bool HasLineBreakOrNul(std::string_view s) {
    // The length 3 is given explicitly so that the NUL is part of the set; without it the literal
    // would end at the NUL.
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
    std::vector<Line> lines = SplitLines(text, ContentStart(text));
    std::size_t header = FindSection(lines, section);
    if (header == lines.size()) return std::nullopt;
    std::size_t at = FindKey(lines, header, key);
    // When the key is missing, `at` may point at the next section header, hence the kind check.
    if (at == lines.size() || lines[at].kind != Line::Kind::Key) return std::nullopt;
    return std::string(Unquote(lines[at].value));
}

std::string ReadIni(const std::filesystem::path& path, std::string_view section,
                    std::string_view key, std::string_view defaultValue) {
    std::string result(defaultValue);
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(path, bytes, kMaxProfileBytes)) {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (auto value = FindProfileValue(text, section, key)) result = std::move(*value);
    }
    // The cut also applies to the default value when nothing was found.
    if (result.size() > kProfileValueMax) result.resize(kProfileValueMax);
    return result;
}

std::string SetProfileValue(std::string_view text, std::string_view section, std::string_view key,
                            std::string_view value) {
    const std::string_view eol = FirstLineEnding(text);
    std::vector<Line> lines = SplitLines(text, ContentStart(text));
    std::size_t header = FindSection(lines, section);
    std::string out;
    out.reserve(text.size() + section.size() + key.size() + value.size() + 8);

    if (header == lines.size()) {
        out.append(text);
        // Empty text, or text holding only a BOM, gets the section without a blank line before it.
        if (!lines.empty()) {
            if (lines.back().next == lines.back().end) out.append(eol);   // end the last line
            if (lines.back().kind != Line::Kind::Blank) out.append(eol);  // one blank line before
        }
        out.append("[").append(section).append("]").append(eol);
        out.append(key).append("=").append(value).append(eol);
        return out;
    }

    std::size_t at = FindKey(lines, header, key);
    if (at < lines.size() && lines[at].kind == Line::Kind::Key) {
        const Line& line = lines[at];
        // The text up to valueBegin, including the key's spelling and the "=" spacing, is kept;
        // everything from there to the line's end, such as trailing blanks or text after the old
        // value, is replaced by `value`, and the line ending is kept.
        out.append(text.substr(0, line.valueBegin));
        out.append(value);
        out.append(text.substr(line.end));
        return out;
    }

    // A new key goes after the last non-blank line of the section, so that blank lines that
    // separate it from the next section stay after it.
    std::size_t last = header;
    // In "[a]\nx=1\n\n[b]", at is 3 and last becomes 1, so the key goes after x=1 and the blank
    // line stays before [b]. If the section holds no non-blank line, last stays at the header.
    for (std::size_t i = header + 1; i < at; ++i)
        if (lines[i].kind != Line::Kind::Blank) last = i;
    const Line& after = lines[last];
    out.append(text.substr(0, after.next));
    if (after.next == after.end) out.append(eol);  // the line had no ending (end of text)
    out.append(key).append("=").append(value).append(eol);
    out.append(text.substr(after.next));
    return out;
}

Status WriteIni(const std::filesystem::path& path, std::string_view section, std::string_view key,
                std::string_view value) {
    if (section.empty() || key.empty()) return Status::Error("empty section or key name");
    if (HasLineBreakOrNul(section) || HasLineBreakOrNul(key) || HasLineBreakOrNul(value))
        return Status::Error("line break in a profile name or value");

    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    // symlink_status counts a link as existing even when its target is gone, so such a path goes
    // through the read below instead of being written as new.
    bool exists = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    if (exists) {
        // Never replace a file whose other lines we could not read.
        if (Status read = ReadFileBytes(path, bytes, kMaxProfileBytes); !read) return read;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // When there is no file, text is empty, so the result is just the section and key, ended with
    // "\n".
    std::string updated = SetProfileValue(text, section, key, value);
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(updated.data()), updated.size()));
}

std::string RemoveProfileValue(std::string_view text, std::string_view section,
                               std::string_view key) {
    const std::size_t start = ContentStart(text);
    std::string out(text.substr(0, start));
    out.reserve(text.size());
    bool inSection = false;
    for (const Line& line : SplitLines(text, start)) {
        // inSection changes only at headers, so every section named `section` is searched, each up
        // to the next header; header lines themselves are never dropped.
        if (line.kind == Line::Kind::Section) inSection = SameIgnoringAsciiCase(line.name, section);
        const bool drop =
            inSection && line.kind == Line::Kind::Key && SameIgnoringAsciiCase(line.name, key);
        if (!drop) out.append(text.substr(line.begin, line.next - line.begin));
    }
    return out;
}

Status DeleteIni(const std::filesystem::path& path, std::string_view section,
                 std::string_view key) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return Status::Ok();
    std::vector<std::uint8_t> bytes;
    if (Status read = ReadFileBytes(path, bytes, kMaxProfileBytes); !read) return read;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string changed = RemoveProfileValue(text, section, key);
    // Nothing removed means no write, so the file keeps its timestamps and contents.
    if (changed == text) return Status::Ok();
    return WriteFileAtomically(
        path, std::span(reinterpret_cast<const std::uint8_t*>(changed.data()), changed.size()));
}

}  // namespace glora
