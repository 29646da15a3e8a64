/*
 * Keeps the found icons in display order. RowFor picks the row: an icon that is not animated is
 * appended, a step of the cursor being added goes below its previous step, and the first step of
 * another file goes to row 0. Add inserts at that row and records the file and the next row; Clear
 * resets that record.
 */
#include "explorer/model/found_icon_list.h"

namespace glora {

std::size_t FoundIconList::RowFor(const FoundIcon& icon) const {
    if (!icon.tag.animated) return m_icons.size();
    const bool sameCursor = m_haveStepFile && icon.fileSerial == m_stepFile;
    // After cursor A's steps fill rows 0 and 1, cursor B's first step goes to 0 and its second to
    // 1, both above A.
    return sameCursor ? m_stepRow : 0;
}

std::size_t FoundIconList::Add(FoundIcon icon) {
    const std::size_t row = RowFor(icon);
    if (icon.tag.animated) {
        m_haveStepFile = true;
        m_stepFile = icon.fileSerial;
        m_stepRow = row + 1;
    }
    m_icons.insert(m_icons.begin() + static_cast<std::ptrdiff_t>(row), std::move(icon));
    return row;
}

void FoundIconList::Clear() {
    m_icons.clear();
    m_stepRow = 0;
    m_haveStepFile = false;
}

std::string LargeIconLabel(std::size_t row) {
    return std::to_string(row + 1);
}

std::string TableLabel(const IconTag& tag) {
    return tag.path.filename().string() + "  ";
}

std::string FoundCountText(std::size_t count, const std::string& foundText) {
    return std::to_string(count) + ' ' + foundText;
}

int FoundTextNumber(std::size_t count, std::string_view locale) {
    if (locale != "ru") return count == 1 ? kTextOneIconFound : kTextIconsFound;
    // 1, 21, 101 ...: one; 2-4, 22-24 ...: few; 11-14 and the rest: many.
    const std::size_t ones = count % 10, tens = count % 100;
    if (ones == 1 && tens != 11) return kTextOneIconFound;
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return kTextFewIconsFound;
    return kTextIconsFound;
}

}  // namespace glora
