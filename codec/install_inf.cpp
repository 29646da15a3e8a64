/*
 * Parses the install.inf of a Windows cursor set into a scheme name and one file name per cursor
 * role. The bytes are decoded to UTF-8 text by TextOf, then split by LinesOf into logical lines,
 * each tagged with its section. Two passes run over those lines: the first collects the [Strings]
 * names into a map keyed in lower case, and the second reads HKCU registry lines with their
 * %names% filled in from that map. When the registry lines give no scheme name or no cursor,
 * [Strings] entries are used instead, and the cursors are finally sorted by role.
 */
#include "codec/install_inf.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "platform/io/ascii_case.h"
#include "platform/io/utf8.h"

namespace glora {
namespace {

std::string_view Trim(std::string_view text) {
    // Newline is not among the blanks because LinesOf splits on it first; '\r' is, so a CRLF line
    // end drops off.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Checks the shape of each sequence only: a lead byte announcing 1 to 3 continuation bytes, each
// of the form 10xxxxxx. A stray continuation byte or a lead of 0xF8 and above fails.
bool IsUtf8(ByteView bytes) {
    const std::uint8_t* p = bytes.Data();
    const std::size_t n = bytes.Size();
    for (std::size_t i = 0; i < n;) {
        const std::uint8_t c = p[i];
        std::size_t more = 0;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0)
                more = 1;
            else if ((c & 0xF0) == 0xE0)
                more = 2;
            else if ((c & 0xF8) == 0xF0)
                more = 3;
            else
                return false;
        }
        // Since i < n, n - i - 1 cannot wrap. For example, with n = 2, i = 1 and lead 0xC3, 1 > 0
        // fails because the sequence would run past the end.
        if (more > n - i - 1) return false;
        for (std::size_t k = 1; k <= more; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) return false;
        }
        i += more + 1;
    }
    return true;
}

// The file's text as UTF-8.
std::string TextOf(ByteView bytes) {
    const std::uint8_t* p = bytes.Data();
    const std::size_t n = bytes.Size();
    std::string text;
    // A byte-order mark selects UTF-16: FF FE is little-endian and FE FF is big-endian. Starting
    // the loop at i = 2 skips the mark.
    if (n >= 2 && ((p[0] == 0xFF && p[1] == 0xFE) || (p[0] == 0xFE && p[1] == 0xFF))) {
        const bool little = p[0] == 0xFF;
        const auto unit = [&](std::size_t i) -> char32_t {
            return little ? char32_t{p[i]} | char32_t{p[i + 1]} << 8
                          : char32_t{p[i]} << 8 | char32_t{p[i + 1]};
        };
        // The i + 1 < n test drops a trailing odd byte.
        for (std::size_t i = 2; i + 1 < n; i += 2) {
            char32_t c = unit(i);
            // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000
            // + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its pair goes to AppendUtf8 as
            // it stands.
            if (c >= 0xD800 && c < 0xDC00 && i + 3 < n) {
                const char32_t low = unit(i + 2);
                if (low >= 0xDC00 && low < 0xE000) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                    i += 2;
                }
            }
            AppendUtf8(text, c);
        }
        return text;
    }
    // A UTF-8 mark is dropped and the rest is kept without checking.
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        return std::string(reinterpret_cast<const char*>(p + 3), n - 3);
    }
    // Text without a mark is kept as it is when it has UTF-8 shape; otherwise each byte becomes
    // the code point of the same value.
    if (IsUtf8(bytes)) return std::string(reinterpret_cast<const char*>(p), n);
    for (std::size_t i = 0; i < n; ++i) AppendUtf8(text, p[i]);  // Latin-1, near enough
    return text;
}

// The text without its comment: ';' outside double quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Quotes simply toggle, so a "" inside a quoted run leaves it quoted and a following ';'
        // is still text.
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ';' && !quoted) return line.substr(0, i);
    }
    return line;
}

// A field as meant: blanks around it gone, its quotes taken off ("" inside them is one quote).
std::string Unquote(std::string_view field) {
    field = Trim(field);
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '"') {
            out += field[i];
        } else if (quoted && i + 1 < field.size() && field[i + 1] == '"') {
            out += '"';
            ++i;
        } else {
            quoted = !quoted;
        }
    }
    return out;
}

