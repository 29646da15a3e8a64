#pragma once

#include <QPointer>
#include <QWidget>

#include "common/lang_text.h"
#include "explorer/model/found_icon_commands.h"

namespace glora {

// The cursor hot-spot window: the icon enlarged on a grid, a click choosing the cell, the two
// values limited to the icon, Save and Cancel.
class QtHotSpotChooser final : public HotSpotChooser {
  public:
    explicit QtHotSpotChooser(const LanguageState& language) : m_language(language) {}
    void SetParent(QWidget* parent) { m_parent = parent; }
    bool ChooseHotSpot(const Surface& mask, const Surface& color, int maxCoord, std::int16_t& x,
                       std::int16_t& y) override;

  private:
    const LanguageState& m_language;
    QPointer<QWidget> m_parent;
};

}  // namespace glora
