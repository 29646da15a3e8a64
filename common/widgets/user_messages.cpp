/*
 * Shows Qt message boxes for the editor. Show maps the codec's icon and the button set to Qt
 * values, then maps the button pressed back to a MessageAnswer. ShowChoice builds a box from named
 * buttons and returns the index of the one clicked.
 */
#include "common/widgets/user_messages.h"

#include <QMessageBox>
#include <QPushButton>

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
    // kOk, and any value not tested below, keeps the single Ok button.
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    if (buttons == MessageButtons::kYesNo) qtButtons = QMessageBox::Yes | QMessageBox::No;
    if (buttons == MessageButtons::kYesNoCancel) {
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    if (buttons == MessageButtons::kOkCancel) qtButtons = QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(qtIcon, QString::fromStdString(title), QString::fromStdString(text), qtButtons,
                    m_parent);
    // With Cancel as the default, Enter answers Cancel.
    if (buttons == MessageButtons::kOkCancel) box.setDefaultButton(QMessageBox::Cancel);
    // exec returns the standard button that was pressed.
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

int QtUserMessages::ShowChoice(const std::string& text, const std::string& title,
                               const std::vector<std::string>& buttons, const std::string& cancel) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::NoButton, m_parent);
    std::vector<QAbstractButton*> pressed;
    for (const std::string& name : buttons) {
        // Each named button keeps its position in `pressed`, and that position is the index
        // returned.
        pressed.push_back(box.addButton(QString::fromStdString(name), QMessageBox::AcceptRole));
    }
    QPushButton* cancelButton =
        box.addButton(QString::fromStdString(cancel), QMessageBox::RejectRole);
    // Escape presses the cancel button, which is not in `pressed`, so it yields -1.
    box.setEscapeButton(cancelButton);
    // The first named button is the default. With no names, the cancel button is the only one and
    // the answer is -1.
    if (!pressed.empty()) box.setDefaultButton(static_cast<QPushButton*>(pressed.front()));
    box.exec();
    for (std::size_t i = 0; i < pressed.size(); ++i) {
        if (box.clickedButton() == pressed[i]) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace glora