// The comma-separated fields of a line, commas inside quotes kept.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    bool quoted = false;
    std::size_t start = 0;
    // The loop runs to line.size() so the last field is flushed. An empty line gives one empty
    // field, and a trailing comma gives an extra empty field.
    for (std::size_t i = 0; i <= line.size(); ++i) {
        if (i < line.size() && line[i] == '"') quoted = !quoted;
        if (i == line.size() || (line[i] == ',' && !quoted)) {
            fields.push_back(Unquote(line.substr(start, i - start)));
            start = i + 1;
        }
    }
    return fields;
}

using Strings = std::map<std::string, std::string, std::less<>>;

// %name% filled in from [Strings] (once: a string's own %names% stay as they are).
Status Substitute(std::string_view text, const Strings& strings, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' with no closing '%' after it is copied as it is.
        std::size_t end = text[i] == '%' ? text.find('%', i + 1) : std::string_view::npos;
        if (end == std::string_view::npos) {
            out += text[i];
        } else if (end == i + 1) {
            out += '%';
            i = end;
        } else {
            // The name is looked up in lower case to match the stored keys; an unknown name such
            // as %10% adds nothing.
            const auto it = strings.find(AsciiLowerCase(text.substr(i + 1, end - i - 1)));
            if (it != strings.end()) out += it->second;
            i = end;
        }
        // The check runs after every step, so an oversized expansion fails as soon as it is
        // appended.
        if (out.size() > kMaxInfValueChars) {
            return Status::Error("a value grows past " + std::to_string(kMaxInfValueChars) +
                                 " characters once its %names% are filled in");
        }
    }
    return Status::Ok();
}

// The last part of a Windows path, blanks around it gone.
std::string FileNameOf(std::string_view path) {
    // Both slash kinds split, so C:\x\arrow.cur and x/arrow.cur both give arrow.cur.
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    return std::string(Trim(path));
}

bool NamesCursorFile(std::string_view value) {
    const std::string lower = AsciiLowerCase(Trim(value));
    return lower.ends_with(".cur") || lower.ends_with(".ani");
}

bool IsCurrentUserKey(std::string_view root) {
    const std::string lower = AsciiLowerCase(root);
    // Only current-user lines are read; any other root is skipped by ParseInstallInf.
    return lower == "hkcu" || lower == "hkey_current_user";
}

// A logical line together with the section it falls under; the section is already lower case, so
// comparisons need no case folding.
struct Line {
    std::string section;  // lower case
    std::string text;
};

// The lines of the file: comments gone, continued lines joined, each with its section.
std::vector<Line> LinesOf(const std::string& text) {
    std::vector<Line> lines;
    std::string section, pending;
    std::size_t start = 0;
    // The <= test lets a last line with no newline still be read.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line =
            Trim(WithoutComment(std::string_view(text).substr(start, end - start)));
        start = end + 1;
        // A trailing backslash, found after the comment is cut, joins this line to the next. At
        // the end of the text, the pending part becomes the last line.
        if (!line.empty() && line.back() == '\\') {
            pending += line.substr(0, line.size() - 1);
            if (start <= text.size()) continue;
            line = {};
        }
        std::string whole = pending + std::string(line);
        pending.clear();
        const std::string_view trimmed = Trim(whole);
        if (trimmed.empty()) continue;
        // A header switches the section for the lines that follow. Without a ']', the rest of the
        // line is taken as the section name.
        if (trimmed.front() == '[') {
            const std::size_t close = trimmed.find(']');
            section = AsciiLowerCase(Trim(trimmed.substr(
                1, close == std::string_view::npos ? std::string_view::npos : close - 1)));
            continue;
        }
        lines.push_back({section, std::string(trimmed)});
    }
    return lines;
}

bool IsStringsSection(std::string_view section) {
    // Every Strings.LANG section counts too, and all of them feed one map.
    return section == "strings" || section.starts_with("strings.");
}

void AddCursor(CursorSetInf& out, CursorRole role, std::string file) {
    // A [Strings] value is not filled in, so only this cap bounds a name taken from one.
    if (file.empty() || file.size() > kMaxInfValueChars) return;
    for (const InfCursor& known : out.cursors) {
        if (known.role == role) return;  // the first line naming a role wins
    }
    out.cursors.push_back({role, std::move(file)});
}

}  // namespace

