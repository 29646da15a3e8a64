#include "common/widgets/qt_open_image_prompt.h"

#include "common/lang_text.h"
#include "common/widgets/open_image_dialog.h"
#include "common/widgets/qt_file_dialog.h"

namespace glora {

std::string QtOpenImagePrompt::OpenImage(int titleText) {
    OpenImageDialog dialog(m_parent, QString::fromStdString(LangText(m_language, titleText)),
                           FilterText(m_language, m_filter));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace glora
