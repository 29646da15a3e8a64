#pragma once

#include "common/widgets/qt_builder_prompts.h"
#include "tierset/model/tierpack.h"

namespace glora {

// The tierset builder's prompts as real dialogs: those every builder has, for icon files, and
// the choice of one image of a multi-image file.
class QtTierpackPrompts final : public TierpackPrompts {
  public:
    QtTierpackPrompts(const LanguageState& language, QWidget* parent = nullptr);
    void SetParent(QWidget* parent);

    std::string OpenImage(int titleText) override { return m_common.OpenImage(titleText); }
    std::string AskSavePath(int titleText) override { return m_common.AskSavePath(titleText); }
    PromptAnswer AskYesNoCancel(int textNumber) override {
        return m_common.AskYesNoCancel(textNumber);
    }
    int ChooseImage(const IconImageList& list) override;

  private:
    const LanguageState& m_language;
    QtBuilderPrompts m_common;
    QWidget* m_parent;
};

}  // namespace glora
