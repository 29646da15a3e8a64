#include "common/widgets/language_combo.h"

#include "common/lang_text.h"
#include "common/language_files.h"

namespace glora {

LanguageCombo::LanguageCombo(LanguageState& language, QWidget* parent)
    : QComboBox(parent), m_language(language) {}

void LanguageCombo::Fill() {
    for (const std::string& name : LanguageFileNames(ListedLanguageFolder(m_language))) {
        addItem(QString::fromStdString(name));
    }
    // A filled list selects its first line by itself; only the current language is selected.
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, &LanguageCombo::Choose);
    setCurrentIndex(findText(QString::fromStdString(m_language.LangFile),
                             Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void LanguageCombo::Choose(int index) {
    if (index < 0) return;
    m_language.LangFile = itemText(index).toStdString();
    emit Switched();
}

}  // namespace glora