Status ParseInstallInf(ByteView bytes, CursorSetInf& out) {
    out = {};
    // The size cap is checked before any decoding. The limit shows as 1024 KB.
    if (bytes.Size() > kMaxInstallInfBytes) {
        return Status::Error(StatusCode::kTooLarge, "larger than an install.inf can be (" +
                                                        std::to_string(kMaxInstallInfBytes >> 10) +
                                                        " KB)");
    }
    const std::vector<Line> lines = LinesOf(TextOf(bytes));

    Strings strings;
    for (const Line& line : lines) {
        if (!IsStringsSection(line.section)) continue;
        const std::size_t equals = line.text.find('=');
        if (equals == std::string::npos) continue;
        // emplace keeps the first of duplicate keys, so a name defined in [Strings] and again in a
        // later language section keeps the value that comes first in the file.
        strings.emplace(AsciiLowerCase(Trim(std::string_view(line.text).substr(0, equals))),
                        Unquote(std::string_view(line.text).substr(equals + 1)));
    }

    std::string key, name, value;
    for (const Line& line : lines) {
        if (IsStringsSection(line.section)) continue;
        const std::vector<std::string> fields = Fields(line.text);
        // A registry line reads root, key, value name, flags, value. A line with fewer than three
        // fields, or with a root other than HKCU, is skipped.
        if (fields.size() < 3 || !IsCurrentUserKey(fields[0])) continue;
        if (Status st = Substitute(fields[1], strings, key); !st) return st;
        if (Status st = Substitute(fields[2], strings, name); !st) return st;
        value.clear();
        if (fields.size() >= 5) {
            if (Status st = Substitute(fields[4], strings, value); !st) return st;
        }
        key = AsciiLowerCase(Trim(key));
        if (key == "control panel\\cursors\\schemes") {
            // One value: the files in scheme order, separated by commas.
            if (out.schemeName.empty()) out.schemeName = std::string(Trim(name));
            std::string_view rest = value;
            // Each comma-separated file takes the next role in order. An empty item, as in "a,,b",
            // is dropped by AddCursor but still uses up its role, so b lands on role 2.
            for (int i = 0; i < kCursorRoleCount && !rest.empty(); ++i) {
                const std::size_t comma = rest.find(',');
                AddCursor(out, static_cast<CursorRole>(i), FileNameOf(rest.substr(0, comma)));
                rest =
                    comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            }
        } else if (key == "control panel\\cursors") {
            if (Trim(name).empty()) {
                // The key's default value is the scheme's name.
                if (out.schemeName.empty()) out.schemeName = std::string(Trim(value));
            } else if (auto role = RoleOfWindowsName(Trim(name))) {
                AddCursor(out, *role, FileNameOf(value));
            }
        }
    }
    // As a fallback, any [Strings] key that reads schemename once '_', ' ' and '-' are removed,
    // such as scheme_name, supplies the name. Because each match overwrites the last, the last
    // such key in sorted order wins.
    if (out.schemeName.empty()) {
        for (const auto& [k, v] : strings) {
            std::string word;
            for (char c : k) {
                if (c != '_' && c != ' ' && c != '-') word += c;
            }
            if (word == "schemename") out.schemeName = std::string(Trim(v));
        }
    }
    // Used only when no registry line gave a cursor: a value naming a .cur or .ani file whose key
    // names a role. Since the map is sorted, key order decides which of two keys for one role is
    // kept.
    if (out.cursors.empty()) {
        for (const auto& [k, v] : strings) {
            if (!NamesCursorFile(v)) continue;
            if (auto role = RoleOfInfKey(k)) AddCursor(out, *role, FileNameOf(v));
        }
    }
    if (out.cursors.empty()) return Status::Error("names no cursor of any role");
    // Sorting by role gives scheme order whichever path added the cursors.
    std::sort(out.cursors.begin(), out.cursors.end(),
              [](const InfCursor& a, const InfCursor& b) { return a.role < b.role; });
    return Status::Ok();
}

}  // namespace glora
