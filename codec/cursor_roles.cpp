/*
 * Translates between three ways of naming a pointer role: the Windows registry name, the keys in a
 * cursor set's install.inf, and the desktop theme's cursor names. kRoles holds one row per role in
 * enum order, so NamesOfRole can index it directly and CursorRoleTable can hand it out whole.
 * RoleOfInfKey first normalizes a key with KeyWord and looks for an exact match in kInfKeys. Only
 * for words of five letters or more does it fall back to OneEditApart, and it refuses a word that
 * is near two different roles.
 */
#include "codec/cursor_roles.h"

#include <array>
#include <string>

#include "platform/io/ascii_case.h"

namespace glora {
namespace {

using Names = std::string_view;

// The desktop's names: the freedesktop cursor names first, then the older X names and the ones
// toolkits still ask for.
constexpr Names kArrow[] = {"default", "left_ptr", "arrow", "top_left_arrow"};
constexpr Names kHelp[] = {"help", "question_arrow", "whats_this", "left_ptr_help"};
constexpr Names kAppStarting[] = {"progress", "left_ptr_watch", "half-busy"};
constexpr Names kWait[] = {"wait", "watch"};
constexpr Names kCrosshair[] = {"crosshair", "cross", "tcross"};
constexpr Names kIBeam[] = {"text", "xterm", "ibeam"};
constexpr Names kNWPen[] = {"pencil"};
constexpr Names kNo[] = {"not-allowed", "crossed_circle", "forbidden", "no-drop", "dnd-no-drop"};
constexpr Names kSizeNS[] = {"ns-resize",      "size_ver",   "sb_v_double_arrow",
                             "v_double_arrow", "row-resize", "n-resize",
                             "s-resize",       "top_side",   "bottom_side"};
constexpr Names kSizeWE[] = {"ew-resize",      "size_hor",   "sb_h_double_arrow",
                             "h_double_arrow", "col-resize", "e-resize",
                             "w-resize",       "left_side",  "right_side"};
constexpr Names kSizeNWSE[] = {"nwse-resize", "size_fdiag",      "nw-resize",
                               "se-resize",   "top_left_corner", "bottom_right_corner"};
constexpr Names kSizeNESW[] = {"nesw-resize", "size_bdiag",       "ne-resize",
                               "sw-resize",   "top_right_corner", "bottom_left_corner"};
constexpr Names kSizeAll[] = {"move", "fleur", "size_all", "all-scroll"};
constexpr Names kUpArrow[] = {"up-arrow", "up_arrow", "sb_up_arrow", "center_ptr"};
constexpr Names kHand[] = {"pointer", "hand2", "hand1", "hand", "pointing_hand"};

// The rows must follow the enum's order, because NamesOfRole uses a role's value as its index into
// this array.
constexpr std::array<CursorRoleNames, kCursorRoleCount> kRoles = {{
    {CursorRole::kArrow, "Arrow", kArrow},
    {CursorRole::kHelp, "Help", kHelp},
    {CursorRole::kAppStarting, "AppStarting", kAppStarting},
    {CursorRole::kWait, "Wait", kWait},
    {CursorRole::kCrosshair, "Crosshair", kCrosshair},
    {CursorRole::kIBeam, "IBeam", kIBeam},
    {CursorRole::kNWPen, "NWPen", kNWPen},
    {CursorRole::kNo, "No", kNo},
    {CursorRole::kSizeNS, "SizeNS", kSizeNS},
    {CursorRole::kSizeWE, "SizeWE", kSizeWE},
    {CursorRole::kSizeNWSE, "SizeNWSE", kSizeNWSE},
    {CursorRole::kSizeNESW, "SizeNESW", kSizeNESW},
    {CursorRole::kSizeAll, "SizeAll", kSizeAll},
    {CursorRole::kUpArrow, "UpArrow", kUpArrow},
    {CursorRole::kHand, "Hand", kHand},
    // Windows' location and person pointers have no desktop counterpart.
    {CursorRole::kPin, "Pin", {}},
    {CursorRole::kPerson, "Person", {}},
}};

// The keys install.inf files of cursor sets use, as KeyWord() leaves them: the usual template's
// words, the scheme dialog's names, and the misspellings the template has spread.
struct InfKey {
    std::string_view word;
    CursorRole role;
};
// Searched in order by RoleOfInfKey. Each word must already be in KeyWord's form, meaning
// lower-case letters and digits with no "select" or "cursor" ending, or it can never match.
constexpr InfKey kInfKeys[] = {
    {"pointer", CursorRole::kArrow},
    {"arrow", CursorRole::kArrow},
    {"normal", CursorRole::kArrow},
    {"default", CursorRole::kArrow},
    {"standard", CursorRole::kArrow},
    {"help", CursorRole::kHelp},
    {"question", CursorRole::kHelp},
    {"work", CursorRole::kAppStarting},
    {"working", CursorRole::kAppStarting},
    {"workinginbackground", CursorRole::kAppStarting},
    {"background", CursorRole::kAppStarting},
    {"appstarting", CursorRole::kAppStarting},
    {"progress", CursorRole::kAppStarting},
    {"busy", CursorRole::kWait},
    {"wait", CursorRole::kWait},
    {"waiting", CursorRole::kWait},
    {"cross", CursorRole::kCrosshair},
    {"crosshair", CursorRole::kCrosshair},
    {"precision", CursorRole::kCrosshair},
    {"precission", CursorRole::kCrosshair},
    {"precison", CursorRole::kCrosshair},
    {"text", CursorRole::kIBeam},
    {"ibeam", CursorRole::kIBeam},
    {"beam", CursorRole::kIBeam},
    {"hand", CursorRole::kNWPen},  // the template's "hand" is handwriting; Windows' Hand is link
    {"handwriting", CursorRole::kNWPen},
    {"handwritting", CursorRole::kNWPen},
    {"handwrite", CursorRole::kNWPen},
    {"nwpen", CursorRole::kNWPen},
    {"pen", CursorRole::kNWPen},
    {"unavailable", CursorRole::kNo},
    {"unavailiable", CursorRole::kNo},
    {"unavailible", CursorRole::kNo},
    {"unavaliable", CursorRole::kNo},
    {"unavail", CursorRole::kNo},
    {"no", CursorRole::kNo},
    {"notallowed", CursorRole::kNo},
    {"vert", CursorRole::kSizeNS},
    {"vertical", CursorRole::kSizeNS},
    {"verticalresize", CursorRole::kSizeNS},
    {"sizens", CursorRole::kSizeNS},
    {"horz", CursorRole::kSizeWE},
    {"horiz", CursorRole::kSizeWE},
    {"horizontal", CursorRole::kSizeWE},
    {"horizontalresize", CursorRole::kSizeWE},
    {"sizewe", CursorRole::kSizeWE},
    {"dgn1", CursorRole::kSizeNWSE},
    {"diag1", CursorRole::kSizeNWSE},
    {"diagonal1", CursorRole::kSizeNWSE},
    {"diagonalresize1", CursorRole::kSizeNWSE},
    {"sizenwse", CursorRole::kSizeNWSE},
    {"dgn2", CursorRole::kSizeNESW},
    {"diag2", CursorRole::kSizeNESW},
    {"diagonal2", CursorRole::kSizeNESW},
    {"diagonalresize2", CursorRole::kSizeNESW},
    {"sizenesw", CursorRole::kSizeNESW},
    {"move", CursorRole::kSizeAll},
    {"sizeall", CursorRole::kSizeAll},
    {"alternate", CursorRole::kUpArrow},
    {"alt", CursorRole::kUpArrow},
    {"uparrow", CursorRole::kUpArrow},
    {"link", CursorRole::kHand},
    {"hyperlink", CursorRole::kHand},
    {"pin", CursorRole::kPin},
    {"location", CursorRole::kPin},
    {"person", CursorRole::kPerson},
};

// Letters and digits only, lower case, without a "select" or "cursor" ending.
std::string KeyWord(std::string_view key) {
    std::string word;
    for (char c : key) {
        const char l = AsciiLower(c);
        // Every byte that is not a letter or digit is dropped, including blanks, underscores and
        // hyphens, so "Busy_Cursor" becomes "busycursor" before the endings are cut.
        if ((l >= 'a' && l <= 'z') || (l >= '0' && l <= '9')) word += l;
    }
    // The endings are tried in this order, so "busycursorselect" loses "select" and then "cursor",
    // giving "busy". The size test keeps a word that is only an ending, so "cursor" stays "cursor"
    // instead of becoming empty.
    for (std::string_view ending : {"select", "cursor"}) {
        if (word.size() > ending.size() && word.ends_with(ending)) {
            word.resize(word.size() - ending.size());
        }
    }
    return word;
}

// True when one edit turns `a` into `b`: a letter left out, added, changed, or two neighbours
// swapped.
bool OneEditApart(std::string_view a, std::string_view b) {
    // After the swap, a is the shorter or equal word. Words whose lengths differ by more than one
    // need at least two edits.
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (i == b.size()) return false;  // the same word
    // The lengths differ by one, so skipping b's letter at i must leave the rest equal. For
    // example, "horizonal" and "horizontal" differ at 7, and "al" equals "al".
    if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
    if (a.substr(i + 1) == b.substr(i + 1)) return true;
    // With equal lengths and no single changed letter, only a swap of the letters at i and i+1 is
    // one edit. For example, "waitnig" and "waiting" differ at 4, "ni" and "in" are swapped, and
    // "g" equals "g".
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           a.substr(i + 2) == b.substr(i + 2);
}

// Short words are left to the exact spellings: "dgn1" is one edit from "dgn2", "pen" from "pin".
constexpr std::size_t kShortestForgivenWord = 5;

}  // namespace

std::span<const CursorRoleNames> CursorRoleTable() {
    return kRoles;
}

const CursorRoleNames& NamesOfRole(CursorRole role) {
    // Indexing by the enum's value is only right while kRoles lists the roles in enum order.
    return kRoles[static_cast<std::size_t>(role)];
}

std::optional<CursorRole> RoleOfWindowsName(std::string_view name) {
    for (const CursorRoleNames& names : kRoles) {
        if (SameIgnoringAsciiCase(names.windowsName, name)) return names.role;
    }
    return std::nullopt;
}

std::optional<CursorRole> RoleOfInfKey(std::string_view key) {
    const std::string word = KeyWord(key);
    // An empty key, or one made only of blanks and punctuation, normalizes to an empty word and
    // matches no role.
    if (word.empty()) return std::nullopt;
    for (const InfKey& known : kInfKeys) {
        if (known.word == word) return known.role;
    }
    // For example, "busi" is one edit from "busy" but is refused here, because it is shorter than
    // five letters.
    if (word.size() < kShortestForgivenWord) return std::nullopt;
    // Every known spelling is tried rather than stopping at the first hit. Several spellings of
    // the same role may match, but spellings of two different roles cancel the match.
    std::optional<CursorRole> found;
    for (const InfKey& known : kInfKeys) {
        if (!OneEditApart(word, known.word)) continue;
        if (found && *found != known.role) return std::nullopt;  // close to two roles
        found = known.role;
    }
    return found;
}

}  // namespace glora
