#include "common/widgets/qt_open_image_prompt.h"

#include "common/lang_text.h"
#include "common/widgets/open_image_dialog.h"
#include "common/widgets/qt_file_dialog.h"
#include "common/widgets/shown_path.h"

namespace glora {

std::string QtOpenImagePrompt::OpenImage(int titleText) {
    OpenImageDialog dialog(m_parent, QString::fromStdString(LangText(m_language, titleText)),
                           FilterText(m_language, m_filter));
    dialog.Preview()->SetWords(PreviewWordsOf(m_language));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The name as the folder holds it, not as Qt shows it.
    return FindRealPath(dialog.selectedFiles().front()).path.string();
}

}  // namespace glora
