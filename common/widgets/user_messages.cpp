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
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    if (buttons == MessageButtons::kYesNo) qtButtons = QMessageBox::Yes | QMessageBox::No;
    if (buttons == MessageButtons::kYesNoCancel) {
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    if (buttons == MessageButtons::kOkCancel) qtButtons = QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(qtIcon, QString::fromStdString(title), QString::fromStdString(text), qtButtons,
                    m_parent);
    if (buttons == MessageButtons::kOkCancel) box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return MessageAnswer::kOk;
        case QMessageBox::Yes:
            return MessageAnswer::kYes;
        case QMessageBox::No:
            return MessageAnswer::kNo;
        case QMessageBox::Cancel:
            return MessageAnswer::kCancel;
        default:
            // A box closed without a button: Cancel where there is one, else the safe answer.
            if (buttons == MessageButtons::kYesNoCancel || buttons == MessageButtons::kOkCancel)
                return MessageAnswer::kCancel;
            return buttons == MessageButtons::kYesNo ? MessageAnswer::kNo : MessageAnswer::kOk;
    }
}

}  // namespace glora
