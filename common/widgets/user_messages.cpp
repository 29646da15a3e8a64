#include "common/widgets/user_messages.h"

#include <QMessageBox>

namespace glora {

MessageAnswer QtUserMessages::Show(const std::string& text, const std::string& title,
                                   MessageIcon icon, MessageButtons buttons) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
        case MessageIcon::kNone:
            break;
        case MessageIcon::kStop:
            qtIcon = QMessageBox::Critical;
            break;
        case MessageIcon::kWarning:
            qtIcon = QMessageBox::Warning;
            break;
        case MessageIcon::kQuestion:
            qtIcon = QMessageBox::Question;
            break;
        case MessageIcon::kInformation:
            qtIcon = QMessageBox::Information;
            break;
    }
    const QMessageBox::StandardButtons qtButtons =
        buttons == MessageButtons::kYesNoCancel
            ? (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
            : QMessageBox::Ok;
    QMessageBox box(qtIcon, QString::fromStdString(title), QString::fromStdString(text), qtButtons,
                    m_parent);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MessageAnswer::kYes;
        case QMessageBox::No:
            return MessageAnswer::kNo;
        case QMessageBox::Cancel:
            return MessageAnswer::kCancel;
        default:
            return buttons == MessageButtons::kYesNoCancel ? MessageAnswer::kCancel
                                                           : MessageAnswer::kOk;
    }
}

}  // namespace glora
