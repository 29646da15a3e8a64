/*
 * Tests the cursor role table and its lookups: each role's place in the table, its Windows name
 * and its desktop theme names, and how loosely INF keys are matched to roles.
 */
#include "codec/cursor_roles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace glora {
namespace {

TEST(CursorRoles, EachRoleHasItsDesktopNameFirstAndTheUsualAliases) {
    struct Case {
        CursorRole role;
        const char* windowsName;
        std::vector<std::string> leading;  // the file, then the aliases named first
    };
    const Case cases[] = {
        {CursorRole::kArrow, "Arrow", {"default", "left_ptr"}},
        {CursorRole::kHelp, "Help", {"help", "question_arrow"}},
        {CursorRole::kAppStarting, "AppStarting", {"progress", "left_ptr_watch"}},
        {CursorRole::kWait, "Wait", {"wait", "watch"}},
        {CursorRole::kCrosshair, "Crosshair", {"crosshair"}},
        {CursorRole::kIBeam, "IBeam", {"text", "xterm"}},
        {CursorRole::kNWPen, "NWPen", {"pencil"}},
        {CursorRole::kNo, "No", {"not-allowed", "crossed_circle"}},
        {CursorRole::kSizeNS, "SizeNS", {"ns-resize", "size_ver"}},
        {CursorRole::kSizeWE, "SizeWE", {"ew-resize", "size_hor"}},
        {CursorRole::kSizeNWSE, "SizeNWSE", {"nwse-resize", "size_fdiag"}},
        {CursorRole::kSizeNESW, "SizeNESW", {"nesw-resize", "size_bdiag"}},
        {CursorRole::kSizeAll, "SizeAll", {"move", "fleur"}},
        {CursorRole::kUpArrow, "UpArrow", {"up-arrow", "up_arrow"}},
        {CursorRole::kHand, "Hand", {"pointer", "hand2"}},
        {CursorRole::kPin, "Pin", {}},
        {CursorRole::kPerson, "Person", {}},
    };
    // The table must hold one entry per case, in the cases' order, since the loop indexes both by
    // position.
    ASSERT_EQ(CursorRoleTable().size(), std::size(cases));
    std::set<std::string_view> everyName;
    std::size_t nameCount = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const CursorRoleNames& names = CursorRoleTable()[i];
        // Names the failing role in every expectation below.
        SCOPED_TRACE(c.windowsName);
        EXPECT_EQ(names.role, c.role);  // scheme order
        EXPECT_EQ(names.windowsName, c.windowsName);
        // Address equality: NamesOfRole must return the table's own entry, not a copy.
        EXPECT_EQ(&NamesOfRole(c.role), &names);
        EXPECT_EQ(RoleOfWindowsName(c.windowsName), c.role);
        // Only a prefix of themeNames is fixed; further aliases are allowed.
        ASSERT_GE(names.themeNames.size(), c.leading.size());
        // A role listed with no names must have no theme names at all.
        if (c.leading.empty()) {
            EXPECT_TRUE(names.themeNames.empty());
        }
        for (std::size_t k = 0; k < c.leading.size(); ++k) {
            EXPECT_EQ(names.themeNames[k], c.leading[k]);
        }
        for (std::string_view name : names.themeNames) {
            // Theme names become file names in the theme's cursors folder, so none may hold a path
            // separator.
            EXPECT_EQ(name.find('/'), std::string_view::npos);
            everyName.insert(name);
            ++nameCount;
        }
    }
    // The set drops duplicates, so a set smaller than the count means some name appears twice,
    // across roles or within one.
    EXPECT_EQ(everyName.size(), nameCount) << "a desktop name is given to two roles";
    // Windows names match regardless of case, while "Pointer", an INF key, is not a Windows name.
    EXPECT_EQ(RoleOfWindowsName("sizenwse"), CursorRole::kSizeNWSE);
    EXPECT_FALSE(RoleOfWindowsName("Pointer"));
}

TEST(CursorRoles, InfKeysForgiveCaseEndingsAndMisspellings) {
    struct Case {
        const char* key;
        std::optional<CursorRole> role;
    };
    const Case cases[] = {
        // The usual template's keys.
        {"pointer", CursorRole::kArrow},
        {"help", CursorRole::kHelp},
        {"work", CursorRole::kAppStarting},
        {"busy", CursorRole::kWait},
        {"cross", CursorRole::kCrosshair},
        {"text", CursorRole::kIBeam},
        {"hand", CursorRole::kNWPen},
        {"unavailable", CursorRole::kNo},
        {"vert", CursorRole::kSizeNS},
        {"horz", CursorRole::kSizeWE},
        {"dgn1", CursorRole::kSizeNWSE},
        {"dgn2", CursorRole::kSizeNESW},
        {"move", CursorRole::kSizeAll},
        {"alternate", CursorRole::kUpArrow},
        {"link", CursorRole::kHand},
        {"pin", CursorRole::kPin},
        {"person", CursorRole::kPerson},
        // Case, blanks, underscores and "select" endings.
        {"Normal Select", CursorRole::kArrow},
        {"HELP_SELECT", CursorRole::kHelp},
        {"Working_In_Background", CursorRole::kAppStarting},
        {"LinkSelect", CursorRole::kHand},
        {"Diagonal Resize 2", CursorRole::kSizeNESW},
        // Misspellings these files carry, known and new.
        {"precission", CursorRole::kCrosshair},
        {"Precision", CursorRole::kCrosshair},
        {"unavailiable", CursorRole::kNo},
        {"unavalable", CursorRole::kNo},
        {"handwritting", CursorRole::kNWPen},
        {"handwrting", CursorRole::kNWPen},
        {"alternat", CursorRole::kUpArrow},
        {"vertcal", CursorRole::kSizeNS},
        {"horizonal", CursorRole::kSizeWE},
        // Not roles: the set's own strings, short near-misses, and words close to two roles.
        {"CUR_DIR", std::nullopt},
        {"SCHEME_NAME", std::nullopt},
        {"dgn3", std::nullopt},
        {"diagonal3", std::nullopt},
        {"", std::nullopt},
        {"select", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The optional is compared whole, so a wrong role and a missing one both fail, and nullopt
        // cases fail on any role.
        EXPECT_EQ(RoleOfInfKey(c.key), c.role);
    }
}

}  // namespace
}  // namespace glora
