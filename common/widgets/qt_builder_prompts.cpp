/*
 * Shows a builder's three prompts as modal Qt dialogs parented to m_parent, each titled by a text
 * looked up by number in the current language. A dialog that is rejected or gives no file answers
 * an empty path.
 */
#include "common/widgets/qt_builder_prompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "common/lang_text.h"
#include "common/widgets/open_image_dialog.h"

namespace glora {
namespace {

QString Text(const LanguageState& language, int number) {
    return QString::fromStdString(LangText(language, number));
}

}  // namespace

std::string QtBuilderPrompts::OpenImage(int titleText) {
    OpenImageDialog dialog(m_parent, Text(m_language, titleText), m_kinds.OpenFilter);
    // A rejected dialog and an accepted one with nothing selected both answer the empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

std::string QtBuilderPrompts::AskSavePath(int titleText) {
    QFileDialog dialog(m_parent, Text(m_language, titleText), QString(), m_kinds.SaveFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // With SaveExtension "ico", a name typed as "icon" comes back as "icon.ico".
    dialog.setDefaultSuffix(m_kinds.SaveExtension);
    // Qt asks before an existing file is replaced (DontConfirmOverwrite is off).
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

PromptAnswer QtBuilderPrompts::AskYesNoCancel(int textNumber) {
    const auto answer = QMessageBox::question(
        m_parent, QString::fromStdString(m_title), Text(m_language, textNumber),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
    switch (answer) {
        case QMessageBox::Yes:
            return PromptAnswer::kYes;
        case QMessageBox::No:
            return PromptAnswer::kNo;
        default:
            return PromptAnswer::kCancel;
    }
}

}  // namespace glora
