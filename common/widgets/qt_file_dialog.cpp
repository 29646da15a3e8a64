#include "common/widgets/qt_file_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "common/lang_text.h"

namespace glora {

FileDialogResult QtFileDialog::Show(const FileDialogOptions& options) {
    QFileDialog dialog(m_parent, QString::fromStdString(LangText(m_language, options.TitleText)));
    dialog.setObjectName("FileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(options.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(options.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.AskBeforeOverwrite);

    // Qt reads the patterns from the parentheses of each filter's text.
    QStringList filters;
    for (const FileFilter& filter : options.Filters) {
        QString text = QString::fromStdString(filter.Description);
        if (!text.contains('(')) text += QStringLiteral(" (%1)").arg(filter.Pattern.c_str());
        filters << text;
    }
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
    if (!options.DefaultExtension.empty()) {
        QString suffix = QString::fromStdString(options.DefaultExtension);
        if (suffix.startsWith('.')) suffix.remove(0, 1);
        dialog.setDefaultSuffix(suffix);
    }
    if (!options.StartFolder.empty()) {
        dialog.setDirectory(QString::fromStdString(options.StartFolder.string()));
    }

    FileDialogResult result;
    const int rc = dialog.exec();
    if (rc != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
    const QString path = dialog.selectedFiles().first();
    result.Ok = true;
    result.Path = path.toStdString();
    result.Title = QFileInfo(path).fileName().toStdString();
    result.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    if (result.FilterIndex < 0) result.FilterIndex = 0;
    return result;
}

}  // namespace glora
