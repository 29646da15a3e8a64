#pragma once

#include "tierset/model/tierpack.h"

class QWidget;

namespace glora {

struct LanguageState;

// The choice of one image of a multi-image file as a list of its images ("001: 32 x 32 - 16
// Color"), the first selected.
class QtTierImageChooser final : public TierImageChooser {
  public:
    explicit QtTierImageChooser(const LanguageState& language, QWidget* parent = nullptr)
        : m_language(language), m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    int ChooseImage(const IconImageList& list) override;

  private:
    const LanguageState& m_language;
    QWidget* m_parent;
};

}  // namespace glora
