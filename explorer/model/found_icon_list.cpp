#include "explorer/model/found_icon_list.h"

namespace glora {

std::size_t FoundIconList::Add(FoundIcon icon) {
    if (!icon.tag.animated) {
        m_icons.push_back(std::move(icon));
        return m_icons.size() - 1;
    }
    if (!m_haveStepFile || icon.fileSerial != m_stepFile) {
        m_haveStepFile = true;
        m_stepFile = icon.fileSerial;
        m_stepRow = 0;
    }
    const std::size_t row = m_stepRow++;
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

}  // namespace glora
