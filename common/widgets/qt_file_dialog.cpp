#include "common/widgets/qt_file_dialog.h"

#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "common/lang_text.h"
#include "common/save_endings.h"
#include "common/widgets/file_columns_in_language.h"
#include "common/widgets/shown_path.h"

namespace glora {
namespace {

// Qt's file dialog checks the chosen path as text, and a name that is not UTF-8 is not found
// that way: such a path is matched to the real entries here, a path that cannot be told apart
// from another is refused with the dialog still open, and an existing file is replaced only when
// the user agrees, as for any other name.
class RealNameFileDialog final : public QFileDialog {
  public:
    RealNameFileDialog(QWidget* parent, const QString& title, const LanguageState& language,
                       std::vector<std::string> endings)
        : QFileDialog(parent, title), m_language(language), m_endings(std::move(endings)) {}

    std::optional<std::filesystem::path> realPath;

    void accept() override {
        const QStringList files = selectedFiles();
        if (!files.isEmpty() && !WrittenEnding(files.first())) return;
        if (files.isEmpty() || !files.first().contains(QChar(0xFFFD))) {
            QFileDialog::accept();
            return;
        }
        const RealPath real = FindRealPath(files.first());
        if (real.ambiguous) {
            QMessageBox::warning(this, windowTitle(),
                                 QString::fromStdString(LangText(m_language, kTextAmbiguousName)) +
                                     QLatin1Char('\n') + ShownPath(real.path));
            return;
        }
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::status(real.path, ec);
        const bool folder = std::filesystem::is_directory(status);
        const bool exists = std::filesystem::exists(status);
        // What the real entry does not allow, Qt's own checks refuse with their own messages.
        if ((fileMode() == Directory && !folder) || (fileMode() == ExistingFile && !exists) ||
            (fileMode() != Directory && folder)) {
            QFileDialog::accept();
            return;
        }
        if (fileMode() == AnyFile && exists && acceptMode() == AcceptSave &&
            !testOption(DontConfirmOverwrite)) {
            const QString question = QCoreApplication::translate(
                "QFileDialog", "%1 already exists.\nDo you want to replace it?");
            if (QMessageBox::warning(this, windowTitle(), question.arg(ShownPath(real.path)),
                                     QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) != QMessageBox::Yes) {
                return;
            }
        }
        realPath = real.path;
        QDialog::accept();
    }

  private:
    // A save of an ending the program does not write would write nothing, or a file of another
    // kind under that name: it is refused here, naming the endings that are written, and the
    // dialog stays open for another pick.
    bool WrittenEnding(const QString& file) {
        const std::filesystem::path name = QFile::encodeName(file).toStdString();
        if (acceptMode() != AcceptSave || IsWrittenEnding(name, m_endings)) return true;
        QMessageBox::warning(
            this, windowTitle(),
            QString::fromStdString(LangText(m_language, kTextUnwrittenEnding)) + QLatin1Char('\n') +
                QFile::decodeName(name.filename().string().c_str()) + QStringLiteral("\n\n") +
                QString::fromStdString(LangText(m_language, kTextWrittenEndings) + ' ' +
                                       EndingsList(m_endings)));
        return false;
    }

    const LanguageState& m_language;
    std::vector<std::string> m_endings;
};

}  // namespace

QString FilterText(const LanguageState& language, const FileFilter& filter) {
    QString text = QString::fromStdString(filter.Text != 0 ? LangText(language, filter.Text)
                                                           : filter.Description);
    // Qt reads the patterns from the parentheses of each filter's text.
    if (!text.contains('(')) text += QStringLiteral(" (%1)").arg(filter.Pattern.c_str());
    return text;
}

FileDialogResult QtFileDialog::Show(const FileDialogOptions& options) {
    RealNameFileDialog dialog(m_parent,
                              QString::fromStdString(LangText(m_language, options.TitleText)),
                              m_language, options.WrittenEndings);
    dialog.setObjectName("FileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ShowFileColumnsInLanguage(dialog);
    // Wide enough for the whole date in the last column, whatever the language's form.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(820, 480)));
    dialog.setAcceptMode(options.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (options.Folder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        // A folder has no kinds: the empty kinds row would only puzzle.
        for (const char* name : {"fileTypeCombo", "fileTypeLabel"}) {
            if (auto* row = dialog.findChild<QWidget*>(QLatin1String(name))) row->hide();
        }
    } else {
        dialog.setFileMode(options.FileMustExist ? QFileDialog::ExistingFile
                                                 : QFileDialog::AnyFile);
    }
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.AskBeforeOverwrite);

    QStringList filters;
    for (const FileFilter& filter : options.Filters) filters << FilterText(m_language, filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
    if (!options.DefaultExtension.empty()) {
        QString suffix = QString::fromStdString(options.DefaultExtension);
        if (suffix.startsWith('.')) suffix.remove(0, 1);
        dialog.setDefaultSuffix(suffix);
    }
    if (!options.StartFolder.empty()) {
        dialog.setDirectory(ShownPath(options.StartFolder));
    }

    FileDialogResult result;
    const int rc = dialog.exec();
    if (rc != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
    const std::filesystem::path path =
        dialog.realPath ? *dialog.realPath : FindRealPath(dialog.selectedFiles().first()).path;
    result.Ok = true;
    result.Path = path.string();
    result.Title = path.filename().string();
    result.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    if (result.FilterIndex < 0) result.FilterIndex = 0;
    return result;
}

}  // namespace glora
