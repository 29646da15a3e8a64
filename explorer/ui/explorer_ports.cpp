#include "explorer/ui/explorer_ports.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

namespace glora {

bool QtSavePathDialog::AskSavePath(bool iconOnly, std::filesystem::path& path, int& filterIndex) {
    QStringList filters = {QStringLiteral("Windows Icon (*.ico)")};
    if (!iconOnly) {
        filters << QStringLiteral("Windows Bitmap (*.bmp)")
                << QStringLiteral("Compuserve GIF (*.gif)")
                << QStringLiteral("Windows Cursor (*.cur)");
    }
    QFileDialog dialog(m_parent, QString::fromStdString(LangText(m_language, kTextSaveTitle)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = QFile::encodeName(dialog.selectedFiles().first()).toStdString();
    filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return true;
}

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kWarning:
            return QMessageBox::Warning;
        case MessageIcon::kStop:
            return QMessageBox::Critical;
        case MessageIcon::kQuestion:
            return QMessageBox::Question;
        case MessageIcon::kInformation:
            return QMessageBox::Information;
        case MessageIcon::kNone:
            break;
    }
    return QMessageBox::NoIcon;
}

void ShowBox(QWidget* parent, const QString& text, MessageIcon icon) {
    QMessageBox box(BoxIcon(icon), QString::fromLatin1(kExplorerTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

}  // namespace

void QtMessageSink::ShowMessage(int textNumber, std::string_view suffix, MessageIcon icon) {
    // The suffix may hold a file name in bytes that are not UTF-8.
    ShowBox(m_parent,
            QString::fromStdString(LangText(m_language, textNumber)) +
                QFile::decodeName(QByteArray(suffix.data(), static_cast<qsizetype>(suffix.size()))),
            icon);
}

void QtMessageSink::ShowPlainMessage(std::string_view text, MessageIcon icon) {
    ShowBox(m_parent,
            QFile::decodeName(QByteArray(text.data(), static_cast<qsizetype>(text.size()))), icon);
}

Status QtProgramLauncher::Start(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments) {
    QStringList args;
    for (const std::string& a : arguments) args << QFile::decodeName(QByteArray::fromStdString(a));
    if (program.empty()) return Status::Error("the program was not found");
    if (!QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(program.string())),
                                 args)) {
        return Status::Error("the program could not be started");
    }
    return Status::Ok();
}

std::filesystem::path FindSiblingProgram(const std::filesystem::path& appFolder, const char* name,
                                         const char* buildFolder) {
    std::error_code ec;
    for (const std::filesystem::path& candidate :
         {appFolder / name, appFolder.parent_path() / buildFolder / name}) {
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
    return found.isEmpty() ? std::filesystem::path()
                           : std::filesystem::path(QFile::encodeName(found).toStdString());
}

}  // namespace glora
