#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "explorer/model/found_icon.h"

namespace glora {

// The found icons in list order: the steps of animated cursors first, those of the cursor found
// last at the top, each cursor's steps in order; the icons of other files after them in the
// order found.
class FoundIconList {
  public:
    // Where `icon` went. Icons of one file must come one after the other.
    std::size_t Add(FoundIcon icon);
    // The row Add would give `icon` now.
    std::size_t RowFor(const FoundIcon& icon) const;
    void Clear();

    std::size_t Size() const { return m_icons.size(); }
    bool Empty() const { return m_icons.empty(); }
    const FoundIcon& At(std::size_t row) const { return m_icons[row]; }

  private:
    // A cursor's steps go in at the top: a deque moves only the rows before the insertion point,
    // where a vector would move the whole list once per step.
    std::deque<FoundIcon> m_icons;
    std::size_t m_stepRow = 0;  // where the next step of the current animated cursor goes
    std::uint64_t m_stepFile = 0;
    bool m_haveStepFile = false;
};

// The two views' item texts: the icon's number from 1 in the large-icon view; in the table the
// file's name (bytes as the file system spells it) followed by two spaces.
std::string LargeIconLabel(std::size_t row);
std::string TableLabel(const IconTag& tag);

// Status panel 3: the count, a space and the found text.
std::string FoundCountText(std::size_t count, const std::string& foundText);

// The found text for a count in the language of `locale` ("ru"): text 327 for one icon, text 328
// for the Russian "two to four" form, else text 38.
constexpr int kTextIconsFound = 38;
constexpr int kTextOneIconFound = 327;
constexpr int kTextFewIconsFound = 328;
int FoundTextNumber(std::size_t count, std::string_view locale);

}  // namespace glora
