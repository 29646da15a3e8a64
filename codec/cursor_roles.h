#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace glora {

// The pointer roles of a Windows cursor scheme, in the order a scheme's registry value lists
// their files.
enum class CursorRole {
    kArrow,
    kHelp,
    kAppStarting,
    kWait,
    kCrosshair,
    kIBeam,
    kNWPen,
    kNo,
    kSizeNS,
    kSizeWE,
    kSizeNWSE,
    kSizeNESW,
    kSizeAll,
    kUpArrow,
    kHand,
    kPin,
    kPerson,
};
inline constexpr int kCursorRoleCount = 17;

// What the desktop calls a role's cursor: the file a theme holds, and the other names programs
// ask for that the theme links to it. A role the desktop has no cursor for has no names.
struct CursorRoleNames {
    CursorRole role;
    std::string_view windowsName;                  // "Arrow", as the registry names it
    std::span<const std::string_view> themeNames;  // the file first, then its links
};

// Every role, in scheme order.
std::span<const CursorRoleNames> CursorRoleTable();
const CursorRoleNames& NamesOfRole(CursorRole role);

// The role a Windows registry name stands for ("Arrow", "SizeNWSE"; any case).
std::optional<CursorRole> RoleOfWindowsName(std::string_view name);

// The role an install.inf key of a cursor set stands for ("pointer", "busy", "dgn1"), forgiving
// case, blanks, underscores, "select"/"cursor" endings and the misspellings such files carry:
// first the known spellings, then a word of five letters or more one edit (a letter left out,
// added, changed, or two swapped) from exactly one role's known spellings.
std::optional<CursorRole> RoleOfInfKey(std::string_view key);

}  // namespace glora
